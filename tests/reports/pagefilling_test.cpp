// The filling of the template's objects before they print: header memo,
// RCD units, kind captions, the user's own foots, the kind list of a general
// protocol and the test standards, insulation values, and the picture rule
// of the attachments.

#include "printouttestsupport.h"

#include "fakeoffice.h"

#include "printout/reportscript.h"
#include "reportengine/documentpages.h"
#include "reportengine/engine.h"
#include "reports/datareport.h"
#include "reports/pagefilling.h"
#include "reports/reportsform.h"
#include "shell/settings.h"
#include "shell/tableslots.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vorlix;
using namespace vorlix::reports;

namespace
{

// Checks what goes into the report template's objects, from the plain text and size rules up to
// whole attachment pages. The PageFilling tests call the filling functions directly with hand-made
// settings and need no database. The PageFillingData tests store a protocol, open it through
// TDataReport and ask for the texts derived from it. The Attachments test goes all the way: it
// writes real files, links them to a protocol, prepares the report and inspects both the prepared
// pages and the exported PDF. Tests on stored data must change the database before OpenReportData,
// as the texts are taken from the opened report.
TEST(PageFilling, HeaderMemo)
{
    struct Case {
        const char* user;
        const char* line;
        bool customer;
        const char* expected;
    };
    // The parts are joined with CR LF. An empty user line leaves no break in front of the header
    // line, but an empty header line under a filled user line stays as a blank line once the
    // customer follows: "Firma", "" and the customer give "Firma", a blank line, "Klient",
    // "Obiekt". With both lines empty the customer part comes first, with no blank line above it.
    const Case cases[] = {
        { "Firma", "ul. Polna 1", false, "Firma\r\nul. Polna 1" },
        { "", "ul. Polna 1", false, "ul. Polna 1" },
        { "", "", true, "Klient\r\nObiekt" },
        { "Firma", "", true, "Firma\r\n\r\nKlient\r\nObiekt" },
    };
    TSettings s;
    // One settings object serves all the cases, so each round sets all three fields; a field left
    // out would carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        s.HeaderLineUser = QString::fromUtf8(c.user);
        s.HeaderLine = QString::fromUtf8(c.line);
        s.CustomerMemoHeaderPrint = c.customer;
        EXPECT_EQ(HeaderMemoText(s, QStringLiteral("Klient"), QStringLiteral("Obiekt")),
            QString::fromUtf8(c.expected));
    }
}

TEST(PageFilling, RcdUnitsCaptionsAndFoots)
{
    TSettings s;
    // The Id and td rows give the two settings different values, so reading the wrong one would
    // show: id 0 with td -3 must give "[A]" for the Id memo. For the current both -3 and -6 end as
    // "[mA]"; for the time 0 is "[s]" and -3 is "[ms]".
    const struct {
        int id, td;
        const char* memo;
        const char* expected;
    } units[] = {
        { -3, -3, "RCDUnitsIdnMemo", "[mA]" },
        { 0, -3, "RCDUnitsIdMemo", "[A]" },
        { -6, 0, "RCDUnitsIdMemo", "[mA]" },
        { -3, 0, "RCDUnitstdMemo", "[s]" },
        { -3, -3, "RCDUnitstdMemo", "[ms]" },
    };
    for (const auto& c : units) {
        s.RCDIdUnit = c.id;
        s.RCDtdUnit = c.td;
        EXPECT_EQ(RcdUnitText(QLatin1String(c.memo), s), QString::fromUtf8(c.expected)) << c.memo;
    }
    // Memo names are matched case-sensitively. A name that does not match gives no value at all,
    // which differs from giving an empty text.
    EXPECT_FALSE(RcdUnitText(QStringLiteral("rcdunitsidmemo"), s));

    // The kind number comes from the memo's exact name. 0 means "not a kind caption", as the last
    // of these four lines shows with a name that differs only in the case of its first letters.
    EXPECT_EQ(KindOfCaptionMemo(QStringLiteral("INSPMeasLabelMemo")), 15);
    EXPECT_EQ(KindOfCaptionMemo(QStringLiteral("RIITNCMeasLabelMemo")), 2);
    EXPECT_EQ(KindOfCaptionMemo(QStringLiteral("TRRIMeasLabelMemo")), 36);
    EXPECT_EQ(KindOfCaptionMemo(QStringLiteral("inspMeasLabelMemo")), 0);

    // The foot object SSWFooterRich takes its text from the slot SWZ; the two names differ, so the
    // pairing cannot be read off the object's name. The steps below change one condition at a
    // time: the user's foot counts only when its flag is on and its stream is not empty.
    const size_t swz = size_t(slotIndex(TableSlot::SWZ));
    s.TableFoots[swz] = QByteArray("{\\rtf1 moja stopka}");
    s.TableFootCustom[swz] = false;
    EXPECT_FALSE(CustomTableFoot(QStringLiteral("SSWFooterRich"), s)) << "the flag is off";
    s.TableFootCustom[swz] = true;
    EXPECT_EQ(CustomTableFoot(QStringLiteral("SSWFooterRich"), s), s.TableFoots[swz]);
    s.TableFoots[swz].clear();
    EXPECT_FALSE(CustomTableFoot(QStringLiteral("SSWFooterRich"), s))
        << "an empty stream keeps the template's";
    EXPECT_FALSE(CustomTableFoot(QStringLiteral("WYLFooterRich"), s)) << "no rule for this foot";
}

