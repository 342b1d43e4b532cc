// The protocol list's file exports through the real printout.

#include "protlistactions_support.h"

#include "base/progressnesting.h"
#include "fakeoffice.h"
#include "printout/printoutrunner.h"
#include "printout/ui/printoutui.h"
#include "programoutput.h"
#include "reportengine/officeconverter.h"
#include "reportengine/ui/previewwindow.h"
#include "reports/ui/protprintdlg.h"
#include "reports/ui/templateui.h"
#include "testclock.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlQuery>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Exports through the real runner and reads the written files back, so a test here fails when the
// document itself is wrong and not just when the page calls the wrong hook. showWithPrintout()
// builds the page, the static helpers read what it wrote, and opened tells which files the page
// asked to show.
class ProtListPrintoutTest : public ProtListActionsPageTest
{
protected:
    // The page on the fixture's main window stand-in, or on window.
    void showWithPrintout(std::function<bool(const QList<int>&)> print = {}, AppServices* window = nullptr)
    {
        // With no window given the page works on the fixture's app. A window passed in has to
        // outlive the page, so a test that passes a local one destroys the page first, as the Esc
        // test does with page.reset().
        page = std::make_unique<TProtListForm>(*module, settings, window ? *window : app);
        page->PrintWithBuilder = std::move(print);
        // A fixed day, so that nothing the page works out from the date changes with the day of
        // the run.
        page->Today = [] { return QDate(2024, 6, 1); };
        // Each call makes its own runner, so nothing kept in a runner object passes from one
        // exported protocol to the next. The result and the error text go straight back to the
        // page.
        page->ExportWithBuilder = [this](int id, const QString& path, QString* error) {
            return printout::PrintoutRunner(*module, settings).Export(id, path, error);
        };
        // No viewer is started. Just the file name is kept, which lets a test compare it without
        // the temporary folder's path.
        page->OpenExportedFile = [this](const QString& path) { opened << QFileInfo(path).fileName(); };
        page->resize(1100, 600);
        page->show();
    }
    // The dash makes pdftotext write to standard output instead of to a text file beside the PDF,
    // so the text comes back as the program's output.
    static QString pdfText(const QString& file)
    {
        return test::ProgramText(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    }
    // Reads the PDFs in the folder of the chosen file, not the chosen file itself, and joins their
    // texts in name order. It cannot tell which run wrote a file: a PDF that was already in the
    // folder is read along with the others.
    static QString batchPdfText(const QString& chosen)
    {
        const QDir folder = QFileInfo(chosen).absoluteDir();
        QString text;
        for (const QString& name : folder.entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name))
            text += pdfText(folder.filePath(name));
        return text;
    }
    // Five bytes are just enough for the signatures %PDF- and {\rtf compared here. A file that
    // cannot be opened gives an empty array, so the comparison fails instead of the test stopping.
    static QByteArray head(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    }
    QStringList opened;
};

