// Verdicts as a user meets them in the editor: a spreadsheet line pasted
// over a verdict its values do not give, a device chosen for a protective
// conductor, a Wk changed and taken back, a lighting room's points typed
// anew. What the screen shows, the database holds and the printout prints
// is the rule's verdict.

#include "catalogues/ui/protectionsdlg.h"
#include "editorgridtest.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "modal.h"
#include "printout/printoutrunner.h"
#include "programoutput.h"
#include "scriptedprompt.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class VerdictEntryTest : public EditorGridTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        breaker = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES "
                                     "('Wyłącznik nadprądowy B', 0, 16) RETURNING id"))
                      .toInt();
        sql(QStringLiteral(
                "INSERT INTO protections_ia (protection_id, \"in\", t_04, t_5) VALUES (:d, 16, 80, 80)"),
            { { "d", breaker } });
        sql(QStringLiteral("UPDATE prot SET wspwk = 1 WHERE id = :p"), { { "p", protId } });
        sql(QStringLiteral("DELETE FROM m_values"));
        openEditor();
        QApplication::setActiveWindow(form.get());
    }
    // A new table of the kind under the root, shown.
    void showNewTable(int kind)
    {
        const int node
            = form->ProtData->AddStructNode(QStringLiteral("T%1").arg(kind), kind, rootId, 1000, 0, 0, 0);
        ASSERT_GT(node, 0);
        showTable(node, kind);
    }
    int rowOf(const char* circuit) const
    {
        for (int r = 0; r < grid->gridModel()->rowCount(); ++r)
            if (text(r, "circuit") == QString::fromUtf8(circuit))
                return r;
        return -1;
    }
    // The printed protocol's text, one line of the page per line.
    QString printed(const char* name)
    {
        EXPECT_TRUE(form->SaveProtocol());
        // Kept in VORLIX_PRINTOUT_OUT when that is set, for a person to look at.
        const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
        const QString pdf
            = QDir(out.isEmpty() ? m_dir.path() : out).filePath(QString::fromLatin1(name) + ".pdf");
        QString error;
        EXPECT_TRUE(printout::PrintoutRunner(*module, settings).Export(protId, pdf, &error))
            << error.toStdString();
        return ProgramText(
            QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    }
    // The printed line of a circuit ends with its verdict.
    static QString printedVerdict(const QString& text, const char* circuit)
    {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(QString::fromUtf8(circuit)))
                return line.simplified().section(QLatin1Char(' '), -1);
        return QStringLiteral("<no line>");
    }

    int breaker = -1;
};

