// Word documents turned into PDF by the office program: a stand-in on PATH
// plays it, so each way a conversion ends is seen without starting it.

#include "reportengine/officeconverter.h"

#include "fakeoffice.h"
#include "testclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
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
    // Known by its content: a copy under another name is the same document.
    const QString copy = m_dir.filePath(QStringLiteral("kopia.doc"));
    ASSERT_TRUE(QFile::copy(document, copy));
    EXPECT_EQ(converter.toPdf(copy).pdf, r.pdf);
    EXPECT_EQ(office.runs(), 1) << "the same document is converted once";
    QFile::remove(copy);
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

// The failure kept for the run is told in the language of each printout
// that asks, values filled in whole (a "%2" in a file name stays as it is).
TEST_F(OfficeConversion, AKeptFailureIsToldInTheLanguageOfThePrintoutThatAsks)
{
    const QString odd = m_dir.filePath(QStringLiteral("oferta %2.doc"));
    ASSERT_TRUE(QFile::copy(document, odd));
    OfficeOnPath office(OfficeOnPath::Kind::Fails);
    OfficeConverter converter;
    const TextOf english = [](const QString& polish) {
        return polish == QLatin1String("Dokumentu %1 nie wydrukowano: %2")
            ? QStringLiteral("The document %1 was not printed: %2")
            : polish == QStringLiteral("LibreOffice nie zamienił go na PDF (kod %1)%2")
            ? QStringLiteral("LibreOffice did not convert it to PDF (code %1)%2")
            : polish;
    };
    const QString polish = converter.toPdf(odd).error;
    EXPECT_TRUE(polish.startsWith(QStringLiteral("Dokumentu oferta %2.doc nie wydrukowano: LibreOffice nie "
                                                 "zamienił go na PDF (kod ")))
        << polish.toStdString();
    const QString told = converter.toPdf(odd, {}, english).error;
    EXPECT_TRUE(told.startsWith(QStringLiteral(
        "The document oferta %2.doc was not printed: LibreOffice did not convert it to PDF (code ")))
        << told.toStdString();
    EXPECT_EQ(office.runs(), 1);
}

// A stand-in that never ends, with a child of its own: the wait lets the
// event loop turn, and the office program goes with all its children
// whether the time limit or the caller stops it. The limit runs on the test's
// clock, which moves only at the caller's steps.
TEST_F(OfficeConversion, AHungOfficeProgramIsStoppedWithItsChildrenByTheCallerOrTheTimeLimit)
{
    OfficeOnPath office(OfficeOnPath::Kind::Hangs);
    test::ManualWaitClock clock;
    OfficeConverter converter;
    auto childOfTheOffice = [&office]() -> qint64 {
        QFile pidFile(office.childPidFile());
        return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
    };
    auto expectGone = [](qint64 child) {
        ASSERT_GT(child, 0);
        // A killed process takes a moment to be reaped; a live one would sleep on.
        EXPECT_TRUE(test::WaitUntil([child] { return !test::ProcessAlive(child); }))
            << "the office program's child outlived the stop";
    };
    int timerShots = 0;
    QTimer beside;
    QObject::connect(&beside, &QTimer::timeout, [&timerShots] { ++timerShots; });
    beside.start(0);

    // Stopped by the caller (Esc) once the office program has its child: nothing kept.
    int steps = 0;
    OfficeConverter::Result r = converter.toPdf(document, [&] {
        ++steps;
        return childOfTheOffice() == 0;
    });
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(r.pdf.isEmpty());
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_GT(timerShots, 0) << "the event loop turned while the office program worked";
    EXPECT_EQ(clock.NowMs(), 0);
    expectGone(childOfTheOffice());
    QFile::remove(office.childPidFile());

    // The program quitting meanwhile stops it at once, whoever waits: nothing kept.
    r = converter.toPdf(document, [&] {
        if (childOfTheOffice() > 0)
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
        return true;
    });
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(clock.NowMs(), 0);
    expectGone(childOfTheOffice());
    QFile::remove(office.childPidFile());

    // Tried again, it runs until the limit: a minute by default, told in seconds.
    EXPECT_EQ(converter.timeLimit, std::chrono::minutes(1));
    r = converter.toPdf(document, [&] {
        if (childOfTheOffice() > 0)
            clock.Advance(10000);
        return true;
    });
    EXPECT_EQ(office.runs(), 3);
    EXPECT_FALSE(r.stopped);
    EXPECT_TRUE(r.pdf.isEmpty());
    EXPECT_EQ(r.error,
        QStringLiteral("Dokumentu umowa serwisowa.doc nie wydrukowano: LibreOffice nie zamienił go na PDF w "
                       "ciągu 60 s (tyle czeka wydruk)."));
    EXPECT_GE(clock.NowMs(), 60000);
    expectGone(childOfTheOffice());
    // That failure is kept: the next printout tells it without starting the office program again.
    EXPECT_EQ(converter.toPdf(document).error, r.error);
    EXPECT_EQ(office.runs(), 3);
    EXPECT_EQ(userFolder(), QStringList { QStringLiteral("umowa serwisowa.doc") });
}

} // namespace
