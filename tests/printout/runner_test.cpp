/*
 * Runs the printout from end to end into real PDF, spreadsheet and RTF files and reads them back
 * with outside tools. A batch goes through its protocols in order, reports progress to the
 * application object, prints each job and marks a protocol only after its output was written. The
 * tests therefore compare three records: the batch result, the ids the application was told and
 * the printed column in the database. Prompts are scripted, so a question or notice has to be
 * announced before the call that raises it.
 */
#include "printouttestsupport.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "printout/printoutrunner.h"
#include "programoutput.h"
#include "reportengine/previewmodel.h"
#include "shell/protexport.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

// The main window's part in a batch: the progress (Esc at a step) and the
// printed mark, which goes to the real database module.
class BatchApp : public NullAppServices
{
public:
    explicit BatchApp(TDataProt& db)
        : m_db(db)
    {
    }
    // Mode 1 starts the progress and is logged as "text/max". Mode 0 is a step, and false from it
    // asks the batch to stop.
    bool ShowStatusProgress(int mode, int value, const QString& text, int max) override
    {
        if (mode == 1)
            progress << QStringLiteral("%1/%2").arg(text).arg(max);
        return !(mode == 0 && escAt >= 0 && value >= escAt);
    }
    // Keeps the order of the calls and passes the mark on, so a test can check the list and the
    // database separately.
    void MarkProtocolPrinted(int id) override
    {
        marked << id;
        m_db.MarkProtocolPrinted(id);
    }
    QStringList progress;
    QList<int> marked;
    // Negative means that no step is interrupted.
    int escAt = -1;

private:
    // Only a reference: the fixture's module has to outlive this object.
    TDataProt& m_db;
};

class Runner : public test::PrintoutTest
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Reads the column itself and not the application's list. An absent row and a NULL both count
    // as 0.
    int printed(int id)
    {
        return SelectValue(db, QStringLiteral("SELECT printed FROM prot WHERE id = :id"), { { "id", id } })
            .value_or(QVariant())
            .toInt();
    }
    // Writes a picture of one colour, w by h pixels, and returns its path for use as a link.
    QString picture(const QString& name, int w, int h, QColor color)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }
    QString pdfOfPages(const QString& name, int pages)
    {
        QPdfWriter writer(path(name));
        // At 72 dots per inch one painter unit is one point, so the rectangle and text below fit
        // on an A4 page.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        for (int i = 0; i < pages; ++i) {
            // The writer begins with a page already open; a new page before the first drawing
            // would leave an empty one in front.
            if (i > 0)
                writer.newPage();
            p.fillRect(QRect(40, 40, 300, 200), QColor(30, 120, 30));
            p.drawText(QPoint(60, 300), QStringLiteral("Załącznik, strona %1").arg(i + 1));
        }
        // Ends the drawing so that the file is complete before its path is used.
        p.end();
        return path(name);
    }
};