TEST(PageFilling, EndDocumentsAreListedButNotTheHiddenOnes)
{
    // The second value is the document's hiding flag. Null and 0 both count as "listed"; only the
    // entry with 1 drops out. The expected text starts with a line break, because each entry
    // brings its own break in front, so it can follow a heading directly.
    const std::vector<std::pair<QString, QVariant>> docs {
        { QStringLiteral("Schemat"), QVariant() },
        { QStringLiteral("Notatka"), 1 },
        { QStringLiteral("Zdjęcie"), 0 },
    };
    EXPECT_EQ(EndDocumentLines(docs), QStringLiteral("\n    - Schemat\n    - Zdjęcie"));
}

TEST(PageFilling, InsulationValues)
{
    // The locale is fixed because the expected texts use a decimal comma: 1234 becomes "1,2",
    // whatever the machine's own locale is.
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    // A value over a non-zero max prints the max, not the reading: 2500 with max 1000 gives ">1
    // GΩ". A max of 0 sets no limit, so 600 stays plain with it but turns into ">500" with max
    // 500. With unit 0 the change to GΩ depends on the size (999 stays, 1234 becomes 1,2), while
    // unit 2 converts even 60, to 0,06. The negative values are markers and not readings: -4 gives
    // the infinity sign although a max is set, -1 gives "<!>".
    const struct {
        double value, max;
        int unit;
        const char* expected; // null: the plain value stays
    } cases[] = {
        { 2500, 1000, 0, ">1 GΩ" },
        { 1234, 0, 2, "1,2 GΩ" },
        { 1234, 0, 0, "1,2 GΩ" },
        { 60, 0, 2, "0,06 GΩ" },
        { 600, 500, 1, ">500" },
        { 600, 0, 1, nullptr },
        { 999, 0, 0, nullptr },
        { -4, 1000, 0, "∞" },
        { -1, 0, 2, "<!>" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString t = printout::InsulationValueText(c.value, c.max, c.unit, pl);
        // A null string means "print the number as it is". The test asks isNull and not isEmpty,
        // since an empty but non-null string would be a different answer.
        if (c.expected)
            EXPECT_EQ(t, QString::fromUtf8(c.expected));
        else
            EXPECT_TRUE(t.isNull()) << t.toStdString();
    }
}

TEST(PageFilling, PicturesFitOverFiveHundredPixelsOrAsStamps)
{
    // The limit is exclusive: 500 still keeps its own size and 501 is fitted. The second argument
    // marks a stamp, which is fitted however small it is.
    EXPECT_FALSE(PictureIsFitted(400, false));
    EXPECT_FALSE(PictureIsFitted(500, false));
    EXPECT_TRUE(PictureIsFitted(501, false));
    EXPECT_TRUE(PictureIsFitted(100, true));
    // 1000 x 500 in an object 718 wide, at most 718 x 300: 718 x 359, cut to 600 x 300.
    EXPECT_EQ(report::fitPictureSize(QSize(1000, 500), 718, 718, 300), QSizeF(600, 300));
    // A stamp three times as wide as high in a third of 700: 233.3 x 77.8.
    const QSizeF stamp = report::fitPictureSize(QSize(300, 100), 400, 700.0 / 3, 700.0 / 6);
    // Here the width is the limit: the object's 400 is cut to 700/3 = 233.3, and the height
    // follows the 3:1 shape as 233.3/3 = 77.8, well under the allowed 116.7. The thirds are not
    // exact in floating point, hence the tolerance.
    EXPECT_NEAR(stamp.width(), 700.0 / 3, 0.01);
    EXPECT_NEAR(stamp.height(), 700.0 / 9, 0.01);
    // An empty picture has no proportions to scale by, so a fixed 10 x 10 comes back.
    EXPECT_EQ(report::fitPictureSize(QSize(0, 0), 400, 700, 700), QSizeF(10, 10));
}

// A suite of its own, because these tests need the database fixture while the PageFilling tests
// above run without one.
class PageFillingData : public test::PrintoutTest
{
};

TEST_P(PageFillingData, KindListOfAGeneralProtocol)
{
    // kind_id 1 makes the protocol a general one. The three rows lead to four list lines, because
    // with net_id 5 the insulation kind 2 is listed twice, once for TNC and once for IT; with the
    // bold heading that makes the five lines checked below.
    const int prot = addKindsProtocol(QStringLiteral("77"),
        { { 15, QStringLiteral("Tablica"), QStringLiteral("pozytywna"), {} },
            { 5, QStringLiteral("RCD"), QStringLiteral("pozytywna"), { { "value1", 30 } } },
            { 2, QStringLiteral("Obwód"), QStringLiteral("pozytywna"), { { "value1", 500 } } } },
        { { "kind_id", 1 }, { "net_id", 5 } });
    TDataReport data(*module, settings);
    // The kinds to print are passed as number strings, "0" to "37", 38 in all. This is the list
    // the print dialog gives when all tables are chosen.
    QStringList all;
    for (int k = 0; k <= 37; ++k)
        all << QString::number(k);
    ASSERT_TRUE(data.OpenReportData(prot, all));
    // Starts as false, so the true expected below can only have been set by ProtKindText.
    bool general = false;
    const auto text = ProtKindText(data, settings, &general);
    ASSERT_TRUE(text);
    EXPECT_TRUE(general);
    const QStringList lines = text->split(QLatin1Char('\n'));
    // Stops the test on a wrong count, since the indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(lines.size(), 5) << text->toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("<B>")) && lines[0].endsWith(QStringLiteral("</B>")));
    // The lines come in the order the kinds were added, 15, 5, 2, and not by kind number.
    EXPECT_EQ(lines[1], QStringLiteral("    - Oględziny instalacji elektrycznej"));
    EXPECT_EQ(lines[2], QStringLiteral("    - Badanie wyłączników różnicowoprądowych"));
    EXPECT_EQ(lines[3],
        QStringLiteral("    - Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNC"));
    EXPECT_EQ(lines[4],
        QStringLiteral("    - Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej IT"));
    EXPECT_EQ(KindTableTitle(2, data, settings), settings.TableTitles[size_t(slotIndex(TableSlot::RIIT))]);
}

TEST_P(PageFillingData, TestStandardsOfTheObject)
{
    // The object's test standard names the PAT line of the kind list, the
    // front page of a protocol that is not general, and the PAT caption.
    struct Case {
        const char* standard;
        int objectType;
        const char* kindLine; // null: the kind's own description
        const char* front; // null: no text
        const char* caption; // null: the settings' title
    };
    // Each standard changes three texts, and they are worded apart: for medical devices the list
    // line reads "Badania" and the front page "Badanie". Type 0 switches the rule off even for a
    // known standard, and an unknown standard has no effect with a type set; both then fall back
    // to the defaults.
    const Case cases[] = {
        { "PN-EN 60974-4", 1, "Badanie sprzętu do spawania łukowego", "Badanie sprzętu do spawania łukowego",
            "Wyniki z badania sprzętu do spawania łukowego" },
        { "VDE 0751-1", 1, "Badania urządzeń medycznych", "Badanie urządzeń medycznych",
            "Wyniki z badania urządzeń medycznych" },
        { "VDE 0701-0702", 2, "Badania urządzeń przenośnych", "Badanie urządzeń przenośnych",
            "Wyniki z badania urządzeń przenośnych" },
        { "VDE 0701-0702", 0, nullptr, nullptr, nullptr }, // an object without a type
        { "PN-HD 60364", 1, nullptr, nullptr, nullptr }, // not one of the three
    };
    QStringList all;
    for (int k = 0; k <= 37; ++k)
        all << QString::number(k);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.standard) + " type " + std::to_string(c.objectType));
        QSqlQuery q(db);
        // Without a WHERE every object in the table gets the standard and the type, so the test
        // need not know which object its protocols belong to. It runs before the report is opened,
        // which reads the changed row.
        q.prepare(QStringLiteral("UPDATE objects SET test_stadard = ?, type = ?"));
        q.addBindValue(QString::fromUtf8(c.standard));
        q.addBindValue(c.objectType);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // Every case adds a general protocol and then one that is not. The numbers S1 and S0
        // repeat from case to case, so each protocol is opened by the id that adding it returned.
        for (const int general : { 1, 0 }) {
            const int prot = addKindsProtocol(QStringLiteral("S%1").arg(general),
                { { 22, QStringLiteral("Czajnik"), QStringLiteral("pozytywna"), {} } },
                { { "kind_id", general } });
            TDataReport data(*module, settings);
            ASSERT_TRUE(data.OpenReportData(prot, all));
            const auto text = ProtKindText(data, settings);
            if (general) {
                ASSERT_TRUE(text);
                // Drops the heading and keeps everything after it, not just the second line; a
                // surplus entry in the list would therefore make the comparison fail.
                const QString line = text->section(QLatin1Char('\n'), 1);
                EXPECT_EQ(line,
                    QStringLiteral("    - ")
                        + (c.kindLine ? QString::fromUtf8(c.kindLine)
                                      : module->GetKindDescription(22, settings.KindDescriptionOfKind(22))));
            } else if (c.front) {
                // Compares whole optionals, so a missing text is reported as a failed check
                // instead of being dereferenced.
                EXPECT_EQ(text, std::optional<QString>(QString::fromUtf8(c.front)));
            } else {
                // No value at all, not an empty text, is expected when the standard has nothing to
                // say about the front page.
                EXPECT_FALSE(text);
            }
            // Checked in both rounds: the table's title depends on the standard and the object's
            // type, not on whether the protocol is general.
            EXPECT_EQ(KindTableTitle(22, data, settings),
                c.caption ? QString::fromUtf8(c.caption) : settings.TableTitleOfKind(22));
        }
    }
}

