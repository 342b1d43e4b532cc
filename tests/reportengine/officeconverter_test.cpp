// Word documents turned into PDF by the office program: a stand-in on PATH
// plays it, so each way a conversion ends is seen without starting it.

#include "reportengine/officeconverter.h"

#include "fakeoffice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::report;
using vorlix::test::OfficeOnPath;

namespace
{

class OfficeConversion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        document = m_dir.filePath(QStringLiteral("umowa serwisowa.doc"));
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("treść dokumentu");
        answer = m_dir.filePath(QStringLiteral("odpowiedz.pdf"));
        test::WriteTextPdf(answer, QStringLiteral("Umowa"));
    }
    // What the user's folder holds besides the test's own files.
    QStringList userFolder() const
    {
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("odpowiedz.pdf"));
        return names;
    }

    QTemporaryDir m_dir;
    QString document;
    QString answer;
};

TEST_F(OfficeConversion, ConvertsACopyOnceAndLeavesTheUsersFolderAlone)
{
    OfficeOnPath office(OfficeOnPath::Kind::Copies, answer);
    OfficeConverter converter;
    const OfficeConverter::Result r = converter.toPdf(document);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_TRUE(QFileInfo(r.pdf).isFile());
    EXPECT_FALSE(r.pdf.startsWith(m_dir.path()));
    QFile pdf(r.pdf);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // Headless, a profile of its own, the copy in a temporary folder.
    const QStringList args = office.lastArguments().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(args.contains(QStringLiteral("--headless")));
    EXPECT_EQ(args.filter(QStringLiteral("-env:UserInstallation=file://")).size(), 1);
    EXPECT_FALSE(args.join(QLatin1Char(' ')).contains(m_dir.path()));
    EXPECT_EQ(userFolder(), QStringList { QStringLiteral("umowa serwisowa.doc") });

    EXPECT_EQ(converter.toPdf(document).pdf, r.pdf);
    EXPECT_EQ(office.runs(), 1) << "the same document is converted once";
    // A changed document is converted again.
    QFile f(document);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(" i aneks");
    f.close();
    EXPECT_TRUE(converter.toPdf(document).error.isEmpty());
    EXPECT_EQ(office.runs(), 2);
}

TEST_F(OfficeConversion, EveryFailureSaysWhyAndNamesTheDocument)
{
    const struct {
        OfficeOnPath::Kind kind;
        const char* why;
    } cases[] = {
        { OfficeOnPath::Kind::Missing, "nie znaleziono programu LibreOffice (soffice)" },
        { OfficeOnPath::Kind::Fails, "source file could not be loaded" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        OfficeOnPath office(c.kind);
        OfficeConverter converter;
        const OfficeConverter::Result r = converter.toPdf(document);
        EXPECT_TRUE(r.pdf.isEmpty());
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("Dokumentu umowa serwisowa.doc nie wydrukowano: ")))
            << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.why))) << r.error.toStdString();
    }
    OfficeConverter converter;
    EXPECT_TRUE(converter.toPdf(m_dir.filePath(QStringLiteral("brak.doc")))
                    .error.contains(QStringLiteral("nie znaleziono pliku")));
    EXPECT_EQ(userFolder(), QStringList { QStringLiteral("umowa serwisowa.doc") });
}

TEST_F(OfficeConversion, AHungOfficeProgramIsStoppedWithItsChildrenAtTheTimeLimit)
{
    OfficeOnPath office(OfficeOnPath::Kind::Hangs);
    OfficeConverter converter;
    // The stand-in sleeps five minutes; the limit is what is tested.
    converter.timeLimit = std::chrono::seconds(1);
    const OfficeConverter::Result r = converter.toPdf(document);
    EXPECT_TRUE(r.pdf.isEmpty());
    EXPECT_TRUE(r.error.contains(QStringLiteral("w ciągu 1 s"))) << r.error.toStdString();
    QFile pidFile(office.childPidFile());
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const qint64 child = pidFile.readAll().trimmed().toLongLong();
    ASSERT_GT(child, 0);
    // A killed process takes a moment to be reaped; a live one would sleep on.
    QDeadlineTimer reaped(std::chrono::seconds(30));
    while (test::ProcessAlive(child) && !reaped.hasExpired())
        QThread::msleep(20);
    EXPECT_FALSE(test::ProcessAlive(child)) << "the office program's child outlived the stop";
}

} // namespace