TEST_P(Runner, AProtocolWithDocumentsPrintsTheirPagesAndContents)
{
    settings.PrintTOC = true;
    const int b = addProtocolB();
    // Inserts a document row whose details carry place * 10 + sort: 11 and 12 for the two end
    // documents and -9 for the title page. The checks below find each document's page by that
    // number.
    auto doc = [&](int place, const char* title, const QString& link, int sort) {
        insert(QStringLiteral("documents"),
            { { "prot_id", b }, { "type_id", place }, { "description", QString::fromUtf8(title) },
                { "link", link },
                { "details", QStringLiteral("{\\rtf1 Opis dokumentu %1}").arg(place * 10 + sort) },
                { "noprint", 0 }, { "sort", sort } });
    };
    doc(-1, "Strona tytułowa zlecenia", picture(QStringLiteral("tytul.png"), 800, 400, Qt::darkBlue), 1);
    // Twice as tall as wide, so it is the height of the page that limits it, while the title
    // picture is wide.
    doc(1, "Schemat rozdzielnicy", picture(QStringLiteral("schemat.png"), 1200, 2400, Qt::darkRed), 1);
    doc(1, "Protokół producenta", pdfOfPages(QStringLiteral("producent.pdf"), 2), 2);
    const int m = insert(QStringLiteral("meters"),
        { { "description", "Miernik" },
            { "leg_doc", picture(QStringLiteral("cert.png"), 600, 800, Qt::darkGreen) } });
    insert(QStringLiteral("p_meters"), { { "p_id", b }, { "meter_id", m }, { "p_leg_print", 0 } });
    const int u = insert(QStringLiteral("users"),
        { { "lastname", "Nowak" },
            { "leg_stamp", picture(QStringLiteral("stamp.png"), 900, 300, Qt::red) } });
    insert(QStringLiteral("p_users"), { { "p_id", b }, { "user_id", u }, { "p_lastname", "Adam Nowak" } });

    PrintoutRunner runner(*module, settings);
    prompt.allowNotices(true); // B lacks next dates
    // Open() loads the data and PrepareReport() lays out the pages; the export and the checks
    // below both use that one prepared result.
    auto form = runner.Open(b);
    auto engine = form->PrepareReport();
    EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join('\n').toStdString();
    EXPECT_TRUE(form->RunErrors.isEmpty()) << form->RunErrors.join('\n').toStdString();
    const QString pdf = path(QStringLiteral("b.pdf"));
    ASSERT_TRUE(engine->exportPdf(pdf));
    // pdftotext may give "fi" as a single ligature character, and "Certyfikaty" would then not be
    // found.
    const QString text = test::PdfText(pdf).replace(QChar(0xFB01), QStringLiteral("fi"));
    const auto& pages = engine->prepared().pages;

    // Every attachment page carries its picture, inside the rich view's width
    // and above the page's end.
    int attachmentPictures = 0, stamps = 0;
    for (const PreparedPage& page : pages)
        for (const DisplayItem& item : page.items) {
            if (item.name == QLatin1String("Picture_PagePictures")
                || item.name == QLatin1String("Picture_PageTitle")) {
                // The comparison adds 1 or 0, so title page pictures have their size checked but
                // stay out of the count.
                attachmentPictures += item.name == QLatin1String("Picture_PagePictures");
                // The 0.01 allows for rounding in the layout units.
                EXPECT_LE(item.rect.width(), cm(19) + 0.01);
                EXPECT_LE(item.rect.bottom(), page.size.height());
                EXPECT_FALSE(item.image.isNull());
            }
            if (item.name.startsWith(QLatin1String("PictureStamp"))) {
                ++stamps;
                // The usable width is 210 - 15 - 10 = 185 mm. A stamp gets at most a third of it,
                // about 61.7 mm, and half of that in height, about 30.8 mm.
                EXPECT_LE(item.rect.width(), mm(210 - 15 - 10) / 3 + 0.01);
                EXPECT_LE(item.rect.height(), mm(210 - 15 - 10) / 6 + 0.01);
                EXPECT_TRUE(item.hint.startsWith(QStringLiteral("Pieczątka: ")));
            }
        }
    // One page for the picture, two for the PDF and one for the meter's certificate.
    EXPECT_EQ(attachmentPictures, 4) << "a picture, two PDF pages and a certificate";
    EXPECT_GE(stamps, 1);

    // The contents list the end pages with the pages they start on.
    auto pageOfText = [&](const QString& text) {
        // Gives the first page whose rich text holds the words, counted from 1 as in the contents,
        // or 0 when there is none.
        for (size_t p = 0; p < pages.size(); ++p)
            for (const DisplayItem& item : pages[p].items)
                if (item.name == QLatin1String("Rich_PagePictures") && item.doc
                    && item.doc->toPlainText().contains(text))
                    return int(p) + 1;
        return 0;
    };
    const struct {
        const char* title;
        const char* details;
    } ends[]
        = { { "Schemat rozdzielnicy", "Opis dokumentu 11" }, { "Protokół producenta", "Opis dokumentu 12" } };
    for (const auto& [t, details] : ends) {
        const QString title = QString::fromUtf8(t);
        const int page = pageOfText(QLatin1String(details));
        EXPECT_GT(page, 1) << t;
        // Looks for the title, white space and exactly that page number; the word boundary keeps a
        // 4 from matching the start of 42.
        EXPECT_TRUE(
            QRegularExpression(QRegularExpression::escape(title) + QStringLiteral("\\s+%1\\b").arg(page))
                .match(text)
                .hasMatch())
            << t << "\n"
            << text.toStdString();
    }
    EXPECT_TRUE(
        QRegularExpression(QString::fromUtf8("Certyfikaty mierników\\s+\\d+")).match(text).hasMatch());
    EXPECT_TRUE(text.contains(QStringLiteral("Opis dokumentu -9")));

    // Page pictures are written only when this variable names a folder, so an ordinary run leaves
    // none behind.
    const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
    if (!out.isEmpty()) {
        PreviewModel model(std::make_shared<PreparedReport>(engine->prepared()));
        for (int p = 0; p < model.pageCount(); ++p)
            model.renderPage(p, 0.6).save(out + QStringLiteral("/documents_%1.png").arg(p + 1));
    }
}

