// The reader child's sqlite mode and the tester files it reads.

#include "pattestsupport.h"

#include "pat/testerfile.h"
#include "shell/messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Builds a small sqlite database in a temporary directory before each test and reads it through
// TesterFile. Read takes a path, a statement and its bound values and hands back rows or a problem
// text; Check compares a file's tables with a layout. The tests cover value kinds, refused
// statements, files that cannot be read and the problem texts in other languages. The row counts
// and values they expect come from the three Client rows that SetUp inserts, so a change there
// must be followed below.
class TesterFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("tester.db"));
        // Each row has its own edge: row 1 a quote doubled for SQL, stored as K'1, and a blob that
        // starts with a zero byte; row 2 NULL in all but its key; row 3 an empty text, which must
        // stay apart from row 2's NULL.
        ExecOnFile(path,
            { QStringLiteral(
                  "CREATE TABLE Client (ClientIndex INTEGER PRIMARY KEY, ClientId TEXT, Rating REAL, "
                  "Logo BLOB)"),
                QStringLiteral("INSERT INTO Client VALUES (1, 'K''1', 2.5, x'00ff')"),
                QStringLiteral("INSERT INTO Client VALUES (2, NULL, NULL, NULL)"),
                QStringLiteral("INSERT INTO Client VALUES (3, '', -1e300, NULL)") });
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(TesterFileTest, RowsComeWithTheirKindsAndNullAsNull)
{
    std::vector<TesterRow> rows;
    QString problem;
    ASSERT_TRUE(TesterFile::Read(path,
        QStringLiteral("SELECT ClientIndex, ClientId, Rating, Logo FROM Client ORDER BY 1"), {}, &rows,
        &problem))
        << problem.toStdString();
    // An ASSERT, since the lines below index rows 0 to 2 and would run past the end of a shorter
    // vector.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].toLongLong(), 1);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("K'1"));
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 2.5);
    // The length is given because the literal starts with a zero byte; without it QByteArray would
    // stop there and be empty.
    EXPECT_EQ(rows[0][3].toByteArray(), QByteArray("\x00\xff", 2));
    for (int c = 1; c < 4; ++c)
        EXPECT_FALSE(rows[1][c].isValid()) << c;
    // An empty text is a text, not NULL.
    EXPECT_TRUE(rows[2][1].isValid());
    // Qt treats a null and an empty QString as equal, so this line compares the content only; the
    // isValid() check before it is what tells the text from NULL.
    EXPECT_EQ(rows[2][1].toString(), QString());
    EXPECT_DOUBLE_EQ(rows[2][2].toDouble(), -1e300);

    // Values are bound, never pasted: a code with quotes and a NULL.
    ASSERT_TRUE(TesterFile::Read(path,
        QStringLiteral("SELECT ClientIndex FROM Client WHERE ClientId = ? OR ClientId IS ?"),
        { QStringLiteral("K'1"), QVariant() }, &rows, &problem));
    // K'1 finds row 1 through "=", and the bound NULL finds row 2 through IS; row 3's empty text
    // matches neither. The vector still held three rows from the first read, so 2 also shows that
    // Read does not append.
    ASSERT_EQ(rows.size(), 2u);
}

TEST_F(TesterFileTest, StatementsThatWouldWriteAreRefused)
{
    const QByteArray before = FileChecksum(path);
    // The second statement begins as a harmless SELECT and hides its DELETE after the semicolon,
    // so a look at the first word would not be enough. ATTACH alters no table here and must be
    // refused all the same.
    const QStringList writers {
        QStringLiteral("UPDATE Client SET ClientId = 'x'"),
        QStringLiteral("SELECT 1; DELETE FROM Client"),
        QStringLiteral("DROP TABLE Client"),
        QStringLiteral("ATTACH DATABASE 'other.db' AS o"),
    };
    for (const QString& statement : writers) {
        SCOPED_TRACE(statement.toStdString());
        std::vector<TesterRow> rows;
        QString problem;
        EXPECT_FALSE(TesterFile::Read(path, statement, {}, &rows, &problem));
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_TRUE(rows.empty());
    }
    EXPECT_EQ(FileChecksum(path), before);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.db"))));
}

