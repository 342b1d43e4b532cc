// The import dialog on a real second database file and the open database.

#include "database/ui/importfromvorlixdlg.h"

#include "../protocoltestsupport.h"
#include "../sourcetestsupport.h"
#include "database/bckdataprot.h"
#include "formcheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class ImportFromVorlixDlgTest : public ProtocolTest
{
protected:
    QTemporaryDir dir;
};

TEST_P(ImportFromVorlixDlgTest, ListsSearchesAndImportsTheSelection)
{
    TbckDataProt source(settings);
    ASSERT_TRUE(source.OpenSourceDatabase(SeedSourceFile(dir.filePath(QStringLiteral("b.mdb")), true)));
    TImportFromVorlixDlg dialog(*module, source);
    EXPECT_TRUE(FormIsClean(dialog));
    if (dialect() == Dialect::File) {
        SaveFormPicture(dialog, QStringLiteral("import from another database"));
        dialog.DlgPageControl->setCurrentIndex(1);
        EXPECT_TRUE(FormIsClean(dialog));
        SaveFormPicture(dialog, QStringLiteral("import from another database, wait page"));
        dialog.DlgPageControl->setCurrentIndex(0);
    }
    EXPECT_TRUE(dialog.windowTitle().endsWith(source.FileName));
    ASSERT_EQ(dialog.Proxy->rowCount(), 2);
    EXPECT_EQ(dialog.ComboBoxNewStatus->itemText(0), QStringLiteral("Nie zmieniaj statusu"));
    EXPECT_EQ(dialog.ComboBoxNewStatus->itemData(dialog.ComboBoxNewStatus->count() - 1).toInt(), -2);

    // Typing in the grid continues the search; Esc in the field empties it.
    dialog.show();
    QTest::keyClicks(dialog.bckProtGrid, QStringLiteral("hala"));
    EXPECT_EQ(dialog.ProtSearchEdit->text(), QStringLiteral("hala"));
    EXPECT_EQ(dialog.Proxy->rowCount(), 1);
    QTest::keyClick(dialog.ProtSearchEdit, Qt::Key_Escape);
    EXPECT_TRUE(dialog.ProtSearchEdit->text().isEmpty());
    EXPECT_EQ(dialog.Proxy->rowCount(), 2);
    dialog.ProtSearchEdit->setText(QStringLiteral("it's"));
    EXPECT_EQ(dialog.Proxy->rowCount(), 0);
    dialog.ProtSearchEdit->clear();

    // Both rows, new consecutive numbers.
    dialog.bckProtGrid->selectAll();
    dialog.CheckBoxNewNumber->setChecked(true);
    const int first = module->LastProtocolNumberOfYear(QDate::currentDate());
    dialog.ImportProtList();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.ImportedIds.size(), 2);
    QStringList numbers;
    for (const QString& id : dialog.ImportedIds)
        numbers << value(QStringLiteral("SELECT number_text FROM prot WHERE id = :I"),
            { { QStringLiteral("I"), id.toInt() } });
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({ QString::number(first), QString::number(first + 1) }));
    EXPECT_TRUE(dialog.CustomersAdded);
}

VORLIX_ON_BOTH_DIALECTS(ImportFromVorlixDlgTest);

} // namespace