TEST_P(Runner, ABatchPrintsMarksAndSummarisesOnce)
{
    // A is complete, B is made to fail by its path, and C comes after it to show that the batch
    // goes on past a failure.
    const int a = addProtocolA();
    const int b = addProtocolB();
    const int c = addProtocolC();
    BatchApp app(*module);
    PrintoutRunner runner(*module, settings);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QStringList jobs;
    // Every job to a file of its own; B's to a folder that is not there.
    auto beforeJob = [&](int id, const QString& job) {
        // Runs just before each job, so this list also shows which protocols got as far as being
        // printed.
        jobs << job;
        printer.setOutputFileName(
            id == b ? path(QStringLiteral("brak/b.pdf")) : path(QStringLiteral("job%1.pdf").arg(id)));
    };
    prompt.allowNotices(true); // B and C are incomplete
    // 9999 has no row. It counts in the progress maximum of 4 but gives neither a job, a failure
    // nor a mark.
    const auto result = runner.PrintBatch({ a, 9999, b, c }, printer, PrintOptions {}, app, beforeJob);
    EXPECT_FALSE(result.stopped);
    // The result lists job names, not ids, and holds only the jobs that went out.
    EXPECT_EQ(result.printed,
        QStringList({ QString::fromUtf8("VORLIX+ Protokół nr 12/2024"),
            QString::fromUtf8("VORLIX+ Protokół nr 14/2024") }));
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].contains(QStringLiteral("13/2024")));
    EXPECT_EQ(jobs.size(), 3) << "the absent protocol is skipped without a word";
    EXPECT_EQ(app.progress, QStringList({ "Drukowanie.../4" }));
    EXPECT_EQ(app.marked, QList<int>({ a, c }));
    EXPECT_EQ(printed(a), 1);
    // B was sent to the printer but not written, so its mark must stay off.
    EXPECT_EQ(printed(b), 0);
    EXPECT_EQ(printed(c), 1);
    EXPECT_TRUE(test::PdfText(path(QStringLiteral("job%1.pdf").arg(c)))
                    .contains(QStringLiteral("Obwód C przy korzeniu")));
    // One summary at the end, naming the one that failed.
    QStringList summaries;
    // Counts the lines of the log that carry the summary's text; one for each failure would make
    // this larger than 1.
    for (const QString& line : prompt.log())
        if (line.contains(QStringLiteral("Nie wszystkie protokoły")))
            summaries << line;
    EXPECT_EQ(summaries.size(), 1);
    EXPECT_TRUE(prompt.log().join('\n').contains(QStringLiteral("13/2024")));

    // Esc at the second step: only the first goes out.
    exec(QStringLiteral("UPDATE prot SET printed = 0"));
    app.marked.clear();
    // Steps with a value below 1 go on, so A is printed and the step for C returns false.
    app.escAt = 1;
    const auto stopped = runner.PrintBatch({ a, c }, printer, PrintOptions {}, app, beforeJob);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.printed.size(), 1);
    EXPECT_EQ(app.marked, QList<int>({ a }));
    EXPECT_EQ(printed(c), 0);
}

