// The import dialog on a real second database file and the open database.

#include "database/ui/importfromvorlixdlg.h"

#include "../protocoltestsupport.h"
#include "../sourcetestsupport.h"
#include "database/bckdataprot.h"
#include "database/ui/dbopendlg.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "pgserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The tests choose a second database through the real database dialog, build the import dialog on
// it and check what the user then sees: the list, the search, the summary and the result. The
// fixture's open module is the target and a TbckDataProt is the source, so chooseSource has to
// succeed before the import dialog is built on that source. Import errors are provoked with
// failOn, and the texts shown are read back from the prompt's log. The import itself is started by
// calling ImportProtList directly, after the rows have been selected in the grid.
class ImportFromVorlixDlgTest : public ProtocolTest
{
protected:
    // The source of the test's dialect, chosen in the database dialog as the
    // user would: the file tab with a file, or the server tab.
    bool chooseSource(TbckDataProt& source)
    {
        TDBOpenDlg chooser(settings, nullptr);
        chooser.SetSourceMode(true);
        EXPECT_FALSE(chooser.LogGroupBox->isVisibleTo(&chooser));
        // The chooser lives on this method's stack, so the source may hold the pointer only during
        // the call below; it is set back to null before the return.
        source.Chooser = &chooser;
        if (dialect() == Dialect::File) {
            // The file is seeded at once, and its path waits in the prompt as the answer to the
            // question that the browse button raises.
            prompt.expectInput(SeedSourceFile(dir.filePath(QStringLiteral("b.mdb")), true));
            // The clicks are queued first because OpenSourceDatabase does not return until the
            // choice is made; they run from the event loop inside it. The chooser is the timer's
            // context, so the lambda cannot run after the dialog is gone.
            QTimer::singleShot(0, &chooser, [&] {
                chooser.TypePageControl->setCurrentIndex(0);
                chooser.DataFileBrowseButton->click();
                chooser.ReconectBtn->click();
            });
        } else {
            // The name is local to this branch, which has ended when the timer fires, so the
            // lambda below copies it instead of referring to it.
            const QString catalog = SeedSourceServer(true);
            QTimer::singleShot(0, &chooser, [&chooser, catalog] {
                PgServer* server = PgServer::instance();
                chooser.TypePageControl->setCurrentIndex(1);
                chooser.ServerNameComboBox->setEditText(server->host());
                chooser.ServerMoreUserEdit->setText(server->user());
                chooser.ServerMoreDatabaseEdit->setText(catalog);
                chooser.ReconectBtn->click();
            });
        }
        const bool opened = source.OpenSourceDatabase(QString());
        source.Chooser = nullptr;
        return opened;
    }
    QTemporaryDir dir;
};

