#include "printouttestsupport.h"

#include "fakeoffice.h"

#include "printout/pdfdocform.h"
#include "printout/reporttemplate.h"
#include "reportengine/documentpages.h"
#include "reportengine/engine.h"
#include "reportengine/report.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

class Documents : public test::PrintoutTest
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // A picture file of the size, one colour.
    QString picture(const QString& name, int w = 40, int h = 20, QColor color = Qt::blue)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }
    // A protocol with nothing but its number.
    int bareProtocol()
    {
        return insert(QStringLiteral("prot"), { { "number_text", "7" }, { "printformat", 0 } });
    }
    void document(int prot, int place, const QString& title, const QString& link, int sort, int noprint = 0)
    {
        insert(QStringLiteral("documents"),
            { { "prot_id", prot }, { "type_id", place }, { "description", title }, { "link", link },
                { "details", "{\\rtf1 " + title + "}" }, { "noprint", noprint }, { "sort", sort } });
    }
    // "title|file name|noprint_toc|noprint_title" of every row.
    static QStringList rows(MemoryDataset& list)
    {
        QStringList out;
        for (list.first(); !list.eof(); list.next()) {
            auto v = [&list](const char* f) { return list.value(QLatin1String(f))->toString(); };
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(
                           v("title"), QFileInfo(v("link")).fileName(), v("noprint_toc"), v("noprint_title"));
        }
        list.first();
        return out;
    }
};

TEST_P(Documents, LinksGiveOneRowPerPictureAndOnlyTheFirstIsListed)
{
    const int prot = bareProtocol();
    const QString a = picture(QStringLiteral("a b.png")), b = picture(QStringLiteral("b.jpg"));
    document(prot, 1, QStringLiteral("Bez pliku"), QString(), 1);
    document(prot, 1, QStringLiteral("Dwa rysunki"), a + ";" + b, 2);
    document(prot, 1, QStringLiteral("Średnik na końcu"), a + ";", 3);
    document(prot, 1, QStringLiteral("Niewymieniony"), QString(), 4, 1);
    document(prot, -1, QStringLiteral("Strona tytułowa"), b, 1);
    document(prot, 5, QStringLiteral("Pod tabelą"), QString(), 1);
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    form->FillDocumentRows(form->prot_view_attachments, prot, 1);
    EXPECT_EQ(rows(form->prot_view_attachments),
        QStringList({ "Bez pliku||0|0", "Dwa rysunki|a b.png|0|0", "Dwa rysunki|b.jpg|1|1",
            QString::fromUtf8("Średnik na końcu|a b.png|0|0"), QString::fromUtf8("Średnik na końcu||1|1"),
            "Niewymieniony||1|0" }));
    // Sort runs from 0; the rich text repeats on every page of a document.
    auto& list = form->prot_view_attachments;
    list.first();
    list.next();
    list.next();
    EXPECT_EQ(list.value(QStringLiteral("sort"))->toInt(), 2);
    EXPECT_TRUE(list.value(QStringLiteral("details"))->toString().contains(QStringLiteral("Dwa rysunki")));
    EXPECT_EQ(form->EndDocumentsToc, QString::fromUtf8("Bez pliku\nDwa rysunki\nŚrednik na końcu"));

    // The title page reads its own place and leaves the contents text alone.
    form->EndDocumentsToc = QStringLiteral("bez zmian");
    form->FillDocumentRows(form->prot_view_docs_first, prot, -1);
    EXPECT_EQ(
        rows(form->prot_view_docs_first), QStringList({ QString::fromUtf8("Strona tytułowa|b.jpg|0|0") }));
    EXPECT_EQ(form->EndDocumentsToc, QStringLiteral("bez zmian"));
    EXPECT_TRUE(form->RunErrors.isEmpty()) << form->RunErrors.join('\n').toStdString();
}