TEST_P(ProtListPrintoutTest, PdfXlsAndRtfExportsWriteOneFilePerProtocol)
{
    // The first two protocols share number 12, so both ask for the name Protokół-12-2024.pdf. One
    // of them has to get -2 before the extension, or the later file would overwrite the earlier
    // one and two files would be left instead of three.
    const int a = protocol(12, { { "customer_firm", "Zorza" } });
    const int b = protocol(12, { { "customer_firm", "Apteka" } }); // the same printed number
    const int c = protocol(13, { { "customer_firm", "Kolej" } });
    showWithPrintout();
    for (const char* name : { "ProtExportPdfAct", "ProtExportXlsAct", "ProtExportRtfAct" })
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    prompt.allowNotices(true); // the completeness notes of the bare protocols

    const QString folder = m_dir.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    selectIds({ a, b, c });
    // The answer is queued before the trigger, since the action asks for the path while it runs.
    // For several protocols the answer is a folder, for a single one a file name.
    prompt.expectInput(folder);
    action("ProtExportPdfAct")->trigger();
    // Sorted by name, the -2 file comes first: the names agree up to 2024, and there a hyphen
    // sorts before the dot of the extension.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(
        files, QStringList({ "Protokół-12-2024-2.pdf", "Protokół-12-2024.pdf", "Protokół-13-2024.pdf" }));
    // The two texts are joined because the test leaves open which of the two protocols got the -2
    // name; it matters only that neither is lost.
    const QString both
        = pdfText(QDir(folder).filePath(files.value(0))) + pdfText(QDir(folder).filePath(files.value(1)));
    EXPECT_TRUE(both.contains(QStringLiteral("Zorza")));
    EXPECT_TRUE(both.contains(QStringLiteral("Apteka")));
    EXPECT_TRUE(
        pdfText(QDir(folder).filePath(files.value(2))).contains(QStringLiteral("Protokół nr 13/2024")));

    // One protocol: the name typed, the action's extension added.
    selectIds({ c });
    prompt.expectInput(m_dir.filePath(QStringLiteral("raport")));
    action("ProtExportRtfAct")->trigger();
    EXPECT_EQ(head(m_dir.filePath(QStringLiteral("raport.rtf"))), QByteArray("{\\rtf"));
    prompt.expectInput(m_dir.filePath(QStringLiteral("raport")));
    action("ProtExportXlsAct")->trigger();
    EXPECT_TRUE(head(m_dir.filePath(QStringLiteral("raport.xlsx"))).startsWith("PK"));
    // Only a file exported alone is shown afterwards.
    EXPECT_EQ(opened, QStringList({ "raport.rtf", "raport.xls" }));

    // Again into the folder: the earlier files are replaced by complete new
    // ones; one that cannot be written (a folder in its place) is reported
    // at the end and the others are written all the same.
    const QString blocked = QDir(folder).filePath(QStringLiteral("Protokół-13-2024.pdf"));
    // A folder under the file's name makes this one write fail, whatever rights the user running
    // the test has. The finished file has to go first, since mkpath cannot make a folder where a
    // file stands.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    QFile old(QDir(folder).filePath(QStringLiteral("Protokół-12-2024.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Five bytes of other content, as many as head() reads: finding %PDF- there after the export
    // proves that the file was written anew.
    old.write("stary");
    old.close();
    selectIds({ a, b, c });
    prompt.expectInput(folder);
    prompt.expectNotice(QStringLiteral("Nie wszystkie protokoły zostały wyeksportowane."));
    action("ProtExportPdfAct")->trigger();
    EXPECT_EQ(head(old.fileName()), QByteArray("%PDF-"));
    // The messages have to name the file that failed, not just say that one did.
    EXPECT_TRUE(prompt.log().join('\n').contains(QStringLiteral("Protokół-13-2024.pdf")));
    // Still the two files of the single exports: a run into a folder opens nothing.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(prompt.allConsumed());
}

// The main window's progress as the export and each protocol's printout
// inside it drive it, by the program's own nesting rules, with Esc held for
// one step: the first step of the second protocol's printout, which with a
// Word document on a hung office program is a wait of its conversion.
class EscInSecondPrintout : public ActionsApp
{
public:
    // Mode 1 starts a progress, mode 0 is a step, and any other mode ends it. Start() answers true
    // for the outermost progress, the export's, and false for one nested in it, which is how
    // printouts are counted: the export leaves the count at 0, the first protocol makes it 1 and
    // the second 2.
    bool ShowStatusProgress(int mode, int value, const QString&, int) override
    {
        if (mode == 1) {
            if (!progress.Start())
                ++printouts;
            return true;
        }
        if (mode == 0) {
            // A step that does not move the bar belongs to a printout nested in the export. The
            // count and the pressed flag narrow this down to one step, the first of the second
            // printout.
            const bool inPrintout = !progress.StepsTheBar();
            const bool esc = inPrintout && printouts == 2 && !pressed;
            if (esc) {
                pressed = true;
                // A negative value marks a step that waits for the office program. It is noted at
                // the moment of Esc, so the test can tell which kind of step the key met.
                waitAtEsc = value < 0;
            }
            // Esc is passed on for this one step; later steps report no key. An export that
            // carried on regardless would show up as further files in the folder.
            return progress.Step(esc);
        }
        // The ends have to match the starts after Esc too, or Running() would still be true when
        // the test checks it.
        progress.End();
        return true;
    }
    ProgressNesting progress;
    int printouts = 0;
    bool pressed = false;
    bool waitAtEsc = false; // Esc came at a wait of the office program
};