TEST_P(Runner, ABatchToOnePdfFileWritesAFilePerProtocolAndMarksOnlyWhatWasWritten)
{
    const int a = addProtocolA();
    const int b = addProtocolB();
    const int c = addProtocolC();
    BatchApp app(*module);
    PrintoutRunner runner(*module, settings);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The chosen name only points to the folder here; the files in it are named after the protocol
    // numbers.
    printer.setOutputFileName(path(QStringLiteral("wszystkie.pdf")));
    // One summary names the files and the folder and lists each incomplete protocol's notice.
    prompt.expectNotice(QStringLiteral("Zapisano pliki PDF: 3 w folderze ") + QDir::toNativeSeparators(m_dir.path()));
    // Without a callback before each job the batch sets the output names itself.
    const auto result = runner.PrintBatch({ a, b, c }, printer, PrintOptions {}, app);
    // The notices of B and C must be inside the one summary and not come up separately while the
    // batch runs.
    ASSERT_EQ(prompt.log().size(), 1) << prompt.log().join('|').toStdString();
    const QString summary = prompt.log().front();
    for (const char* line : { "Uwagi do Protokołu nr 13/2024:", "Uwagi do Protokołu nr 14/2024:" })
        EXPECT_TRUE(summary.contains(QString::fromUtf8(line))) << line << summary.toStdString();
    // A has nothing missing, so the summary has no section for it.
    EXPECT_FALSE(summary.contains(QStringLiteral("nr 12/2024:")));
    // The chosen file is never created, and the printer gets its name back afterwards, so the next
    // batch starts from the same choice.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("wszystkie.pdf"))));
    EXPECT_EQ(printer.outputFileName(), path(QStringLiteral("wszystkie.pdf")));
    // Each file holds its own protocol (C prints no number of its own on its pages).
    const struct {
        const char* number;
        const char* text;
    } files[] = { { "12/2024", "12/2024" }, { "13/2024", "13/2024" }, { "14/2024", "Obwód C przy korzeniu" } };
    for (const auto& f : files) {
        const QString file = path(ProtExport::FileNameOf(QLatin1String(f.number), QStringLiteral(".pdf")));
        EXPECT_TRUE(result.files.contains(file)) << f.number;
        EXPECT_TRUE(test::PdfText(file).contains(QString::fromUtf8(f.text))) << f.number;
    }
    EXPECT_EQ(app.marked, QList<int>({ a, b, c }));

    // A file that cannot be written: that protocol failed and stays unmarked.
    exec(QStringLiteral("UPDATE prot SET printed = 0"));
    // The list is emptied here and the column just above, so that the marks below belong to the
    // second run alone.
    app.marked.clear();
    const QString blocked = path(ProtExport::FileNameOf(QStringLiteral("13/2024"), QStringLiteral(".pdf")));
    // A folder now takes the place of B's file, so the file cannot be created under that name
    // whatever rights the test runs with.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The files of the first run are replaced after the question.
    for (const char* number : { "12/2024", "14/2024" })
        prompt.expectAsk(QDir::toNativeSeparators(
                             path(ProtExport::FileNameOf(QLatin1String(number), QStringLiteral(".pdf")))),
            Prompt::Yes);
    // Only A and C are asked about. B's failure turns the usual report of saved files into this
    // one.
    prompt.expectNotice(QStringLiteral("Nie wszystkie protokoły zostały wydrukowane bez błędów."));
    const auto second = runner.PrintBatch({ a, b, c }, printer, PrintOptions {}, app);
    // A and C were written again; B gives no file and no mark.
    EXPECT_EQ(second.files.size(), 2);
    EXPECT_EQ(app.marked, QList<int>({ a, c }));
    EXPECT_EQ(printed(b), 0);
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("13/2024"))) << prompt.log().last().toStdString();
}

