// The print dialog in front of batch printing, alone and in front of the
// printout builder, on a real database.

#include "printouttestsupport.h"

#include "base/appservices.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "reportengine/ui/previewwindow.h"
#include "reports/ui/protprintdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace vorlix;
using namespace vorlix::reports;
using namespace vorlix::report;

namespace
{

// Drives the print dialog by clicking its real widgets and checks what it leaves in the settings,
// the list of kinds and the print options. Some tests show the dialog directly; others put it in
// front of PrintProtocolsWithBuilder, where it runs modally and whenShown has to queue the clicks
// beforehand. MarkingApp stands in for the application and records, in order, which protocols were
// reported as printed, so a test can tell a real print from a cancelled one or a preview.
class MarkingApp : public NullAppServices
{
public:
    void MarkProtocolPrinted(int id) override { marked << id; }
    QList<int> marked;
};

class ProtPrintDlgTest : public test::PrintoutTest
{
protected:
    // A skip or failure in the base only returns from the base's own SetUp, so it has to be asked
    // for here before module is used. The kind catalogue is opened because the dialog builds its
    // list of tables from it.
    void SetUp() override
    {
        PrintoutTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        module->p_kind_sql->Open();
    }
    // Runs then on the dialog as soon as it is shown modally.
    static void whenShown(const std::function<void(TProtPrintDlg&)>& then)
    {
        QTimer::singleShot(0, [then] {
            auto* d = qobject_cast<TProtPrintDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            then(*d);
        });
    }
    // Handed to the dialog, which writes the chosen kinds into it on OK.
    QStringList printKinds;
};

TEST_P(ProtPrintDlgTest, CaptionsQuestionAndTheChosenKinds)
{
    TProtPrintDlg dialog(*module, settings, printKinds);
    // Set after the dialog was built, so the ticked box below shows that the setting is read when
    // the dialog is shown.
    settings.PrintTOC = true;
    dialog.ProtocolCount = 1;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wydruk jednego protokołu"));
    EXPECT_TRUE(dialog.PrintPreviewBtn->isVisible());
    EXPECT_FALSE(dialog.SelectTablePanel->isVisible());
    EXPECT_EQ(dialog.height(), 155);
    EXPECT_TRUE(dialog.PrintTOCCheckBox->isChecked());
    EXPECT_TRUE(dialog.OptionsDialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_EQ(dialog.OptionsDialog->maxPage(), 999);
    // One protocol closes without a question; everything prints.
    dialog.PrintTOCCheckBox->click();
    dialog.OKBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    // "Everything" is spelled out as the 38 numbers from 0 to 37, not as an empty list, which
    // means no kinds at all.
    EXPECT_EQ(printKinds.size(), 38);
    EXPECT_EQ(printKinds.first(), QStringLiteral("0"));
    EXPECT_EQ(printKinds.last(), QStringLiteral("37"));
    EXPECT_FALSE(settings.PrintTOC);

    dialog.ProtocolCount = 3;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wydruk wielu protokołów (3)"));
    EXPECT_FALSE(dialog.PrintPreviewBtn->isVisible());
    // Unticking "all tables" opens the panel with the list and makes the dialog higher.
    dialog.PrintAllTableCheckBox->click();
    EXPECT_TRUE(dialog.SelectTablePanel->isVisible());
    EXPECT_EQ(dialog.height(), 500);
    // The catalogue without kind 1, every kind ticked; no page range for chosen tables.
    const int items = dialog.KindListView->topLevelItemCount();
    EXPECT_EQ(items, module->p_kind_sql->RecordCount() - 1);
    EXPECT_FALSE(dialog.OptionsDialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_EQ(dialog.OptionsDialog->maxPage(), 1);
    dialog.DeselectAllBtn->click();
    QList<int> ticked;
    // Collects the two kinds in the order the list shows them, which need not be 15 before 2. The
    // comparison after OK uses this same order.
    for (int i = 0; i < items && ticked.size() < 2; ++i) {
        QTreeWidgetItem* item = dialog.KindListView->topLevelItem(i);
        const int kind = item->data(0, Qt::UserRole).toInt();
        if (kind == 15 || kind == 2) {
            item->setCheckState(0, Qt::Checked);
            ticked << kind;
        }
    }
    ASSERT_EQ(ticked.size(), 2);
    // Back to all tables and again: the ticks stay.
    dialog.PrintAllTableCheckBox->click();
    EXPECT_EQ(dialog.height(), 155);
    dialog.PrintAllTableCheckBox->click();
    // "No" keeps the dialog open and saves nothing.
    prompt.expectAsk(QStringLiteral("Liczba protokołów do wydruku: 3 protokołów?"), Prompt::No);
    // The question is asked inside click(), so its answer has to be queued before it. After "No"
    // the list still holds the 38 kinds of the first run.
    dialog.OKBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(printKinds.size(), 38);
    prompt.expectAsk(QStringLiteral("Czy chcesz wydrukować zaznaczone protokoły?"), Prompt::Yes);
    dialog.OKBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    QStringList expected;
    for (int kind : ticked)
        expected << QString::number(kind);
    EXPECT_EQ(printKinds, expected);

    // Nothing ticked: nothing of the kinds is printed. Closing without OK saves nothing.
    dialog.show();
    // Showing the dialog again starts from "all tables", although the last run ended with chosen
    // ones. One click therefore opens the list again; otherwise it would switch back to all and
    // the result would not be empty.
    dialog.PrintAllTableCheckBox->click();
    dialog.DeselectAllBtn->click();
    prompt.expectAsk(QStringLiteral("3 protokołów?"), Prompt::Yes);
    dialog.OKBtn->click();
    EXPECT_TRUE(printKinds.isEmpty());
    dialog.show();
    dialog.CancelBtn->click();
    EXPECT_TRUE(printKinds.isEmpty());
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtPrintDlgTest, PrinterOptionsGiveThePageRange)
{
    TProtPrintDlg dialog(*module, settings, printKinds);
    QPrinter printer;
    PrintOptions options;
    // The printer and the options are only pointed to, so both must be set before
    // TakePrinterOptions and outlive its use.
    dialog.SetPrinter(&printer);
    dialog.PrintOptions = &options;
    struct Case {
        QPrinter::PrintRange range;
        int from, to;
        const char* text;
    };
    // Equal ends shrink to a single number, "3" and not "3-3". With AllPages the from and to
    // values 1 and 9 are ignored and the range stays empty.
    const Case cases[] = { { QPrinter::PageRange, 3, 3, "3" }, { QPrinter::PageRange, 2, 5, "2-5" },
        { QPrinter::AllPages, 1, 9, "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        printer.setPrintRange(c.range);
        printer.setFromTo(c.from, c.to);
        printer.setCopyCount(2);
        dialog.TakePrinterOptions();
        EXPECT_EQ(options.pageRange, QString::fromLatin1(c.text));
        EXPECT_EQ(options.copies, 2);
        // Reads the text back with the parser the printing uses. Its page numbers count from zero:
        // "2-5" of 9 pages starts at 1, and an empty range means all pages, starting at 0.
        EXPECT_EQ(pagesOfRange(options.pageRange, 9).value_or(std::vector<int>()).front(), c.from - 1);
    }
}

// The PDF file Qt's dialog proposes lies in the folder the other exports use, not in the home folder.
TEST_P(ProtPrintDlgTest, PrinterOptionsProposeThePdfInTheExportFolder)
{
    TProtPrintDlg dialog(*module, settings, printKinds);
    QPrinter printer;
    PrintOptions options;
    dialog.SetPrinter(&printer);
    dialog.PrintOptions = &options;
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: Qt proposes no file";
    QString proposed;
    // Queued before the click, which blocks in Qt's print dialog. Inside the lambda, options is
    // that dialog and not the print options outside. "filename" is the object name of the line
    // edit in Qt's own dialog; if it is not found, proposed stays empty and the folder check
    // fails.
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        if (auto* file = options->findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = file->text();
        options->reject();
    });
    dialog.SelectPrinterBtn->click();
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), settings.ExportFolder()) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".pdf")));
}

