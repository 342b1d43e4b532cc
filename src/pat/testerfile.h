#pragma once
// Testers' databases (Benning ST 755, Megger PAT 450) are SQLite files from
// outside. They are read by the reader child, one fixed read-only statement
// at a time; a file is written only in-process, on a connection of its own,
// after Check found the tester's layout in it, and in one transaction.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <unordered_map>
#include <vector>

namespace vorlix
{

class FileStatement;
class TSettings;

// One tester layout: the script that makes a new file and the tables a file
// must hold to be taken for one.
struct TesterLayout {
    QString name; // "Benning ST 755"
    QString script; // the creation script, statements ending with ";" at a line end
    QStringList tables;
};

const TesterLayout& St755Layout();
// Prepares statement on query, binds values in order and runs it; false sets *error.
bool RunTesterStatement(QSqlQuery& query, const QString& statement, const QVariantList& values, QString* error);
// The statements of a layout's creation script, without its own transaction.
QStringList LayoutStatements(const TesterLayout& layout);
const TesterLayout& Pat450Layout();

// A row of a tester's table: a NULL cell is an invalid QVariant.
using TesterRow = QVariantList;

class TesterFile
{
public:
    // The rows of one of the program's fixed read-only statements, values
    // bound to its "?" in order. False sets *problem in the program's words.
    static bool Read(const QString& path, const QString& statement, const QVariantList& values,
        std::vector<TesterRow>* rows, QString* problem);
    // The file can be read (quick_check) and holds every table of the layout.
    static bool Check(const QString& path, const TesterLayout& layout, QString* problem);
};

// Where the record classes read and write a tester's rows. The first error
// sticks: later calls do nothing and answer false / -1.
class TesterDb
{
public:
    virtual ~TesterDb() = default;
    virtual bool Select(const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows) = 0;
    // An insert; its new row id, or -1.
    virtual qint64 Insert(const QString& statement, const QVariantList& values) = 0;
    virtual bool Exec(const QString& statement, const QVariantList& values) = 0;
    bool Failed() const { return !m_error.isEmpty(); }
    const QString& Error() const { return m_error; }
    // The declared widths of a table's text columns ("nvarchar ( 50 )"), by
    // column name; read once per table.
    const QHash<QString, int>& TextWidths(const QString& table);
    // The insert of columns into table, with each column's declared text
    // width (-1: none); made once per table and column list, as an export
    // inserts the same few shapes of row thousands of times.
    struct InsertStatement {
        QString table;
        QStringList columns;
        QString text;
        std::vector<int> widths;
    };
    const InsertStatement& InsertOf(const QString& table, const QStringList& columns);

protected:
    void Fail(const QString& error)
    {
        if (m_error.isEmpty())
            m_error = error;
    }
    QString m_error;

private:
    QHash<QString, QHash<QString, int>> m_widths;
    std::unordered_multimap<size_t, InsertStatement> m_inserts; // by table and columns
    const InsertStatement* m_lastInsert = nullptr;
};

// A tester file being imported: reads through the reader child, never writes.
class TesterFileReader : public TesterDb
{
public:
    explicit TesterFileReader(const QString& path)
        : m_path(path)
    {
    }
    bool Select(const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows) override;
    qint64 Insert(const QString& statement, const QVariantList& values) override;
    bool Exec(const QString& statement, const QVariantList& values) override;
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

// A tester file opened for an export: its own connection, one transaction
// from opening to Commit; destroyed without Commit, nothing is written.
class TesterWriter : public TesterDb
{
public:
    ~TesterWriter() override;
    bool Select(const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows) override;
    qint64 Insert(const QString& statement, const QVariantList& values) override;
    bool Exec(const QString& statement, const QVariantList& values) override;
    bool Commit();
    const QString& Path() const { return m_path; }

    // Opens path for writing in layout. An existing file brings the question
    // whether to add to it or replace it (AskExistingFile); kept, it must
    // pass Check. Replaced or new, it is built under a temporary name beside
    // it and takes its place at Commit. extraRows run after the script.
    // nullptr sets *problem, or leaves it empty when the user cancelled.
    static std::unique_ptr<TesterWriter> Open(const QString& path, const TesterLayout& layout,
        const std::vector<std::pair<QString, QVariantList>>& extraRows, QString* problem);

private:
    TesterWriter() = default;
    bool Begin(const QString& path, bool newFile = false);
    // The statement, prepared once per writer, with values bound; nullptr after an error (Fail).
    FileStatement* Run(const QString& statement, const QVariantList& values);
    void DropStatements();
    std::unordered_map<QString, std::unique_ptr<FileStatement>> m_statements;
    QString m_path;
    QString m_temporary; // a new file, put at m_path by Commit
    QString m_connection;
    bool m_open = false;
};

// The export's openings of the two testers' files.
std::unique_ptr<TesterWriter> OpenSt755Database(const QString& path, QString* problem);
// A new file also gets the company row of the settings (or the maker's).
std::unique_ptr<TesterWriter> OpenPat450Database(const QString& path, const TSettings& settings, QString* problem);

// The one question before an existing file is written: add to its data,
// replace it with a new file, or write nothing.
enum class ExistingFile { Add, Replace, Cancel };
ExistingFile AskExistingFile(const QString& path);

} // namespace vorlix
