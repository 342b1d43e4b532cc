#include "printouttestsupport.h"

#include "reportengine/layoutdump.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

class PrintoutPdf : public test::PrintoutTest
{
protected:
    // The PDF of a protocol; kept in VORLIX_PRINTOUT_OUT when that is set, for a person to look at.
    QString pdfOf(TFastForm& form, const QString& name, std::unique_ptr<Engine>* keep = nullptr)
    {
        auto engine = form.PrepareReport();
        EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join(QLatin1Char('\n')).toStdString();
        const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
        const QString file = (out.isEmpty() ? m_dir.path() : out) + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QString error;
        EXPECT_TRUE(engine->exportPdf(file, &error)) << error.toStdString();
        if (!out.isEmpty()) {
            QFile dump(out + QLatin1Char('/') + name + QStringLiteral(".txt"));
            if (dump.open(QIODevice::WriteOnly))
                dump.write(dumpPages(engine->prepared()).toUtf8());
        }
        if (keep)
            *keep = std::move(engine);
        return file;
    }
};

TEST_P(PrintoutPdf, ClassicProtocolA)
{
    const int a = addProtocolA();
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(a));
    std::unique_ptr<Engine> engine;
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("protocol_a"), &engine));
    ASSERT_FALSE(text.isEmpty());
    const int pages = int(engine->prepared().pages.size());
    for (int n = 1; n <= pages; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("Strona nr : %1/%2").arg(n).arg(pages))) << n;
    for (const char* t : { "lp.", "Przedmiot oględzin", "Ocena", "Tak/Nie", "Stan osprzętu", "Gniazda wtykowe",
             "Protokół nr 12/2024", "Oględziny instalacji elektrycznej", "6. Budynek biurowy", "Pomieszczenie 101",
             "1. MPI-530, Miernik instalacji, AB1234", "Pomiary instalacji", "Jan Kowalski",
             "Zuzozad wykonano w warunkach zbliżonych" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // "Ocena" over "Tak/Nie": the units row comes after the titles.
    EXPECT_LT(text.indexOf(QStringLiteral("Ocena")), text.indexOf(QStringLiteral("Tak/Nie")));

    int red = 0, other = 0;
    for (const auto& page : engine->prepared().pages)
        for (const DisplayItem& item : page.items) {
            if (!item.name.startsWith(QLatin1String("INSP_Result_Data")))
                continue;
            if (item.text == QLatin1String("negatywna"))
                red += item.color == QColor(Qt::red);
            else
                other += item.color != QColor(Qt::red);
        }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(other, 4);
}

TEST_P(PrintoutPdf, SpaciousProtocolBWithContents)
{
    const int b = addProtocolB();
    settings.PrintTOC = true;
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(b));
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("protocol_b")));
    ASSERT_FALSE(text.isEmpty());
    for (const char* line : { "Uwagi, wnioski oraz orzeczenie", "Hala magazynowa", "Rozdzielnia", "Magazyn" }) {
        const QRegularExpression re(QStringLiteral("%1\\s+\\d+\\s*$").arg(QRegularExpression::escape(QString::fromUtf8(line))),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(re.match(text).hasMatch()) << line << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("3. Spis treści")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stan rozdzielnicy")));
}

INSTANTIATE_TEST_SUITE_P(File, PrintoutPdf, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
