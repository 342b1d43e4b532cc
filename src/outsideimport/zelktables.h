#pragma once
// The Paradox tables of a protocol folder as result rows: the frame every
// table importer shares (node, row loop, group rows, remarks) and the text
// cleaners of the other program's values. Numbers are read without regard
// to the locale; a cell that does not convert leaves its column empty and
// is logged, the rest of the table goes on.

#include "base/paradoxtable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vorlix
{

class Field;
class SqlDataSet;
class TZelkBuild;

namespace zelk
{

    // Resistances in megaohms: "<!>" is -1, ">"/"<"/"M" go, G x1000, k /1000;
    // anything else that is no number gives the empty text.
    QString NormalizeValueText(const QString& text);
    // Resistances in ohms: k x1e3, M x1e6, G x1e9.
    QString NormalizeOhmText(const QString& text);
    // The same as numbers, not yet rounded to the texts' 15 digits; nothing for the empty text.
    std::optional<double> ValueNumber(const QString& text);
    std::optional<double> OhmNumber(const QString& text);
    // "<!>" is -1; "\\", "//" and '"' go; the rest as it is when it is a number, else empty.
    QString NormalizeNumberText(const QString& text);
    // "<!>" is -1; every "<" goes; the rest stays.
    QString NormalizeLimitText(const QString& text);
    // Line n (from 1) of the remarks, empty when there is none.
    QString RemarkText(const QStringList& remarks, int n);

    struct TableColumn {
        const char* name;
        int width;
    };

    // One source row being written into the current m_values row.
    // The fields of the rows' dataset by the names the import sets, found once for a table's rows.
    using FieldCache = std::vector<std::pair<const char*, Field*>>;

    class TableRow
    {
    public:
        // indexes: the table's column of each of columns (-1 when it lacks it).
        TableRow(TZelkBuild& build, const ParadoxTable& table, const std::vector<TableColumn>& columns,
            const std::vector<int>& indexes, int row, SqlDataSet& values, FieldCache& fields);
        // The column's text cut to its width; empty when the table lacks it.
        QString Text(const char* column) const;
        const QString& Lp() const { return m_lp; }
        void SetText(const char* field, const QVariant& value);
        // The text as a number; a text that is no number leaves the field
        // empty and is logged with the row's LP and the column name.
        void SetNumber(const char* field, const QString& text, const char* column);
        // A cleaned value (ValueNumber, OhmNumber), stored as its text would be.
        void SetScaled(const char* field, const std::optional<double>& value, const char* column);
        void SetValue(const char* field, const QVariant& value);
        void LogBadCell(const char* column);
        // Moves on to the next source row, which the line then has consumed.
        void Advance();
        int Consumed() const { return m_consumed; }
        TZelkBuild& Build() const { return m_build; }

    private:
        TZelkBuild& m_build;
        const ParadoxTable& m_table;
        const std::vector<TableColumn>& m_columns;
        const std::vector<int>& m_indexes;
        int m_row;
        int m_consumed = 0;
        SqlDataSet& m_values;
        FieldCache& m_fields;
        QString m_lp;
    };

    using RowFiller = std::function<void(TableRow& row)>;
    struct TableHooks {
        RowFiller fill {}; // a measurement line's own columns
        std::function<void(TableRow&)> after {}; // every row, before it is posted
        bool remarks = true;
        bool result = true; // OCENA of the first row
        const char* circuit = "NAZ_OBIEKT";
    };

    // Reads the table at path into rows of kind under their own node: the
    // rows added, or nothing when there is no such file or it cannot be read
    // (then the log names it).
    std::optional<int> ImportTable(TZelkBuild& build, const QString& path, int kind,
        const std::vector<TableColumn>& columns, const TableHooks& hooks);

    std::optional<int> ImportDisconnectionTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportInsulationTncTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportInsulationTnsTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportRcdTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportEarthingTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportLightningProtectionTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportCableTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportRcdDevicesTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportLightingTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportWeldersTable(TZelkBuild& build, const QString& path);
    std::optional<int> ImportPowerToolsTable(TZelkBuild& build, const QString& path);

} // namespace zelk

} // namespace vorlix