TEST_F(TesterFileTest, FilesThatAreNoTesterDatabaseGiveOneProblem)
{
    std::vector<TesterRow> rows;
    QString problem;
    const QString text = dir.filePath(QStringLiteral("notes.db"));
    {
        // The inner block ends the QFile's life, which flushes and closes it, so that all 4096
        // bytes are on disk before Read opens the file.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_FALSE(TesterFile::Read(text, QStringLiteral("SELECT * FROM Client"), {}, &rows, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("nie jest bazą danych testera"))) << problem.toStdString();

    // A file to import is never created.
    const QString missing = dir.filePath(QStringLiteral("missing.db"));
    // SELECT 1 needs no table, so only the absent file can make this fail.
    EXPECT_FALSE(TesterFile::Read(missing, QStringLiteral("SELECT 1"), {}, &rows, &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Plik nie istnieje"))) << problem.toStdString();
    EXPECT_FALSE(QFile::exists(missing));

    // A database without the layout's tables: the check names them.
    QString checkProblem;
    EXPECT_FALSE(TesterFile::Check(path, St755Layout(), &checkProblem));
    EXPECT_TRUE(checkProblem.contains(QStringLiteral("Kunden"))) << checkProblem.toStdString();
    EXPECT_TRUE(checkProblem.contains(QStringLiteral("Benning ST 755")));
    EXPECT_FALSE(TesterFile::Check(text, St755Layout(), &checkProblem));
    EXPECT_TRUE(
        TesterFile::Check(path, LayoutOf(QStringLiteral("t"), { QStringLiteral("client") }), &checkProblem))
        << checkProblem.toStdString();

    // A reader over such a file keeps its first problem.
    TesterFileReader reader(text);
    // After the failed Select the reader stays failed, and the Insert that follows returns -1
    // instead of a row id.
    EXPECT_FALSE(reader.Select(QStringLiteral("SELECT * FROM Client"), {}, &rows));
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.Insert(QStringLiteral("INSERT INTO Client VALUES (9)"), {}), -1);
}

// The problems in the language in force, with the path and the tables they name.
TEST_F(TesterFileTest, ProblemsReadInTheLanguageInForce)
{
    // The destructor puts Polish back however the test is left; other tests here compare Polish
    // texts and would fail in a language left over from this one.
    struct Restore {
        ~Restore() { SetCurrentLanguage(Language::Polish); }
    } restore;
    // Only the missing and layout texts have a %1, which takes the path; the other two are
    // compared as they stand.
    const struct {
        Language language;
        const char* missing;
        const char* writes;
        const char* layout;
        const char* tables;
    } languages[] = {
        { Language::English, "The file does not exist. File name: %1",
            "The statement would change the tester's file; it was not run.",
            "The file is not a database of the tester Benning ST 755: %1", "Tables missing: " },
        { Language::German, "Die Datei existiert nicht. Dateiname: %1",
            "Die Anweisung würde die Datei des Prüfgeräts ändern; sie wurde nicht ausgeführt.",
            "Die Datei ist keine Datenbank des Prüfgeräts Benning ST 755: %1", "Fehlende Tabellen: " },
    };
    const QString missing = dir.filePath(QStringLiteral("missing.db"));
    for (const auto& l : languages) {
        SCOPED_TRACE(l.writes);
        SetCurrentLanguage(l.language);
        std::vector<TesterRow> rows;
        QString problem;
        EXPECT_FALSE(TesterFile::Read(missing, QStringLiteral("SELECT 1"), {}, &rows, &problem));
        EXPECT_EQ(problem, QString::fromUtf8(l.missing).arg(missing));
        EXPECT_FALSE(TesterFile::Read(path, QStringLiteral("DROP TABLE Client"), {}, &rows, &problem));
        EXPECT_EQ(problem, QString::fromUtf8(l.writes));
        EXPECT_FALSE(TesterFile::Check(path, St755Layout(), &problem));
        // Only the start is compared, because the list of missing tables follows it in the same
        // text. Kunden is a table's name and so reads the same in both languages.
        EXPECT_TRUE(problem.startsWith(QString::fromUtf8(l.layout).arg(path))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(l.tables))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("Kunden")));
    }
}

} // namespace