TEST_P(ProtListPrintoutTest, EscStopsAnExportWhereverItIsAndTheSummarySaysSo)
{
    test::ManualWaitClock clock; // the office program's time limit never runs out
    // In the first pass no protocol has a document, so Esc meets an ordinary step. In the second,
    // protocol 13 has a Word document and Esc meets a wait with a negative value. Both passes have
    // to end with the same files and the same summary.
    for (const bool withDocument : { false, true }) {
        SCOPED_TRACE(withDocument ? "Esc while a Word document converts" : "Esc while the printout prepares");
        const int a = protocol(12, { { "customer_firm", "Zorza" } });
        const int b = protocol(13, { { "customer_firm", "Apteka" } });
        const int c = protocol(14, { { "customer_firm", "Kolej" } });
        std::unique_ptr<OfficeOnPath> office;
        report::OfficeConverter converter;
        // The converter lives for one pass, so install(nullptr) takes it out again before the pass
        // ends; otherwise the installed pointer would outlive its object.
        report::OfficeConverter::install(&converter);
        if (withDocument) {
            office = std::make_unique<OfficeOnPath>(OfficeOnPath::Kind::Hangs);
            const QString doc = m_dir.filePath(QStringLiteral("umowa.doc"));
            QFile f(doc);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("umowa") > 0);
            // Tied to b alone: the first printout has nothing to convert and finishes, and the
            // second is the one that waits on the hung program.
            exec(QStringLiteral("INSERT INTO documents (prot_id, type_id, sort, description, link, noprint)"
                                " VALUES (:p, 1, 1, 'Umowa', :l, 0)"),
                { { "p", b }, { "l", doc } });
        }
        // The page's progress and the printouts' go to the one window.
        EscInSecondPrintout esc;
        // install() hands back the services that were in force, and these are put back after the
        // export while esc still exists.
        AppServices* before = AppServices::install(&esc);
        showWithPrintout({}, &esc);
        prompt.allowNotices(true); // the completeness notes of the bare protocols
        const QString folder = m_dir.filePath(withDocument ? QStringLiteral("doc") : QStringLiteral("pdf"));
        ASSERT_TRUE(QDir().mkpath(folder));
        selectIds({ a, b, c });
        prompt.expectInput(folder);
        action("ProtExportPdfAct")->trigger();
        AppServices::install(before);
        report::OfficeConverter::install(nullptr);

        EXPECT_TRUE(esc.pressed);
        EXPECT_EQ(esc.waitAtEsc, withDocument);
        EXPECT_FALSE(esc.progress.Running());
        // The first protocol's file stays; the second and third are not written.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({ "Protokół-12-2024.pdf" }));
        // Read from esc and not from the prompt, since the page was built on esc. There is exactly
        // one notice: neither the stopped protocol nor the one never begun brings its own.
        ASSERT_EQ(esc.notices.size(), 1);
        const QString told = esc.notices.first();
        EXPECT_TRUE(told.contains(QStringLiteral("Protokół-12-2024.pdf"))) << told.toStdString();
        // The 2 counts protocol 13, stopped midway, and protocol 14, never begun.
        EXPECT_TRUE(told.contains(
            QStringLiteral("Eksport przerwano klawiszem Esc; nie wyeksportowano protokołów: 2.")))
            << told.toStdString();
        EXPECT_TRUE(prompt.allConsumed());
        // The page was built on esc, which ends with this pass, so the page goes first. Deleting
        // the rows lets the next pass use the numbers 12 to 14 afresh.
        page.reset();
        exec(QStringLiteral("DELETE FROM prot"));
        exec(QStringLiteral("DELETE FROM documents"));
    }
}