TEST_P(ProtPrintDlgTest, BuilderBatchThroughTheDialogPrintsMarksAndKeepsTheContentsChoice)
{
    const int a = addProtocolA();
    const int b = addProtocolB();
    const int c = addProtocolC();
    TProtPrintDlg dialog(*module, settings, printKinds);
    MarkingApp app;
    const QString out = m_dir.filePath(QStringLiteral("wydruk.pdf"));
    const printout::AskBatchPrint dialogAsk = ProtPrintDialogAsk(dialog);
    // Directs the printer to a PDF file before the dialog gets it, so the batch runs without a
    // printer and leaves a file to read.
    auto ask = [&](QPrinter& printer, PrintOptions& options, int count, const printout::BatchPreview& preview) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return dialogAsk(printer, options, count, preview);
    };
    prompt.allowNotices(true); // C is incomplete

    // Cancel, and an empty list, print and mark nothing.
    whenShown([](TProtPrintDlg& d) { d.CancelBtn->click(); });
    printout::PrintProtocolsWithBuilder(*module, settings, app, { a, b, c }, ask);
    // With no protocols even OK prints nothing, and no question is expected either.
    whenShown([](TProtPrintDlg& d) { d.OKBtn->click(); });
    printout::PrintProtocolsWithBuilder(*module, settings, app, {}, ask);
    EXPECT_TRUE(app.marked.isEmpty());
    EXPECT_FALSE(QFile::exists(out));

    // A known starting point: the click in the dialog below turns the contents on, and the setting
    // must have followed after the batch.
    settings.PrintTOC = false;
    whenShown([](TProtPrintDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Wydruk wielu protokołów (3)"));
        d.PrintTOCCheckBox->click();
        d.OKBtn->click();
    });
    prompt.expectAsk(QStringLiteral("Liczba protokołów do wydruku: 3"), Prompt::Yes);
    // Passed as a, c, b, so that marking in the given order can be told from marking by id.
    printout::PrintProtocolsWithBuilder(*module, settings, app, { a, c, b }, ask);
    EXPECT_EQ(app.marked, QList<int>({ a, c, b }));
    EXPECT_TRUE(settings.PrintTOC);
    // One file per protocol beside the chosen one; B's with its contents.
    const QString text = test::BatchPdfText(out);
    EXPECT_TRUE(text.contains(QStringLiteral("Stan rozdzielnicy")));
    EXPECT_TRUE(text.contains(QStringLiteral("3. Spis treści")));

    // Without the contents.
    app.marked.clear();
    // The box now starts ticked, from the setting the last batch saved, so the same click turns
    // the contents off. A single protocol brings no question, hence no expected prompt.
    whenShown([](TProtPrintDlg& d) {
        d.PrintTOCCheckBox->click();
        d.OKBtn->click();
    });
    printout::PrintProtocolsWithBuilder(*module, settings, app, { b }, ask);
    EXPECT_EQ(app.marked, QList<int>({ b }));
    EXPECT_FALSE(settings.PrintTOC);
    EXPECT_FALSE(test::PdfText(out).contains(QStringLiteral("Spis treści")));
}