TEST_P(ImportFromVorlixDlgTest, ListsSearchesAndImportsTheSelection)
{
    TbckDataProt source(settings);
    ASSERT_TRUE(chooseSource(source));
    // The connection type equals the index of the tab used in chooseSource: 0 for the file, 1 for
    // the server.
    EXPECT_EQ(source.ConnectionType, dialect() == Dialect::Server ? 1 : 0);
    TImportFromVorlixDlg dialog(*module, source);
    EXPECT_TRUE(FormIsClean(dialog));
    if (dialect() == Dialect::File) {
        // The choice of the source: the database dialog without its additional functions.
        TDBOpenDlg chooser(settings, nullptr);
        chooser.SetSourceMode(true);
        for (const int tab : { 0, 1 }) {
            chooser.TypePageControl->setCurrentIndex(tab);
            chooser.FormShow();
            EXPECT_TRUE(FormIsClean(chooser)) << tab;
            SaveFormPicture(chooser, QStringLiteral("import source choice, tab %1").arg(tab));
        }
        SaveFormPicture(dialog, QStringLiteral("import from another database"));
        // Page 1 is the wait page. It is turned to by hand for the check and the picture, then
        // page 0 is put back because the rest of the test works on the list.
        dialog.DlgPageControl->setCurrentIndex(1);
        EXPECT_TRUE(FormIsClean(dialog));
        SaveFormPicture(dialog, QStringLiteral("import from another database, wait page"));
        dialog.DlgPageControl->setCurrentIndex(0);
    }
    EXPECT_TRUE(dialog.windowTitle().endsWith(source.FileName));
    ASSERT_EQ(dialog.Proxy->rowCount(), 2);
    EXPECT_EQ(dialog.ComboBoxNewStatus->itemText(0), QStringLiteral("Nie zmieniaj statusu"));
    // The last entry of the status list carries -2 as its data, however many statuses stand before
    // it.
    EXPECT_EQ(dialog.ComboBoxNewStatus->itemData(dialog.ComboBoxNewStatus->count() - 1).toInt(), -2);

    // Typing in the grid continues the search; Esc in the field empties it.
    dialog.show();
    // The keys go to the grid, not to the search field, yet the text must arrive in the field and
    // narrow two rows to one.
    QTest::keyClicks(dialog.bckProtGrid, QStringLiteral("hala"));
    EXPECT_EQ(dialog.ProtSearchEdit->text(), QStringLiteral("hala"));
    EXPECT_EQ(dialog.Proxy->rowCount(), 1);
    QTest::keyClick(dialog.ProtSearchEdit, Qt::Key_Escape);
    EXPECT_TRUE(dialog.ProtSearchEdit->text().isEmpty());
    EXPECT_EQ(dialog.Proxy->rowCount(), 2);
    // An apostrophe is ordinary search text: it matches neither row and must not break the filter.
    dialog.ProtSearchEdit->setText(QStringLiteral("it's"));
    EXPECT_EQ(dialog.Proxy->rowCount(), 0);
    dialog.ProtSearchEdit->clear();

    // Both rows, new consecutive numbers.
    dialog.bckProtGrid->selectAll();
    dialog.CheckBoxNewNumber->setChecked(true);
    // Read before the import, and used as the first number to be given out: if the call returns 5,
    // the two imported protocols must carry 5 and 6.
    const int first = module->LastProtocolNumberOfYear(QDate::currentDate());
    dialog.ImportProtList();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.ImportedIds.size(), 2);
    QStringList numbers;
    for (const QString& id : dialog.ImportedIds)
        numbers << value(QStringLiteral("SELECT number_text FROM prot WHERE id = :I"),
            { { QStringLiteral("I"), id.toInt() } });
    // Sorting keeps the check independent of the order in which the two protocols were imported.
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({ QString::number(first), QString::number(first + 1) }));
    EXPECT_TRUE(dialog.CustomersAdded);
}