TEST_P(ProtListPrintoutTest, PrintingTheSelectionGoesThroughThePrintDialog)
{
    const int a = protocol(12, { { "customer_firm", "Zorza" } });
    const int b = protocol(13, { { "customer_firm", "Kolej" } });
    // Handed to the dialog empty. The last check of this test finds 38 entries in it, so the list
    // is filled on the way and not by the test.
    QStringList printKinds;
    reports::TProtPrintDlg dialog(*module, settings, printKinds);
    const QString out = m_dir.filePath(QStringLiteral("lista.pdf"));
    showWithPrintout([&](const QList<int>& ids) {
        // The dialog's own asking function is wrapped, not replaced: the printer is pointed at a
        // PDF file first, then the real dialog runs. One dialog serves both the cancelled and the
        // accepted run.
        const printout::AskBatchPrint ask = reports::ProtPrintDialogAsk(dialog);
        return printout::PrintProtocolsWithBuilder(*module, settings, app, ids,
            [&](QPrinter& printer, report::PrintOptions& options, int count,
                const printout::BatchPreview& preview) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(out);
                return ask(printer, options, count, preview);
            })
            .Complete();
    });
    ASSERT_TRUE(action("ProtPrintAllAct")->isEnabled());
    prompt.allowNotices(true); // the completeness notes of the bare protocols
    auto press = [](const char* button) {
        // trigger() blocks while the modal dialog is open, so the click is queued beforehand with
        // a zero timer and runs inside the dialog's own event loop. Calling press() after
        // trigger() would be too late.
        QTimer::singleShot(0, [button] {
            auto* d = qobject_cast<reports::TProtPrintDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Wydruk wielu protokołów (2)"));
            d->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    };
    selectIds({ a, b });
    press("CancelBtn");
    action("ProtPrintAllAct")->trigger();
    EXPECT_FALSE(QFile::exists(out));

    selectIds({ a, b });
    press("OKBtn");
    // The number is asked about after OK, which is why the cancelled run above queues no answer.
    prompt.expectAsk(QStringLiteral("Liczba protokołów do wydruku: 2"), Prompt::Yes);
    action("ProtPrintAllAct")->trigger();
    // One file per protocol beside the chosen one.
    const QString text = batchPdfText(out);
    EXPECT_TRUE(text.contains(QStringLiteral("Kolej")) || text.contains(QStringLiteral("Zorza"))) << text.toStdString();
    EXPECT_EQ(printKinds.size(), 38);
}

// No printer in the system (Qt then prints to a PDF file) and no file chosen:
// one message saying what to do, nothing marked printed, and the selection
// stays for the next try.
TEST_P(ProtListPrintoutTest, WithoutAPrinterTheUserIsToldWhatToDoAndTheSelectionStays)
{
    const int a = protocol(12, { { "customer_firm", "Zorza" } });
    const int b = protocol(13, { { "customer_firm", "Kolej" } });
    showWithPrintout([&](const QList<int>& ids) {
        return printout::PrintProtocolsWithBuilder(*module, settings, app, ids,
            [](QPrinter& printer, report::PrintOptions&, int, const printout::BatchPreview&) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(QString());
                // Answers as an accepted dialog would, so the refusal comes from the printing code
                // that follows and not from a cancel.
                return true;
            })
            .Complete();
    });
    selectIds({ a, b });
    prompt.expectNotice(QStringLiteral(
        "Nie można rozpocząć wydruku: nie wybrano drukarki albo w systemie nie ma "
        "żadnej drukarki.\nWybierz znowu „Drukuj” (na liście protokołów albo w edytorze protokołu), "
        "w oknie wydruku naciśnij „Opcje wydruku” i wybierz inną drukarkę albo wydruk do pliku PDF."));
    action("ProtPrintAllAct")->trigger();
    EXPECT_TRUE(prompt.allConsumed());
    // A single entry for two protocols: the missing printer is reported for the batch, not once
    // for each protocol in it.
    EXPECT_EQ(prompt.log().size(), 1) << prompt.log().join('\n').toStdString();
    EXPECT_EQ(selectedIds(), QList<int>({ a, b }));
    // Counted in the database and not in the page's rows, so a mark that the list has not picked
    // up yet would be found too.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot WHERE printed = 1")), 0);
}