TEST_P(Documents, CertificatesOfMetersAndPerformersGiveOneContentsLineEach)
{
    const int prot = bareProtocol();
    const QString c1 = picture(QStringLiteral("c1.png")), c2 = picture(QStringLiteral("c2.png")),
                  c3 = picture(QStringLiteral("c3.png")), u1 = picture(QStringLiteral("u1.png"));
    const QString gone = path(QStringLiteral("brak.pdf"));
    auto meter = [&](const QString& legDoc, const QVariant& legPrint) {
        const int m = insert(QStringLiteral("meters"), { { "description", "M" }, { "leg_doc", legDoc } });
        insert(
            QStringLiteral("p_meters"), { { "p_id", prot }, { "meter_id", m }, { "p_leg_print", legPrint } });
    };
    meter(c1, 0);
    meter(gone + ";" + c2 + ";" + c3, 0); // the missing PDF: a notice in its place
    meter(picture(QStringLiteral("x.png")), 1); // not printed with this protocol
    meter(picture(QStringLiteral("y.png")), QVariant()); // an empty mark is no "yes"
    const int u = insert(QStringLiteral("users"), { { "lastname", "K" }, { "leg_doc", u1 } });
    insert(QStringLiteral("p_users"), { { "p_id", prot }, { "user_id", u }, { "p_leg_print", 0 } });
    document(prot, 1, QStringLiteral("Schemat"), QString(), 1);

    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    form->FillDocumentRows(form->prot_view_attachments, prot, 1);
    const QString meters = QString::fromUtf8("Certyfikaty mierników");
    const QString users = QString::fromUtf8("Świadectwa wykonawców");
    EXPECT_EQ(rows(form->prot_view_attachments),
        QStringList({ "Schemat||0|0", meters + "|c1.png|0|1", meters + "|tmp2.jpeg|1|1",
            meters + "|c2.png|1|1", meters + "|c3.png|1|1", users + "|u1.png|0|1" }));
    EXPECT_EQ(form->EndDocumentsToc, "Schemat\n" + meters + "\n" + users);
    EXPECT_EQ(form->RunErrors, QStringList({ "Brak pliku: " + gone }));
}