TEST_P(ProtPrintDlgTest, PreviewOpensTheProtocolThatWasPassed)
{
    // Stored before A, so a preview that simply took the first protocol would carry another number
    // in its job name.
    addProtocolC();
    const int a = addProtocolA();
    TProtPrintDlg dialog(*module, settings, printKinds);
    MarkingApp app;
    QString job;
    whenShown([&job](TProtPrintDlg& d) {
        // The preview opens inside PrintPreviewBtn's click and blocks there, so closing it has to
        // be queued first. Rejecting it lets the click return, and only then can the dialog
        // underneath be checked and cancelled.
        QTimer::singleShot(0, [&job] {
            auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            job = preview->jobName();
            preview->reject();
        });
        d.PrintPreviewBtn->click();
        EXPECT_TRUE(d.isVisible()); // the dialog stays open
        d.CancelBtn->click();
    });
    printout::PrintProtocolsWithBuilder(*module, settings, app, { a }, ProtPrintDialogAsk(dialog));
    EXPECT_EQ(job, QStringLiteral("VORLIX+ Protokół nr 12/2024"));
    // Looking at the preview and then cancelling does not count as printing.
    EXPECT_TRUE(app.marked.isEmpty());
}

TEST_P(ProtPrintDlgTest, FormAndLanguagesInBothStates)
{
    TProtPrintDlg dialog(*module, settings, printKinds);
    dialog.ProtocolCount = 1;
    EXPECT_TRUE(test::FormIsClean(dialog));
    test::SaveFormPicture(dialog, QStringLiteral("print dialog, all tables"));
    dialog.PrintAllTableCheckBox->click();
    EXPECT_TRUE(test::FormIsClean(dialog, dialog.size()));
    test::SaveFormPicture(dialog, QStringLiteral("print dialog, chosen tables"));
    dialog.hide();
    // The shipped descriptions read in the language in force; one the user changed as typed.
    exec(QStringLiteral("UPDATE p_kind SET description = 'Kable w hali B' WHERE id = 7"));
    // The dataset still holds the rows read before the UPDATE; closing and opening it again
    // fetches the changed description.
    module->p_kind_sql->Close();
    module->p_kind_sql->Open();
    // Looks a kind up by its symbol in the first column and returns the description from the
    // second. An unknown symbol gives an empty text, so the comparison fails instead of reading
    // from an empty list.
    const auto description = [](TProtPrintDlg& d, const char* symbol) {
        const QList<QTreeWidgetItem*> items
            = d.KindListView->findItems(QLatin1String(symbol), Qt::MatchExactly);
        return items.isEmpty() ? QString() : items.front()->text(1);
    };
    test::ForEachTranslation([&](const char* language) {
        // Built anew in each round, so that its texts are made under the language in force.
        TProtPrintDlg translated(*module, settings, printKinds);
        translated.ProtocolCount = 4;
        EXPECT_TRUE(test::FormIsClean(translated));
        EXPECT_EQ(translated.windowTitle(),
            test::InLanguage(language, "Printing many protocols (4)", "Druck mehrerer Protokolle (4)"));
        translated.PrintAllTableCheckBox->click();
        EXPECT_TRUE(test::FormIsClean(translated, translated.size()));
        EXPECT_EQ(description(translated, "RCD"),
            test::InLanguage(
                language, "Test of residual current devices", "Prüfung der Fehlerstromschutzschalter"));
        // The user's own description must come through unchanged in both languages, while the
        // shipped one for RCD just above is translated.
        EXPECT_EQ(description(translated, "KABLE"), QStringLiteral("Kable w hali B"));
        const QStringList polish = test::CatalogueTextsIn(translated, CurrentLanguage());
        EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
        test::SaveFormPicture(translated, QStringLiteral("print dialog, %1").arg(QLatin1String(language)));
    });
}

VORLIX_ON_BOTH_DIALECTS(ProtPrintDlgTest);

} // namespace
