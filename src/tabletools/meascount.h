#pragma once
// The measurement summary of one or more protocols: how many result rows of
// each measurement kind they hold, priced per line, with a fixed line for
// preparing the protocol and one for travel. Default unit prices live in the
// database's settings table under "UnitPrice_kind_<code>".

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vorlix
{

class DataSet;
class TDataProt;
class TSettings;

namespace report
{
    class Report;
    class MemoryDataset;
}

struct MeasCountLine {
    int pos = 0;
    int code = 0; // kind x 10 (+5 for three-phase circuits), 1001 preparation, 1002 travel
    QString desc;
    int count = 0;
    double price = 0;
    double total() const { return count * price; }
};

class MeasCountSummary
{
public:
    explicit MeasCountSummary(TDataProt& database);

    // Starts over for the protocols (ids as decimal text) of the list dataset.
    void Build(const DataSet* protocols, const QStringList& ids);
    // Adds one protocol's counts to the lines; false when its counting stopped.
    bool CountProtocolRows(int protocolId);
    // Adds count to the line of that code, or appends the line.
    void AddSummaryRow(int code, int pos, const QString& desc, int count, double price);
    double GrandTotal() const;

    // Stores every line's price as its default; false when a write failed.
    bool SaveDefaultPrices();
    // Lines with a stored default take it; others keep their price.
    bool LoadDefaultPrices();

    // "12,50 zł": two decimals with the locale's separator.
    static QString Money(double value, const QLocale& locale = QLocale(QLocale::Polish, QLocale::Poland));

    std::vector<MeasCountLine> Lines;
    QStringList HeaderLines;

private:
    TDataProt& m_database;
};

// The one-page printout of a summary: header text, firm, lines and total.
// The dataset holds the lines and must outlive the report.
std::unique_ptr<report::Report> MeasCountReport(const MeasCountSummary& summary, const QString& headerText,
    const TSettings& settings, std::unique_ptr<report::MemoryDataset>& lines);

} // namespace vorlix
