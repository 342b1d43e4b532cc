#pragma once
// A statement run by the file database itself, on the handle of a QSQLITE
// connection: binding and reading through QSqlQuery costs more than the
// statement on bulk work. Values are bound and read back as the file driver
// binds and reads them, so callers see the same QVariants either way.

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlix
{

class FileStatement
{
public:
    // The file handle behind db; nullptr for another driver or a closed one.
    static sqlite3* Handle(const QSqlDatabase& db);

    FileStatement(sqlite3* db, const QString& sql);
    // Runs a statement kept prepared elsewhere (KeptFileStatement), which
    // stays prepared: it is only made ready to run again at the end.
    explicit FileStatement(sqlite3_stmt* kept);
    ~FileStatement();
    FileStatement(const FileStatement&) = delete;
    FileStatement& operator=(const FileStatement&) = delete;

    bool Valid() const { return m_stmt != nullptr; }
    // More than blanks followed the first statement: the file driver refuses
    // such a text, the database would run only the first statement.
    bool TrailingText() const { return m_trailing; }
    // The database's own text of the last failure.
    const QString& Error() const { return m_error; }

    // index from 0.
    bool Bind(int index, const QVariant& v);
    bool BindAll(const QVariantList& values);

    // Runs a statement that gives no rows, then makes it ready to run again;
    // rowid (when given) is the last inserted row's key.
    bool Run(qint64* rowid = nullptr);

    // The name of a parameter (index from 0) with its colon; empty for a "?".
    QString ParameterName(int index) const;

    // Steps to the next row: false at the end or on a failure (Error() set).
    bool Next();
    // Makes the statement ready to bind and run again.
    void Reset();

    // The statement's parameters ("?" markers or ":name"s, a name counted once).
    int ParameterCount() const;
    int ColumnCount() const;
    QString ColumnName(int column) const;
    // As the file driver gives it: integers as qlonglong, reals as double,
    // texts as QString, blobs as QByteArray, NULL as a null QString (NullValue).
    QVariant Value(int column) const;
    static QVariant NullValue();
    bool IsNull(int column) const;
    // How the file holds a value, and the value read in place where it is a number.
    enum class Storage { Null, Integer, Real, Text, Blob };
    Storage StorageOf(int column) const;
    qint64 Integer(int column) const;
    double Real(int column) const;
    // StorageOf and the number together, the column looked at once: integer
    // is set for Integer, real for Integer and Real.
    struct Cell {
        Storage storage = Storage::Null;
        qint64 integer = 0;
        double real = 0;
    };
    // A cell looked at once and read in place: how the file holds it, its
    // number, or its text's bytes as the file keeps them (UTF-8, valid until
    // the next step).
    struct Looked : Cell {
        QByteArrayView utf8;
    };
    Looked Look(int column) const;
    // Look without the text, for a reading of numbers.
    Cell CellAt(int column) const;
    // Value() of a cell Look saw.
    QVariant ValueOf(int column, const Looked& cell) const;
    // Every column's Value() appended to row, NULL as the given copy of NullValue().
    void AppendRow(QVariantList& row, const QVariant& null) const;

    // The columns as the file driver's record gives them: names and tables
    // without double quotes, types from the declared type, or else from the
    // value in the current row (onRow), which the driver reads before it
    // builds the record.
    QSqlRecord Record(bool onRow) const;
    // The names alone, as the record gives them.
    QStringList ColumnNames() const;

private:
    QString ErrorText() const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_error;
    bool m_trailing = false;
    bool m_borrowed = false;
};

} // namespace vorlix