TEST_P(ImportFromVorlixDlgTest, FailedProtocolsAreListedWithTheirReasonsAndNoSuccessIsShown)
{
    TbckDataProt source(settings);
    ASSERT_TRUE(chooseSource(source));
    TImportFromVorlixDlg dialog(*module, source);
    // Only a protocol with next dates writes to this table, so one of the two selected protocols
    // fails and the other arrives.
    failOn(QStringLiteral("INSERT"), QStringLiteral("p_nextdates"));
    dialog.bckProtGrid->selectAll();
    // One summary; each failure with its protocol's number and reason.
    prompt.expectNotice(QStringLiteral("Zaimportowano protokołów: 1 z 2.\nNie zaimportowano: 1\n12/2023: "));
    // The log may already hold entries, so the test compares its length before and after: exactly
    // one more means one summary and no separate success notice.
    const qsizetype shown = prompt.log().size();
    dialog.ImportProtList();
    ASSERT_EQ(prompt.log().size(), shown + 1);
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("injected")));
    // The deleted protocol "A/7" has no next dates: it arrived, so the summary shows 1 of 2.
    EXPECT_EQ(dialog.ImportedIds.size(), 1);
    // One imported protocol is enough for the dialog to close as accepted, even though the other
    // one failed.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_P(ImportFromVorlixDlgTest, NothingImportedKeepsTheDialogOpen)
{
    TbckDataProt source(settings);
    ASSERT_TRUE(chooseSource(source));
    TImportFromVorlixDlg dialog(*module, source);
    // The dialog has to be visible beforehand, or the check that it stays open after the import
    // would prove nothing.
    dialog.show();
    // With inserts into the protocol table itself failing, neither of the two protocols can
    // arrive.
    failOn(QStringLiteral("INSERT"), QStringLiteral("prot"));
    dialog.bckProtGrid->selectAll();
    prompt.expectNotice(QStringLiteral("Zaimportowano protokołów: 0 z 2.\nNie zaimportowano: 2\n"));
    const qsizetype before = prompt.log().size();
    dialog.ImportProtList();
    ASSERT_EQ(prompt.log().size(), before + 1);
    const QString shown = prompt.log().last();
    EXPECT_TRUE(shown.contains(QStringLiteral("12/2023: ")) && shown.contains(QStringLiteral("A/7: ")))
        << shown.toStdString();
    EXPECT_TRUE(dialog.ImportedIds.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The dialog is back on the list page, not left on the wait page, so the user can try again.
    EXPECT_EQ(dialog.DlgPageControl->currentIndex(), 0);
}

TEST_P(ImportFromVorlixDlgTest, FollowsTheMainWindowAndKeepsItsButtonsPlaced)
{
    TbckDataProt source(settings);
    ASSERT_TRUE(chooseSource(source));
    QWidget mainWindow;
    mainWindow.resize(900, 700);
    mainWindow.show();
    // The main window is the dialog's parent, and it is declared first so that it outlives the
    // dialog.
    TImportFromVorlixDlg dialog(*module, source, &mainWindow);
    dialog.show();
    dialog.DlgPageControl->setCurrentIndex(1);
    // The stop button in the middle of its panel and the close button at the right, at any width.
    for (const int width : { 640, 1000 }) {
        dialog.resize(width, 520);
        // The resize takes effect in the layouts only once the events have run; the positions are
        // read after that.
        QApplication::processEvents();
        const QRect stop = dialog.StopBtn->geometry();
        // The centre may be off by 2 pixels for rounding: in a panel 601 wide, 601 / 2 gives 300,
        // and 298 to 302 passes.
        EXPECT_NEAR(stop.center().x(), dialog.StopPanel->width() / 2, 2) << width;
        // The button's right edge is mapped into the dialog's coordinates, since its own position
        // counts from its parent widget.
        const QPoint closeRight = dialog.CancelBtn->mapTo(&dialog, QPoint(dialog.CancelBtn->width(), 0));
        EXPECT_NEAR(closeRight.x(), dialog.width() - dialog.layout()->contentsMargins().right(), 2) << width;
    }
    dialog.DlgPageControl->setCurrentIndex(0);

    dialog.showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(mainWindow.isMinimized());
    dialog.showNormal();
    dialog.resize(700, 500);
    QApplication::processEvents();
    // Restoring the dialog brings the main window back maximized, although it was shown at 900 by
    // 700 before.
    EXPECT_TRUE(mainWindow.isMaximized());
}

TEST_P(ImportFromVorlixDlgTest, InEnglishAndGerman)
{
    if (dialect() != Dialect::File)
        GTEST_SKIP() << "the texts do not depend on the dialect";
    TbckDataProt source(settings);
    ASSERT_TRUE(chooseSource(source));
    // The dialog is built anew inside the callback, so that its texts are made while that language
    // is in force.
    ForEachTranslation([&](const char* language) {
        TImportFromVorlixDlg dialog(*module, source);
        EXPECT_EQ(dialog.CheckBoxNewNumber->text(),
            InLanguage(language, "Give a new number and date", "Neue Nummer und neues Datum vergeben"));
        for (const int page : { 0, 1 }) {
            dialog.DlgPageControl->setCurrentIndex(page);
            EXPECT_TRUE(FormIsClean(dialog)) << page;
            EXPECT_TRUE(PolishTextsIn(dialog).isEmpty())
                << PolishTextsIn(dialog).join(QLatin1Char('\n')).toStdString();
            SaveFormPicture(dialog,
                QStringLiteral("import from another database, page %1, %2")
                    .arg(page)
                    .arg(QLatin1String(language)));
        }
    });
}

// A TEST_P runs only once its suite is instantiated; this line does that for the file and the
// server dialect.
VORLIX_ON_BOTH_DIALECTS(ImportFromVorlixDlgTest);

} // namespace