TEST(DocumentTexts, StripSymbolPrefixCutsAtTheFirstSeparatorOnly)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "SWZ - Impedancja pętli zwarcia", "Impedancja pętli zwarcia" },
        { "A - B - C", "B - C" },
        { "Bez separatora", "Bez separatora" },
        { "A-B", "A-B" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFastForm::StripSymbolPrefix(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// A PDF of three A4 pages, the second landscape; each page has a black
// square in its top left corner.
QString threePagePdf(const QString& file)
{
    QPdfWriter writer(file);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            writer.setPageOrientation(i == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
            writer.newPage();
        }
        p.fillRect(QRect(0, 0, 100, 100), Qt::black);
        p.drawText(QPoint(200, 200), QStringLiteral("Strona %1").arg(i + 1));
    }
    p.end();
    return file;
}

TEST_P(Documents, PdfPagesBecomeJpegsInPageOrderTheLandscapeOneAsItIs)
{
    const QString pdf = threePagePdf(path(QStringLiteral("załącznik.pdf")));
    QString folder;
    QStringList files;
    {
        auto form = makeForm();
        form->ResolveAttachmentFiles(pdf, files);
        ASSERT_EQ(files.size(), 3);
        folder = form->TempFolder();
        const QString base = QFileInfo(files[0]).fileName().chopped(QStringLiteral("_1.jpeg").size());
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(QFileInfo(files[n - 1]).fileName(), base + QStringLiteral("_%1.jpeg").arg(n));
        EXPECT_EQ(form->TempFiles, files);
        for (int n = 0; n < 3; ++n) {
            const QImage image(files[n]);
            ASSERT_FALSE(image.isNull()) << files[n].toStdString();
            // A4 at 150 dpi, the landscape page landscape: it prints on a landscape sheet.
            const QSize a4 = n == 1 ? QSize(1754, 1240) : QSize(1240, 1754);
            EXPECT_NEAR(image.width(), a4.width(), 2);
            EXPECT_NEAR(image.height(), a4.height(), 2);
            // Never turned: the square stays top left.
            EXPECT_LT(qGray(image.pixel(20, 20)), 60) << n;
        }
        // A second attachment of the same form gets names of its own.
        QStringList again;
        form->ResolveAttachmentFiles(pdf, again);
        ASSERT_EQ(again.size(), 3);
        EXPECT_NE(again[0], files[0]);
    }
    for (const QString& f : files)
        EXPECT_FALSE(QFileInfo::exists(f));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_P(Documents, ALandscapeAttachmentPagePrintsOnALandscapeSheet)
{
    const int prot = bareProtocol();
    document(prot, 1, QStringLiteral("Schemat"), threePagePdf(path(QStringLiteral("schemat.pdf"))), 1);
    document(prot, 1, QStringLiteral("Zdjęcie"), picture(QStringLiteral("zdjecie.png"), 900, 400), 2);
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    const std::unique_ptr<Engine> engine = form->PrepareReport();
    // The sheets of the pictures page, in order: the three PDF pages, then the
    // photograph, landscape itself but no document page, on a portrait sheet.
    std::vector<bool> landscape;
    for (const PreparedPage& page : engine->prepared().pages)
        if (const DisplayItem* pic = page.find(QStringLiteral("Picture_PagePictures"))) {
            landscape.push_back(page.size.width() > page.size.height());
            if (landscape.back()) {
                // Upright, the page's aspect kept, on the sheet above its footer.
                EXPECT_NEAR(pic->rect.width() / pic->rect.height(), 297.0 / 210, 0.01);
                EXPECT_LT(pic->rect.right(), page.size.width());
                EXPECT_LT(pic->rect.bottom(), page.size.height() - mm(10));
                const DisplayItem* number = page.find(QStringLiteral("PageNumberMemo_PagePictures"));
                ASSERT_NE(number, nullptr);
                EXPECT_GT(number->rect.right(), mm(250));
            }
        }
    EXPECT_EQ(landscape, std::vector<bool>({ false, true, false, false }));
    const QString out = path(QStringLiteral("wydruk.pdf"));
    ASSERT_TRUE(engine->exportPdf(out));
    if (qEnvironmentVariableIsSet("VORLIX_KEEP_PDF"))
        QFile::copy(out, qEnvironmentVariable("VORLIX_KEEP_PDF"));
    int landscapeSheets = 0;
    for (const QImage& page : loadDocumentPages(out, 10).pages)
        landscapeSheets += page.width() > page.height() ? 1 : 0;
    EXPECT_EQ(landscapeSheets, 1);
    // Each PDF page's picture is in the printout byte for byte as its file
    // has it, and once.
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray printed = written.readAll();
    int pages = 0;
    for (const QString& file : std::as_const(form->TempFiles)) {
        QFile page(file);
        if (!file.endsWith(QLatin1String(".jpeg")) || !page.open(QIODevice::ReadOnly))
            continue;
        ++pages;
        EXPECT_EQ(printed.count(page.readAll()), 1) << file.toStdString();
    }
    EXPECT_EQ(pages, 3);
}

TEST_P(Documents, UnreadableAttachmentsPrintANoticeInTheirPlace)
{
    QFile broken(path(QStringLiteral("zepsuty.pdf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("%PDF-1.4 to nie jest plik PDF");
    broken.close();
    const QString drawing = path(QStringLiteral("rysunek.pdr"));
    auto form = makeForm();
    QStringList files;
    form->ResolveAttachmentFiles(broken.fileName() + ";" + drawing, files);
    ASSERT_EQ(files.size(), 2);
    for (const QString& f : files) {
        // The yellow notice strip across the page, as high as its text needs.
        const QImage notice(f);
        EXPECT_EQ(notice.width(), 800) << f.toStdString();
        EXPECT_GE(notice.height(), 60) << f.toStdString();
        EXPECT_GT(qRed(notice.pixel(790, 20)), 200);
        EXPECT_LT(qBlue(notice.pixel(790, 20)), 200);
    }
    // The summary names both, each with why.
    ASSERT_EQ(form->RunErrors.size(), 2);
    EXPECT_EQ(form->RunErrors[0],
        QStringLiteral(
            "Dokument PDF %1 nie został wydrukowany: plik jest uszkodzony albo nie jest dokumentem PDF.")
            .arg(broken.fileName()));
    EXPECT_EQ(form->RunErrors[1],
        QStringLiteral("Rysunek CAD %1 nie został wydrukowany: nie znaleziono pliku.").arg(drawing));
}

TEST_P(Documents, AWordDocumentPrintsItsPagesOrANoticeThatSaysWhy)
{
    const QString doc = path(QStringLiteral("umowa.doc"));
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dokument Worda");
    f.close();
    const QString answer = path(QStringLiteral("umowa-z-biura.pdf"));
    test::WriteTextPdf(answer, QStringLiteral("Umowa"));
    {
        test::OfficeOnPath office(test::OfficeOnPath::Kind::Missing);
        auto form = makeForm();
        QStringList files;
        form->ResolveAttachmentFiles(doc, files);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(QImage(files[0]).width(), 800) << "the notice in its place";
        ASSERT_EQ(form->RunErrors.size(), 1);
        EXPECT_TRUE(form->RunErrors[0].contains(QStringLiteral("nie znaleziono programu LibreOffice")))
            << form->RunErrors[0].toStdString();
        EXPECT_TRUE(form->RunErrors[0].contains(QStringLiteral("umowa.doc")));
    }
    // Once LibreOffice is there, the document is converted: nothing was kept of the missing program.
    test::OfficeOnPath office(test::OfficeOnPath::Kind::Copies, answer);
    for (int printout = 0; printout < 2; ++printout) {
        // The office program's PDF prints as a PDF attachment does: a page picture.
        auto form = makeForm();
        QStringList files;
        form->ResolveAttachmentFiles(doc, files);
        ASSERT_EQ(files.size(), 1);
        const QImage page(files[0]);
        EXPECT_NEAR(page.width(), 1240, 2) << "an A4 page at 150 dpi, not a notice";
        EXPECT_TRUE(form->RunErrors.isEmpty()) << form->RunErrors.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(office.runs(), 1) << "the second printout takes the first one's PDF";
}

TEST_P(Documents, PicturesKeepTheirAspectWithinTheBounds)
{
    const QString wide = picture(QStringLiteral("wide.png"), 1000, 500);
    const QString caps = picture(QStringLiteral("CAPS.JPG"), 1000, 500);
    const struct {
        QString file;
        double maxW, maxH;
        bool loaded;
        double w, h;
    } cases[] = {
        { wide, 718, 300, true, 600, 300 }, // height cut, width follows
        { wide, 500, 400, true, 500, 250 }, // width cut, height follows
        { caps, 718, 1000, true, 718, 359 }, // capitals accepted
        { path(QStringLiteral("brak.png")), 718, 1000, true, 718, 53.85 }, // the notice strip, 800 x 60
        { path(QStringLiteral("plan.tif")), 718, 1000, false, 100, 30 },
        { path(QStringLiteral("plan.pdf")), 718, 1000, false, 100, 30 },
    };
    for (const auto& c : cases) {
        PictureView view;
        view.width = c.loaded ? 718 : 100;
        view.height = 30;
        EXPECT_EQ(TFastForm::LoadAttachmentPicture(view, c.file, c.maxW, c.maxH), c.loaded)
            << c.file.toStdString();
        EXPECT_DOUBLE_EQ(view.width, c.w) << c.file.toStdString();
        EXPECT_DOUBLE_EQ(view.height, c.h) << c.file.toStdString();
        EXPECT_EQ(view.hint.isEmpty(), !c.loaded);
        if (c.loaded) {
            EXPECT_EQ(view.hint, QStringLiteral("Rysunek wczytany z pliku: ") + c.file);
        }
    }
    // A file that is not a picture of its kind is an error, the view untouched.
    QFile fake(path(QStringLiteral("fake.png")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("tekst");
    fake.close();
    PictureView view;
    view.width = 50;
    EXPECT_THROW(TFastForm::LoadAttachmentPicture(view, fake.fileName(), 718, 300), std::runtime_error);
    EXPECT_EQ(view.width, 50);
    EXPECT_TRUE(view.image.isNull());
}

TEST_P(Documents, CompletenessListsWhatIsMissingAndSetsTheZoom)
{
    const int bare = bareProtocol();
    const int a = addProtocolA();
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(bare));
    const QString notice = QStringLiteral("Uwagi do Protokołu nr ") + form->ProtocolNumber()
        + QString::fromUtf8(":\n - nie podano przyrządów pomiarowych\n"
                            " - nie podano terminu następnych pomiarów\n - nie podano wykonawców pomiaru");
    prompt.expectNotice(notice);
    EXPECT_EQ(form->CheckCompleteness(false), notice);
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(form->CheckCompleteness(true), notice); // quiet: nothing shown

    ASSERT_TRUE(form->OpenReportData(a));
    const struct {
        int setting;
        ZoomMode mode;
        std::optional<double> zoom;
    } cases[] = {
        { 0, ZoomMode::Fixed, 0.25 }, { 3, ZoomMode::Fixed, 1.0 }, { 5, ZoomMode::Fixed, 2.0 },
        { 6, ZoomMode::PageWidth, std::nullopt }, { 7, ZoomMode::WholePage, std::nullopt },
        { 9, ZoomMode::Fixed, std::nullopt }, // the template's 50 %
    };
    for (const auto& c : cases) {
        settings.PreviewZoomMode = c.setting;
        form->CheckCompleteness(false); // A lacks nothing: no notice
        EXPECT_EQ(form->PreviewZoom.mode, c.mode) << c.setting;
        EXPECT_EQ(form->PreviewZoom.zoom, c.zoom) << c.setting;
    }
}

INSTANTIATE_TEST_SUITE_P(File, Documents, ::testing::Values(Dialect::File), test::DialectName);

} // namespace

TEST(DocumentTemplate, TheTextDocumentEndsWithoutABar)
{
    // A filled footer band printed as a red bar under every text document.
    const std::unique_ptr<vorlix::report::Report> report = vorlix::printout::BuildReportTemplate();
    const auto* footer = report->find<vorlix::report::Band>(QStringLiteral("DOCFooter"));
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->fill.isValid());
}