TEST_P(Runner, ABatchReplacesAFileWrittenBeforeOnlyAfterTheQuestion)
{
    const int a = addProtocolA();
    const int b = addProtocolB();
    BatchApp app(*module);
    PrintoutRunner runner(*module, settings);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("wszystkie.pdf")));
    const QString earlier = path(ProtExport::FileNameOf(QStringLiteral("12/2024"), QStringLiteral(".pdf")));
    const QString other = path(ProtExport::FileNameOf(QStringLiteral("13/2024"), QStringLiteral(".pdf")));
    const QString question = QStringLiteral("Plik %1 już istnieje. Czy zastąpić go?");
    // Returns nothing, as ASSERT_TRUE needs in a function it may leave early. Such a failure ends
    // only this lambda, not the test.
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // An absent or unreadable file gives empty bytes, which can never equal the text planted
    // below.
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const struct {
        const char* name;
        int answer;
        QString written; // where protocol A's new file went
    } cases[] = {
        // No: the earlier file stays as it was, the new one takes the first free name.
        { "No", Prompt::No,
            path(ProtExport::FileNameOf(QStringLiteral("12/2024-3"), QStringLiteral(".pdf"))) },
        { "Yes", Prompt::Yes, earlier },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases start from an empty folder; a PDF left by the first would bring up questions
        // the second does not expect.
        for (const QString& f : QDir(m_dir.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files))
            ASSERT_TRUE(QFile::remove(path(f)));
        write(earlier, "wyeksportowany wcześniej");
        // "-2" is taken on the disk too.
        write(path(ProtExport::FileNameOf(QStringLiteral("12/2024-2"), QStringLiteral(".pdf"))), "też");
        // One question is expected, about the first name only. After No the batch passes over
        // "-2", which is on the disk as well, and takes "-3" without asking again.
        prompt.expectAsk(question.arg(QDir::toNativeSeparators(earlier)), c.answer);
        prompt.expectNotice(QStringLiteral("Zapisano pliki PDF: 2"));
        const auto result = runner.PrintBatch({ a, b }, printer, PrintOptions {}, app);
        EXPECT_TRUE(prompt.allConsumed());
        // Files are listed in the order of the ids, under the names really written and with the
        // platform's separators.
        EXPECT_EQ(result.files,
            QStringList({ QDir::toNativeSeparators(c.written), QDir::toNativeSeparators(other) }));
        EXPECT_TRUE(test::PdfText(c.written).contains(QStringLiteral("12/2024")));
        // Holds in both directions: No must keep the old bytes, and Yes must not.
        EXPECT_EQ(bytes(earlier) == "wyeksportowany wcześniej", c.answer == Prompt::No);
        EXPECT_TRUE(test::PdfText(other).contains(QStringLiteral("13/2024")));
    }
}

