// Every file attached to a protocol prints through both printouts: its
// pages, or a page with a notice that names it and says why it cannot,
// in the printout's language. Read from the PDF page by page: no page
// holds only its header and footer.

#include "preparedprintout.h"
#include "printouttestsupport.h"

#include "fakeoffice.h"
#include "pdfreaders.h"
#include "reports/reportsform.h"
#include "shell/messages.h"

#include <QFile>
#include <QRegularExpression>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

class AttachmentPages : public test::PrintoutTest
{
protected:
    void TearDown() override
    {
        SetCurrentLanguage(Language::Polish);
        PrintoutTest::TearDown();
    }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void attach(int prot, const QString& link, int sort)
    {
        insert(QStringLiteral("documents"),
            { { "prot_id", prot }, { "type_id", 1 }, { "sort", sort },
                { "description", QStringLiteral("Załącznik %1").arg(sort) }, { "link", link },
                { "noprint", 0 } });
    }
    // The text of each page of the protocol's PDF from the builder (false) or the template (true).
    QStringList pages(int prot, bool fromTemplate, QStringList* errors)
    {
        const std::unique_ptr<Engine> engine
            = test::PreparedPrintout(*module, settings, prot, fromTemplate, errors);
        *errors += engine->errors();
        const QString pdf = file(QStringLiteral("wydruk%1.pdf").arg(++m_printed));
        EXPECT_TRUE(engine->exportPdf(pdf));
        EXPECT_EQ(test::PdfReaderComplaints(pdf), QString());
        if (qEnvironmentVariableIsSet("VORLIX_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("VORLIX_KEEP_PDF") + QString::number(m_printed) + ".pdf");
        QStringList out = test::PdfText(pdf).split(QLatin1Char('\f'));
        if (!out.isEmpty() && out.last().trimmed().isEmpty())
            out.removeLast();
        return out;
    }
    QTemporaryDir m_dir;
    int m_printed = 0;
};

TEST_P(AttachmentPages, EveryAttachedFilePrintsItsPagesOrANoticeThatNamesItAndSaysWhy)
{
    settings.HeaderLineUser = QStringLiteral("Pracownia Pomiarów");
    const int prot = addProtocolA();
    write(QStringLiteral("raport pomiarów.docx"), QByteArray("PK\x03\x04", 4) + "word/document.xml");
    write(QStringLiteral("dane.xyz"), "?");
    write(QStringLiteral("zepsuty.doc"), "nie jest to dokument Worda");
    write(QStringLiteral("zepsuty.png"), "nie jest to rysunek");
    write(QStringLiteral("zepsuty.pdf"), "%PDF-1.4 urwany");
    test::WriteTextPdf(file(QStringLiteral("skan.pdf")), QStringLiteral("Skan protokołu odbioru"));
    const char* const attached[] = { "raport pomiarów.docx", "dane.xyz", "zepsuty.doc", "brak.png",
        "zepsuty.png", "zepsuty.pdf", "skan.pdf" };
    int sort = 0;
    for (const char* name : attached)
        attach(prot, file(QString::fromUtf8(name)), ++sort);
    // LibreOffice takes the damaged document and gives no PDF.
    test::OfficeOnPath office(test::OfficeOnPath::Kind::Fails);

    // The page frame: the header line and the page number.
    static const QRegularExpression frame(
        QStringLiteral("Pracownia Pomiarów|(Strona nr|Seite Nr\\.?)\\s*:?\\s*\\d+\\s*/\\s*\\d+"));
    const struct {
        Language language;
        const char* notPrinted; // what every notice says of its file
    } languages[] = {
        { Language::Polish, "nie został wydrukowany" },
        { Language::German, "wurde nicht gedruckt" },
    };
    for (const auto& l : languages) {
        SetCurrentLanguage(l.language);
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(testing::Message() << l.notPrinted << (fromTemplate ? " template" : " builder"));
            QStringList errors;
            const QStringList text = pages(prot, fromTemplate, &errors);
            for (int i = 0; i < text.size(); ++i)
                EXPECT_FALSE(QString(text[i]).remove(frame).trimmed().isEmpty())
                    << "page " << i + 1 << " holds only its header and footer";
            for (const char* name : attached) {
                SCOPED_TRACE(name);
                const QStringList on = text.filter(QString::fromUtf8(name));
                if (QLatin1String(name) == QLatin1String("skan.pdf")) {
                    EXPECT_TRUE(on.isEmpty());
                    EXPECT_EQ(text.filter(QStringLiteral("Skan protokołu odbioru")).size(), 1);
                    continue;
                }
                // One page names the file; it says the file was not printed and why, in the
                // program's words: the system's own error text is no reason for the reader.
                ASSERT_EQ(on.size(), 1) << text.join(QStringLiteral("\n----\n")).toStdString();
                const QString notice = on[0].simplified();
                EXPECT_TRUE(
                    notice.contains(QString::fromUtf8(l.notPrinted)) || notice.contains("LibreOffice"))
                    << notice.toStdString();
                EXPECT_FALSE(notice.contains(QStringLiteral("No such file"))) << notice.toStdString();
                EXPECT_EQ(errors.filter(QString::fromUtf8(name)).size(), 1)
                    << "the summary names it once: " << errors.join('\n').toStdString();
            }
        }
    }
}

VORLIX_ON_BOTH_DIALECTS(AttachmentPages);

} // namespace