// A TEST_P suite runs nothing until it is instantiated, which this line does.
VORLIX_ON_BOTH_DIALECTS(PageFillingData);

} // namespace

namespace
{

// Writes attachment files into a temporary folder and links them to a protocol by full path. The
// files must stay in place until the report is prepared, so the folder belongs to the fixture and
// not to a helper.
class Attachments : public test::PrintoutTest
{
protected:
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The image format follows from the name's extension, so the name must carry one. Returns the
    // full path, ready to be stored as a link.
    QString picture(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(file(name)));
        return file(name);
    }
    // The sort value fixes the place among the attachments, and the checks on the pages rely on
    // it. noprint is 0, so nothing added here is held back from printing.
    void document(int prot, const QString& title, const QString& link, int sort)
    {
        insert(QStringLiteral("documents"),
            { { "prot_id", prot }, { "type_id", 1 }, { "description", title }, { "link", link },
                { "details", QString() }, { "noprint", 0 }, { "sort", sort } });
    }
    // The printed items of an object, in page order.
    static std::vector<const report::DisplayItem*> items(const report::PreparedReport& rep, const char* name)
    {
        std::vector<const report::DisplayItem*> out;
        for (const auto& page : rep.pages)
            for (const report::DisplayItem& i : page.items)
                if (i.name == QLatin1String(name))
                    out.push_back(&i);
        return out;
    }
    QTemporaryDir m_dir;
};

