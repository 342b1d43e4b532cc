// The editor's small dialogs on the real modules: the circuits catalogue
// (kind filter, exact comparison, adding a typed text), the additional
// conditions (Cancel puts them back), the verdicts catalogue (its one column
// from the top, its bars, an entry taken into the memo) and their help buttons.

#include "base/dataset/datasetmodel.h"
#include "editor/ui/additionalconditionsdlg.h"
#include "editor/ui/circutsdlg.h"
#include "editor/ui/decisionsdlg.h"
#include "formcheck.h"
#include "protocoltest.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class EditorDialogsTest : public ProtocolTest
{
protected:
    void picture(QWidget& dialog, const char* file)
    {
        QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
        EXPECT_TRUE(dialog.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QString::fromLatin1(file))));
    }
    QStringList offered() const
    {
        QStringList list;
        DataSet& circuits = *module->circuts_sql;
        for (circuits.First(); !circuits.Eof(); circuits.Next())
            list << circuits.FieldByName("description").AsString();
        list.sort();
        return list;
    }
    QString count(const QString& text)
    {
        return one(QStringLiteral("SELECT COUNT(*) FROM circuts WHERE description = :d"), { { "d", text } });
    }
};

} // namespace

TEST_P(EditorDialogsTest, CircuitsFollowTheKindsChosen)
{
    sql(QStringLiteral("DELETE FROM circuts"));
    sql(QStringLiteral("INSERT INTO circuts (kind_id, description) VALUES (4, 'Gniazdo'), (-1, 'Oświetlenie'), "
                       "(5, 'Wyłącznik RCD'), (2, 'Obwód_1')"));
    TCircutsDlg dialog(*module, settings);
    dialog.KindId = 4;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(offered().join(','), "Gniazdo,Oświetlenie");
    EXPECT_TRUE(FormIsClean(dialog));
    picture(dialog, "circuits-dialog.png");

    QTreeWidgetItem* all = dialog.FilterTreeView->topLevelItem(0);
    EXPECT_EQ(all->text(0), "Wszystkie");
    auto kindItem = [&](const QString& symbol) {
        const auto found = dialog.FilterTreeView->findItems(symbol, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    };
    const QString rcd = one(QStringLiteral("SELECT symbol FROM p_kind WHERE id = 5"));
    ASSERT_NE(kindItem(rcd), nullptr);
    kindItem(rcd)->setSelected(true);
    EXPECT_EQ(offered().join(','), "Gniazdo,Oświetlenie,Wyłącznik RCD");
    all->setSelected(true);
    EXPECT_EQ(offered().join(','), "Gniazdo,Obwód_1,Oświetlenie,Wyłącznik RCD");

    // "_" is an ordinary letter, not a pattern.
    EXPECT_TRUE(dialog.CatalogueHolds(QStringLiteral("Obwód_1")));
    EXPECT_FALSE(dialog.CatalogueHolds(QStringLiteral("ObwódX1")));
    EXPECT_FALSE(dialog.CatalogueHolds(QStringLiteral("Gniazd%")));
}

TEST_P(EditorDialogsTest, CircuitsDialogKeys)
{
    sql(QStringLiteral("DELETE FROM circuts"));
    sql(QStringLiteral("INSERT INTO circuts (kind_id, description) VALUES (-1, 'Gniazdo'), (-1, 'Oświetlenie'), "
                       "(-1, 'Pompa')"));
    TCircutsDlg dialog(*module, settings);
    dialog.KindId = 4;
    dialog.InitialText = QStringLiteral("Gn");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Down in the edit hands over to the grid, which moves and copies.
    module->circuts_sql->First();
    QTest::keyClick(dialog.CircutsEdit, Qt::Key_Down);
    EXPECT_TRUE(dialog.CircutsDBGrid->hasFocus());
    EXPECT_EQ(dialog.CircutsEdit->text(), QStringLiteral("Oświetlenie"));
    // A letter in the grid starts a new search with it, in upper case.
    QTest::keyClick(dialog.CircutsDBGrid, Qt::Key_P);
    EXPECT_EQ(dialog.CircutsEdit->text(), QStringLiteral("P"));
    EXPECT_TRUE(dialog.CircutsEdit->hasFocus());
    EXPECT_EQ(module->circuts_sql->FieldByName("description").AsString(), QStringLiteral("Pompa"));
    // Space copies the current circuit; Enter confirms with it.
    dialog.CircutsDBGrid->setFocus();
    QTest::keyClick(dialog.CircutsDBGrid, Qt::Key_Space);
    EXPECT_EQ(dialog.CircutsEdit->text(), QStringLiteral("Pompa"));
    dialog.CircutsDBGrid->setFocus();
    QTest::keyClick(dialog.CircutsDBGrid, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.LastText, QStringLiteral("Pompa"));
}

TEST_P(EditorDialogsTest, ANewCircuitIsAddedOnlyWhenTheUserSaysYes)
{
    sql(QStringLiteral("DELETE FROM circuts"));
    ScriptedPrompt prompt;
    TCircutsDlg dialog(*module, settings);
    dialog.KindId = 4;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString text = QStringLiteral("Gniazdo 'kuchnia'");
    dialog.CircutsEdit->setText(text);

    prompt.expectAsk(QStringLiteral("Czy dodać nowy obwód?\n") + text, Prompt::Cancel);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(count(text), "0");

    prompt.expectAsk(QStringLiteral("Czy dodać nowy obwód?"), Prompt::No);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.LastText, text);
    EXPECT_EQ(count(text), "0");

    dialog.show();
    dialog.CircutsEdit->setText(text);
    prompt.expectAsk(QStringLiteral("Czy dodać nowy obwód?"), Prompt::Yes);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(one(QStringLiteral("SELECT kind_id FROM circuts WHERE description = :d"), { { "d", text } }), "4");

    // Known now: no question.
    dialog.show();
    dialog.CircutsEdit->setText(text);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(EditorDialogsTest, CancelPutsTheAdditionalConditionsBack)
{
    std::unique_ptr<TPData> data = openProtocol();
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TAdditionalConditionsDlg dialog(nullptr, *data);
        dialog.SetStandardConditions(QStringLiteral("Temperatura 20°C"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (ok) {
            EXPECT_TRUE(FormIsClean(dialog));
            picture(dialog, "additional-conditions.png");
        }
        QTest::keyClicks(dialog.AddConditionsDBMemo, QStringLiteral("Wilgotno"));
        EXPECT_EQ(data->prot_client->FieldByName("add_conditions").AsString(), "Wilgotno");
        ok ? dialog.accept() : dialog.reject();
        EXPECT_EQ(data->prot_client->FieldByName("add_conditions").AsString(), ok ? "Wilgotno" : "");
    }
}

TEST_P(EditorDialogsTest, AVerdictIsTakenIntoTheMemo)
{
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (0, 'Instalacja sprawna')"));
    TDecisionsDlg dialog(*module);
    dialog.SetKindFilter(0);
    for (const QString& before : { QStringLiteral("Uwaga: "), QString() }) {
        SCOPED_TRACE(before.toStdString());
        dialog.NotesMemo->setPlainText(before);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.NotesMemo->moveCursor(QTextCursor::End);
        ASSERT_TRUE(module->decisions_sql->Locate("description", QStringLiteral("Instalacja sprawna")));
        dialog.TakeCurrentEntry();
        EXPECT_EQ(dialog.NotesMemo->toPlainText(), before + QStringLiteral("Instalacja sprawna"));
        // With other text present the dialog stays open.
        EXPECT_EQ(dialog.isVisible(), !before.isEmpty());
        if (dialog.isVisible()) {
            EXPECT_TRUE(FormIsClean(dialog));
            picture(dialog, "decisions-dialog.png");
            dialog.reject();
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
    dialog.SetKindFilter(-1);
}

TEST_P(EditorDialogsTest, TheVerdictsGridShowsItsTextFromTheTopAlsoAfterARefresh)
{
    ScriptedPrompt prompt;
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (0, 'Instalacja sprawna')"));
    TDecisionsDlg dialog(*module);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto shown = [&dialog] {
        QStringList titles;
        for (int c = 0; c < dialog.NotesDBGrid->model()->columnCount(); ++c)
            if (!dialog.NotesDBGrid->isColumnHidden(c))
                titles << dialog.NotesDBGrid->model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    };
    EXPECT_EQ(shown(), QStringList { "Kartoteka" });
    const QModelIndex entry = dialog.NotesDBGrid->currentIndex().siblingAtColumn(
        static_cast<const DataSetModel*>(dialog.NotesDBGrid->model())->columnOf("description"));
    EXPECT_EQ(entry.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignTop);
    dialog.NavigatorClick(NavigatorButton::Refresh);
    EXPECT_EQ(shown(), QStringList { "Kartoteka" });
    const int dpi = dialog.logicalDpiY();
    EXPECT_EQ(dialog.findChild<QWidget*>("ButtonPanel")->height(), 34 * dpi / 96);
    EXPECT_EQ(dialog.NotesXDBNavigator->height(), 28 * dpi / 96);
    dialog.reject();
}

TEST_P(EditorDialogsTest, EachDialogsHelpButtonOpensTheHelpOrSaysItIsMissing)
{
    ScriptedPrompt prompt;
    std::unique_ptr<TPData> data = openProtocol();
    TCircutsDlg circuits(*module, settings);
    TAdditionalConditionsDlg conditions(nullptr, *data);
    TDecisionsDlg decisions(*module);
    for (QDialog* dialog : std::initializer_list<QDialog*> { &circuits, &conditions, &decisions }) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        auto* help = dialog->findChild<QPushButton*>(QStringLiteral("HelpBtn"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("Pomoc"));
        // No help file is installed beside the tests.
        prompt.expectNotice(QStringLiteral("Plik pomocy nie jest zainstalowany razem z programem."));
        help->click();
    }
    EXPECT_TRUE(prompt.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(File, EditorDialogsTest, ::testing::Values(Dialect::File), DialectName);