// The "(stary)" entries: the template printout through the print dialog.
TEST_P(ProtListPrintoutTest, OldPrintEntriesPrintThroughTheTemplate)
{
    const int a = protocol(12, { { "customer_firm", "Zorza" } });
    const int b = protocol(13, { { "customer_firm", "Kolej" } });
    const int c = protocol(14, { { "customer_firm", "Apteka" } });
    // Catches the printed marks in the order they are made. The batch below gets this object while
    // the page itself stays on app.
    class MarkingApp : public RecordingApp
    {
    public:
        void MarkProtocolPrinted(int id) override { marked << id; }
        QList<int> marked;
    } marking;
    QStringList printKinds;
    // The numbers 0 to 37 give 38 entries, the count the print dialog's list ends with in the
    // selection test above. Here the test fills the list itself, because the preview uses it
    // before any dialog has run.
    for (int k = 0; k <= 37; ++k)
        printKinds << QString::number(k);
    reports::TProtPrintDlg dialog(*module, settings, printKinds);
    const QString out = m_dir.filePath(QStringLiteral("stary.pdf"));
    printout::BatchResult result;
    QList<int> previewed;
    page = std::make_unique<TProtListForm>(*module, settings, app);
    page->Today = [] { return QDate(2024, 6, 1); };
    page->PreviewWithTemplate = [&](int id) {
        reports::PreviewProtocolWithTemplate(*module, settings, page.get(), id, printKinds,
            [&](report::PreviewWindow& w) {
                previewed << id;
                // Queued, so that it runs once the preview is in its event loop and closes it;
                // otherwise the window would wait for a user. With the window as context, the call
                // is dropped if the window is gone by then.
                QTimer::singleShot(0, &w, &QDialog::reject);
            });
    };
    page->PrintWithTemplate = [&](const QList<int>& ids) {
        const printout::AskBatchPrint ask = reports::ProtPrintDialogAsk(dialog);
        // The result is kept outside the hook: the page gets no more than Complete(), while the
        // test also checks the printed protocols and the failures.
        result = reports::PrintProtocolsWithTemplate(*module, settings, marking, ids, printKinds,
            [&](QPrinter& printer, report::PrintOptions& options, int count, const printout::BatchPreview& preview) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(out);
                return ask(printer, options, count, preview);
            });
        return result.Complete();
    };
    page->resize(1100, 600);
    page->show();
    selectIds({ a });
    EXPECT_TRUE(action("ProtPrintPrevAction")->isEnabled());
    EXPECT_TRUE(action("ProtPrintAllOldAct")->isEnabled());
    prompt.allowNotices(true); // the completeness notes of the bare protocols
    action("ProtPrintPrevAction")->trigger();
    EXPECT_EQ(previewed, QList<int>({ a }));
    EXPECT_TRUE(marking.marked.isEmpty()) << "a preview alone marks nothing";

    auto press = [](const char* button) {
        QTimer::singleShot(0, [button] {
            auto* d = qobject_cast<reports::TProtPrintDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    };
    // Cancel prints nothing.
    selectIds({ a, b, c });
    press("CancelBtn");
    action("ProtPrintAllOldAct")->trigger();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(marking.marked.isEmpty());

    selectIds({ a, b, c });
    press("OKBtn");
    prompt.expectAsk(QStringLiteral("Liczba protokołów do wydruku: 3"), Prompt::Yes);
    action("ProtPrintAllOldAct")->trigger();
    EXPECT_EQ(result.printed.size(), 3);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    EXPECT_EQ(marking.marked, QList<int>({ a, b, c }));
    // One file per protocol beside the chosen one.
    EXPECT_TRUE(batchPdfText(out).contains(QStringLiteral("Apteka")));

    // A protocol gone from the database meanwhile is skipped and named in the one summary.
    marking.marked.clear();
    selectIds({ a, b, c });
    // Deleted straight in the database, so the page's selection still holds three ids. The
    // question therefore still says 3, and overwriting is asked about for protocols 12 and 14 but
    // not for 13, which is no longer printed.
    ASSERT_TRUE(QSqlQuery(module->Connection()).exec(QStringLiteral("DELETE FROM prot WHERE id = %1").arg(b)));
    press("OKBtn");
    prompt.expectAsk(QStringLiteral("Liczba protokołów do wydruku: 3"), Prompt::Yes);
    // The files of the run before are replaced after the question.
    for (const char* file : { "Protokół-12-2024.pdf już istnieje", "Protokół-14-2024.pdf już istnieje" })
        prompt.expectAsk(QString::fromUtf8(file), Prompt::Yes);
    action("ProtPrintAllOldAct")->trigger();
    EXPECT_EQ(marking.marked, QList<int>({ a, c }));
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_EQ(result.failures[0], QStringLiteral("Protokół (id %1): nie istnieje w bazie danych.").arg(b));
    QStringList summaries;
    // The log can also hold the completeness notes allowed above, so the summary lines are picked
    // out before they are counted.
    for (const QString& line : prompt.log())
        if (line.contains(QStringLiteral("Nie wszystkie protokoły")))
            summaries << line;
    EXPECT_EQ(summaries.size(), 1);
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(ProtListPrintoutTest);

} // namespace