TEST_P(Attachments, PicturesTextsDocumentsAndNotices)
{
    const int prot = addKindsProtocol(QStringLiteral("109"), {});
    // The widths lie on both sides of the 500 pixel limit: 400 keeps its own size, 1000 is fitted.
    const QString small = picture(QStringLiteral("mały.png"), 400, 100);
    const QString large = picture(QStringLiteral("duży.png"), 1000, 500);
    const QString missing = m_dir.filePath(QStringLiteral("nie ma/brak.png"));
    // The upper-case extension is deliberate input: the file must still be taken for a rich text,
    // as the Rtf_PagePictures check further down shows.
    QFile rtf(file(QStringLiteral("opis.RTF")));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1\\ansi Tekst z pliku RTF\\par}");
    // Flushes the text to disk; the report opens the file by its path while this object is still
    // in scope.
    rtf.close();
    {
        // A portrait page, then a landscape one.
        QPdfWriter pdf(file(QStringLiteral("skan.pdf")));
        // The PDF is complete only when painting ends. Leaving the block destroys the painter
        // first and the writer after it, so the file is finished before the report reads it.
        QPainter p(&pdf);
        p.drawText(100, 100, QStringLiteral("Skan"));
        // Takes effect with the next page, so it has to come before newPage; the first page stays
        // upright.
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.newPage();
        p.drawText(100, 100, QStringLiteral("Schemat"));
    }
    for (const char* name : { "umowa.doc", "plan.pdr" }) {
        QFile f(file(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    document(prot, QStringLiteral("Mały rysunek"), small, 1);
    document(prot, QStringLiteral("Duży rysunek"), large, 2);
    document(prot, QStringLiteral("Zgubiony rysunek"), missing, 3);
    document(prot, QStringLiteral("Opis z pliku"), rtf.fileName(), 4);
    document(prot, QStringLiteral("Skan dokumentu"), file(QStringLiteral("skan.pdf")), 5);
    document(prot, QStringLiteral("Dokument Worda"), file(QStringLiteral("umowa.doc")), 6);
    document(prot, QStringLiteral("Rysunek CAD"), file(QStringLiteral("plan.pdr")), 7);

    TReportsForm form(*module, settings);
    form.CollectErrors = true;
    QStringList all;
    for (int k = 0; k <= 37; ++k)
        all << QString::number(k);
    ASSERT_TRUE(form.OpenReportData(prot, all));
    std::unique_ptr<report::Engine> e;
    {
        // Without the office program the Word document prints the notice.
        test::OfficeOnPath noOffice(test::OfficeOnPath::Kind::Missing);
        // The engine is declared outside the block because it is used long after the missing
        // office program is undone. Only the preparation needs that state; the checks and the
        // export work on the pages already prepared.
        e = form.PrepareReport();
    }
    // The missing picture is told once, in the final pass only.
    EXPECT_EQ(
        form.RunErrors.filter(QStringLiteral("Plik rysunku nie został odnaleziony:\n") + missing).size(), 1)
        << form.RunErrors.join(QLatin1Char('\n')).toStdString();
    // The summary says why the Word document did not print.
    EXPECT_EQ(form.RunErrors
                  .filter(QStringLiteral("Dokumentu umowa.doc nie wydrukowano: nie znaleziono programu "
                                         "LibreOffice"))
                  .size(),
        1)
        << form.RunErrors.join(QLatin1Char('\n')).toStdString();

    const auto pictures = items(e->prepared(), "Picture_PagePictures");
    // The small, the large, the notices for the missing one (its page would
    // show nothing else), ".doc" and ".pdr".
    for (const auto* p : pictures)
        SCOPED_TRACE(p->hint.toStdString());
    // The sixth and seventh documents count here although they are no pictures: their notices are
    // printed by the same object. The PDF and the RTF use objects of their own and are not among
    // the five.
    ASSERT_EQ(pictures.size(), 5u) << (pictures.empty() ? std::string()
                                                        : pictures.back()->hint.toStdString());
    EXPECT_EQ(pictures[0]->hint, QStringLiteral("Rysunek do dokumentu: ") + small);
    EXPECT_NEAR(pictures[0]->rect.width(), 400, 1) << "500 px or less keeps its own size";
    EXPECT_NEAR(pictures[1]->rect.width() / pictures[1]->rect.height(), 2, 0.01) << "fitted, aspect kept";
    EXPECT_LT(pictures[1]->rect.width(), 1000);
    EXPECT_TRUE(pictures[2]->hint.endsWith(QStringLiteral("brak.png")));
    EXPECT_TRUE(pictures[3]->hint.endsWith(QStringLiteral("umowa.doc")));
    EXPECT_TRUE(pictures[4]->hint.endsWith(QStringLiteral("plan.pdr")));
    // The PDF's pages, the landscape one on a landscape sheet.
    std::vector<bool> landscape;
    // Only pages with a PDF page on them are recorded. Comparing the whole vector checks the count
    // and the order as well: two pages, upright first.
    for (const auto& page : e->prepared().pages)
        if (page.find(QStringLiteral("Ole_PagePictures")))
            landscape.push_back(page.size.width() > page.size.height());
    EXPECT_EQ(landscape, std::vector<bool>({ false, true }));
    EXPECT_EQ(items(e->prepared(), "Rtf_PagePictures").size(), 1u);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("załączniki.pdf"));
    ASSERT_TRUE(e->exportPdf(pdf));
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Tekst z pliku RTF")));
    // The notice may wrap on the page, so line breaks in the extracted text are reduced to single
    // spaces before the search.
    EXPECT_TRUE(text.simplified().contains(
        QStringLiteral("Rysunek %1 nie został wydrukowany: nie znaleziono pliku.").arg(missing)))
        << text.toStdString();
    // Keeps the PDF for viewing when the variable names a target. QFile::copy does not overwrite,
    // so a file already there stays as it was.
    if (qEnvironmentVariableIsSet("VORLIX_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("VORLIX_KEEP_PDF"));
}

VORLIX_ON_BOTH_DIALECTS(Attachments);

} // namespace