TEST_P(Runner, ExportWritesTheFormatOfTheExtensionAndReplacesOnlyWhenComplete)
{
    const int a = addProtocolA();
    settings.HeaderLineUser = QStringLiteral("Elektro-Test");
    // The line break here has to come out as ", " in the PDF's metadata below.
    settings.HeaderLine = QStringLiteral("ul. Prosta 1\r\n00-950 Warszawa");
    PrintoutRunner runner(*module, settings);
    // The leading bytes prove the format: "PK" begins a zip container, which an xlsx file is. The
    // old .xls extension is accepted, but the file is written as .xlsx.
    const struct {
        const char* name;
        const char* written;
        QByteArray magic;
    } cases[] = {
        { "p.pdf", "p.pdf", "%PDF" },
        { "p.xls", "p.xlsx", "PK" },
        { "p.xlsx", "p.xlsx", "PK" },
        { "p.rtf", "p.rtf", "{\\rtf" },
    };
    for (const auto& c : cases) {
        // Plants an older file under the name to be written, so the check of the first bytes also
        // proves that it was replaced.
        QFile old(path(QLatin1String(c.written)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stary plik");
        // Flushes the old text and frees the file before the export replaces it.
        old.close();
        QString error;
        EXPECT_TRUE(runner.Export(a, path(QLatin1String(c.name)), &error)) << c.name << error.toStdString();
        QFile f(path(QLatin1String(c.written)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(8).startsWith(c.magic)) << c.name;
    }
    // Reads title, author and keywords from the finished file, since none of them shows on its
    // pages.
    const QString meta
        = test::ProgramText(QStringLiteral("pdfinfo"), { QStringLiteral("-meta"), path(QStringLiteral("p.pdf")) });
    for (const char* t :
        { "Protokół z pomiarów elektrycznych nr 12/2024", "Elektro-Test, ul. Prosta 1, 00-950 Warszawa",
            "vorlix, pomiary elektryczne, Zakład Energetyczny Sp. z o.o., Budynek biurowy" })
        EXPECT_TRUE(meta.contains(QString::fromUtf8(t))) << t << "\n" << meta.toStdString();

    // A failed write keeps the file that was there.
    QString error;
    // The folder does not exist, so the write fails and has to say why.
    EXPECT_FALSE(runner.Export(a, path(QStringLiteral("brak/p.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
    // An extension with no writer behind it is refused.
    EXPECT_FALSE(runner.Export(a, path(QStringLiteral("p.doc")), &error));

    // A protocol that is not there writes nothing over the file of that name.
    QFile kept(path(QStringLiteral("p.rtf")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write("stary plik");
    kept.close();
    // Clears the message of the failed exports above, so that the id found below can only come
    // from this call.
    error.clear();
    EXPECT_FALSE(runner.Export(a + 1000, path(QStringLiteral("p.rtf")), &error));
    EXPECT_TRUE(error.contains(QString::number(a + 1000))) << error.toStdString();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("stary plik"));
    // Open() itself gives no form for an absent protocol, although the form's own open of the data
    // succeeds with empty datasets.
    EXPECT_EQ(runner.Open(a + 1000, &error), nullptr);
}

TEST_P(Runner, TheEditorsConditionsAreThePrintedOnes)
{
    // Two kinds with different demands, 4 and 6, together with the protocol's own conditions, so
    // that the text is put together from several sources.
    const int prot = addKindsProtocol(QStringLiteral("31"),
        { { 4, QStringLiteral("Obwód gniazd"), QStringLiteral("pozytywna"), { { "value1", 16 } } },
            { 6, QStringLiteral("Uziom"), QStringLiteral("pozytywna"), { { "value1", 10 } } } },
        { { "net_id", 4 }, { "wspwk", 0.8 }, { "voltage_uo", 230 },
            { "add_conditions", QStringLiteral("Pomieszczenia suche") } });
    PrintoutRunner runner(*module, settings);
    // Asked for before any printing, as an editor would do it.
    const QString conditions = runner.ConditionsText(prot);
    EXPECT_TRUE(conditions.startsWith(QStringLiteral("Układ sieci: TT\nNapięcie względem ziemi Uo = 230 [V]")))
        << conditions.toStdString();
    // The protocol's own conditions follow the generated lines.
    EXPECT_TRUE(conditions.endsWith(QStringLiteral("Pomieszczenia suche"))) << conditions.toStdString();
    QString error;
    // This protocol is incomplete, so the export raises its notice and has to find it announced.
    prompt.expectNotice(QStringLiteral("Uwagi do Protokołu"));
    ASSERT_TRUE(runner.Export(prot, path(QStringLiteral("c.pdf")), &error)) << error.toStdString();
    // The PDF text breaks and pads lines to fit the page. With every run of white space reduced to
    // one blank, a condition is found even where it wraps.
    const QString printed = test::PdfText(path(QStringLiteral("c.pdf"))).simplified();
    for (const QString& line : conditions.split(QLatin1Char('\n')))
        EXPECT_TRUE(printed.contains(line.simplified())) << line.toStdString();
}

TEST_P(Runner, PrintedMarkIsOneUpdateByIdAndARefusalIsReported)
{
    const int a = addProtocolA();
    const int c = addProtocolC();
    EXPECT_TRUE(module->MarkProtocolPrinted(a));
    EXPECT_TRUE(module->MarkProtocolPrinted(a)); // twice changes nothing more
    EXPECT_EQ(printed(a), 1);
    // The neighbour stays at 0, which shows that the update is limited to one id.
    EXPECT_EQ(printed(c), 0);
    // From here on any update of the table is aborted by the database, which stands for a refusal.
    exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON prot BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    EXPECT_FALSE(module->MarkProtocolPrinted(c));
    EXPECT_EQ(printed(c), 0);
}

// The trigger above uses SQLite's RAISE, so another dialect added here would need its own way to
// refuse the update.
INSTANTIATE_TEST_SUITE_P(File, Runner, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