// Ctrl+V of spreadsheet lines on "Obwód": the verdict column of the text counts for nothing.
TEST_P(VerdictEntryTest, PastedLinesAreShownStoredAndPrintedWithTheRulesVerdict)
{
    ScriptedPrompt prompt;
    showNewTable(4);
    if (!form->GridActions->MeasSymbolAct->isChecked())
        form->GridActions->MeasSymbolAct->trigger();
    form->GridActions->MeasInsertMeasDownActExecute();
    ASSERT_TRUE(rows->Post());
    QApplication::clipboard()->setText(
        QStringLiteral("A4\tPiwnica\tWyłącznik nadprądowy B\t16\t80\t0,4\t5,0\t2,88\tTak\r\n"
                       "A5\tKuchnia\tWyłącznik nadprądowy B\t16\t80\t0,4\t2,5\t2,88\t\r\n"));
    grid->setFocus();
    grid->setCurrentIndex(cell(0, "circuit"));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(grid->gridModel()->rowCount(), 3);
    EXPECT_EQ(text(rowOf("Piwnica"), "value4") + ' ' + text(rowOf("Piwnica"), "result"),
        QStringLiteral("2,88 Nie"));
    EXPECT_EQ(text(rowOf("Kuchnia"), "result"), QStringLiteral("Tak"));
    static_cast<QTableView*>(grid)->scrollTo(cell(rowOf("Piwnica"), "result"));
    SaveFormPicture(*form, QStringLiteral("pasted_verdicts"));

    // A cell no reading can be: named, in the program's language.
    QApplication::clipboard()->setText(
        QStringLiteral("A6\tStrych\tWyłącznik nadprądowy B\t16\t80\t0,4\tinf\t2,88\tTak\r\n"));
    prompt.expectNotice(QStringLiteral("wiersz 1, kolumna „Zsz [Ohm]”: „inf”"));
    grid->selectionModel()->clearSelection();
    grid->setCurrentIndex(cell(rowOf("Kuchnia"), "circuit"));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_GE(rowOf("Strych"), 0) << prompt.log().join('\n').toStdString();
    EXPECT_EQ(text(rowOf("Strych"), "value3"), QString());
    EXPECT_EQ(text(rowOf("Strych"), "result"), QStringLiteral("Nie"));
    ForEachTranslation([&](const char* language) {
        prompt.expectNotice(InLanguage(language, "row 1, column", "Zeile 1, Spalte"));
        grid->selectionModel()->clearSelection();
        grid->setCurrentIndex(cell(rowOf("Strych"), "circuit"));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(prompt.log().last().contains(PolishLetter())) << prompt.log().last().toStdString();
    });

    const QString pdf = printed("pasted_verdicts");
    EXPECT_EQ(
        one(QStringLiteral("SELECT result FROM m_values WHERE circuit = 'Piwnica'")), QStringLiteral("Nie"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT result FROM m_values WHERE circuit = 'Kuchnia'")), QStringLiteral("Tak"));
    EXPECT_EQ(printedVerdict(pdf, "Piwnica"), QStringLiteral("Nie")) << pdf.toStdString();
    EXPECT_EQ(printedVerdict(pdf, "Kuchnia"), QStringLiteral("Tak")) << pdf.toStdString();
}

// POCHR: Rz typed, then the device chosen on Rd: Ia and Rd come with it, and the verdict they give.
TEST_P(VerdictEntryTest, AChosenDeviceGivesTheConductorItsLimitOnScreenInTheDatabaseAndOnPaper)
{
    ScriptedPrompt prompt;
    auto picker = std::make_unique<TProtectionsDlg>(*module, form.get());
    actions->PickerFactory = [&](QWidget*) { return picker.get(); };
    showNewTable(11);
    form->GridActions->MeasInsertMeasDownActExecute();
    ASSERT_TRUE(rows->Post());
    ASSERT_TRUE(rows->Edit());
    rows->FieldByName("circuit").SetValue(QStringLiteral("Szyna PE"));
    ASSERT_TRUE(rows->Post());
    ASSERT_TRUE(grid->gridModel()->setData(cell(0, "value4"), QStringLiteral("0,8")));
    EXPECT_EQ(text(0, "result"), QStringLiteral("Tak"));
    OnModal<TProtectionsDlg>([](TProtectionsDlg& d) {
        d.ProtectionsEdit->setText(QStringLiteral("Wyłącznik nadprądowy B"));
        auto* model = d.InGrid->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toDouble() == 16)
                d.InGrid->setCurrentIndex(model->index(r, 0));
        d.OkBtn->click();
        if (d.isVisible())
            d.done(2);
    });
    grid->setCurrentIndex(cell(0, "value5"));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell(0, "value5")).center());
    EXPECT_EQ(rows->FieldByName("value2").AsString(), QStringLiteral("80"));
    EXPECT_EQ(text(0, "value5") + ' ' + text(0, "result"), QStringLiteral("0,63 Nie"));
    SaveFormPicture(*form, QStringLiteral("chosen_device"));
    const QString pdf = printed("chosen_device");
    nullText = QStringLiteral("-");
    EXPECT_EQ(
        ModuleTest::rows(QStringLiteral("SELECT value2, value5, result FROM m_values WHERE type_id = 11")),
        QStringList { "80|0.63|Nie" });
    EXPECT_EQ(printedVerdict(pdf, "Szyna PE"), QStringLiteral("Nie")) << pdf.toStdString();
}

// SWZ: Wk typed as 0,8 in the header, then "Cofnij" and "Zapisz": Zs and the verdict are those of 0,8.
TEST_P(VerdictEntryTest, AnUndoAfterWkChangedKeepsTheVerdictOfTheWkShown)
{
    ScriptedPrompt prompt;
    showNewTable(4);
    form->GridActions->MeasInsertMeasDownActExecute();
    ASSERT_TRUE(rows->Post());
    // The device as the picker writes it, then the reading typed.
    ASSERT_TRUE(rows->Edit());
    rows->FieldByName("string1").SetValue(QStringLiteral("Wyłącznik nadprądowy B"));
    rows->FieldByName("ref1").SetValue(breaker);
    rows->FieldByName("vinteger1").SetValue(0);
    rows->FieldByName("value1").SetValue(16);
    ASSERT_TRUE(rows->Post());
    for (const auto& [field, typed] : { std::pair { "circuit", "Gniazda" }, { "value3", "2,5" } })
        ASSERT_TRUE(grid->gridModel()->setData(cell(0, field), QString::fromUtf8(typed))) << field;
    ASSERT_EQ(text(0, "value4") + ' ' + text(0, "result"), QStringLiteral("2,88 Tak"));
    ASSERT_TRUE(form->ProtWKPanel->isVisible());
    QLineEdit* wk = form->ProtWKPanel->findChild<QComboBox*>()->lineEdit();
    wk->setFocus();
    wk->selectAll();
    QTest::keyClicks(wk, QStringLiteral("0,8"));
    QTest::keyClick(wk, Qt::Key_Tab);
    EXPECT_EQ(text(0, "value4") + ' ' + text(0, "result"), QStringLiteral("2,3 Nie"));
    actions->MeasUndoAct->trigger();
    EXPECT_EQ(text(0, "value3"), QString()); // the last value typed went back
    EXPECT_EQ(text(0, "value4") + ' ' + text(0, "result"), QStringLiteral("2,3 Nie"));
    const QString pdf = printed("undo_after_wk");
    nullText = QStringLiteral("-");
    EXPECT_EQ(ModuleTest::rows(QStringLiteral("SELECT value3, value4, result FROM m_values")),
        QStringList { "-|2.3|Nie" });
    EXPECT_EQ(printedVerdict(pdf, "Gniazda"), QStringLiteral("Nie")) << pdf.toStdString();
}

VORLIX_ON_BOTH_DIALECTS(VerdictEntryTest);

} // namespace
