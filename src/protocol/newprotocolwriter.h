#pragma once
// Many new protocols written in one run, each as the protocol list's new
// protocol filled through TPData would be stored (header defaults, the
// year's next number, structure nodes, result rows with their verdicts,
// meters, performers, the next-test date), without opening a protocol
// editing model per protocol: the statements are prepared once per run and
// the year's number is read once and counted on.
//
// Use: Begin, the header and list steps, AppendCalculatedLine per row,
// Write. Write runs inside the caller's transaction, which keeps a failure
// whole. Result rows take no kind defaults: a table whose new rows get
// defaults of their kind is not written here.

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QVariant>

#include <memory>
#include <vector>

namespace vorlix
{

class TDataProt;
class TSettings;

class NewProtocolWriter
{
public:
    NewProtocolWriter(TDataProt& dataProt, TSettings& settings);
    ~NewProtocolWriter();
    NewProtocolWriter(const NewProtocolWriter&) = delete;
    NewProtocolWriter& operator=(const NewProtocolWriter&) = delete;

    // A new protocol in memory with the defaults of a new protocol of kind;
    // false (LastError()) when the tables could not be read.
    bool Begin(int kind, const QDateTime& measDate);
    // A header column, converted as the protocol's dataset converts it.
    void SetHeader(const char* column, const QVariant& value);
    // The structure root (type StructNodeType::Root) or a result table under
    // it (description "0": the kind's own title), as TPData::AddStructNode.
    bool AddStructNode(const QString& description, int type);
    // As TPData::SetCustomerAndObject without the question; false on a database error.
    bool SetCustomerAndObject(int customerId, int objectId);
    bool AddMeter(int meterId);
    bool AddDefaultMeters();
    bool AddUser(int userId);
    bool AddDefaultUsers();
    // As TPData::AppendCalculatedLine for a measurement row: judged with the
    // verdict calculation; true when its result is the positive verdict.
    bool AppendCalculatedLine(const QString& circuit, double value1, double value2, const QString& string1,
        const QString& string2, const QString& result);
    // Stores the protocol begun; its id, or -1 (LastError()).
    int Write();

    const QString& LastError() const { return m_lastError; }

private:
    class Table;
    struct Node {
        QString description;
        int type;
        int sort;
    };
    bool Prepare();
    // The meters (or performers) of id, or the default ones for id -1, into the protocol's list.
    bool AddListed(bool meters, int id);
    bool Fail(const QString& error);

    TDataProt& m_dataProt;
    TSettings& m_settings;
    QSqlDatabase m_db;
    QString m_lastError;
    std::unique_ptr<Table> m_prot, m_struct, m_values, m_meters, m_users, m_nextDates;
    class Lookups;
    class Verdicts;
    std::unique_ptr<Lookups> m_lookups;
    std::unique_ptr<Verdicts> m_verdicts;
    // The columns of the verdict's row and header fields (-1: none).
    std::vector<int> m_measColumns, m_headerColumns;
    // The year's next number while the run takes numbers; -1: none read yet.
    int m_nextNumber = -1;
    int m_numberYear = 0;
    bool m_numberTooLarge = false;

    QHash<int, QString> m_kindTitles;
    // New headers by kind and measurement day (Julian day) made on m_headersDay.
    QHash<QPair<int, qint64>, std::vector<QVariant>> m_headers;
    QDate m_headersDay; // the day Begin last read


    // The protocol begun.
    std::vector<QVariant> m_header;
    std::vector<Node> m_nodes;
    std::vector<std::vector<QVariant>> m_rows, m_meterRows, m_userRows, m_dateRows;
};

} // namespace vorlix
