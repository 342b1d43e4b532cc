// Readings and the memory nodes above them, as the readers store them.

#include "transfers/datatransfers.h"

#include <cmath>

namespace vorlix
{

namespace
{

    // Keeps the dataset's views quiet for the scope (the counter returns to the caller's).
    class ControlsOff
    {
    public:
        explicit ControlsOff(DataSet& ds)
            : m_ds(ds)
        {
            ds.DisableControls();
        }
        ~ControlsOff() { m_ds.EnableControls(); }
        ControlsOff(const ControlsOff&) = delete;
        ControlsOff& operator=(const ControlsOff&) = delete;

    private:
        DataSet& m_ds;
    };

    const QString RootDescription = QStringLiteral("Wyniki pomiarów");

} // namespace

void TDataTransfers::AddReading(const ValueData& reading, const MeterStructLevel& position)
{
    SqlDataSet& ds = *transfers_values;
    ControlsOff off(ds);
    try {
        if (!ds.Append()) {
            Report(QStringLiteral("Nie można dodać odczytu do transferu"));
            return;
        }
        ds.FieldByName(QStringLiteral("type_id")).SetValue(reading.Kind);
        if (reading.Kind >= 0)
            ds.FieldByName(QStringLiteral("type_id_symbol")).SetValue(reading.KindSymbol);
        if (!reading.Symbol.isEmpty())
            ds.FieldByName(QStringLiteral("symbol")).SetValue(reading.Symbol);
        if (!reading.Description.isEmpty())
            ds.FieldByName(QStringLiteral("description")).SetValue(reading.Description);
        if (!reading.Notes.isEmpty())
            ds.FieldByName(QStringLiteral("notes")).SetValue(reading.Notes);
        for (int level = 1; level <= 4; ++level)
            if (position.GetCount() >= level && position.GetNumber(level - 1) > 0)
                ds.FieldByName(QStringLiteral("struct_level%1_num").arg(level))
                    .SetValue(position.GetNumber(level - 1));
        const std::pair<const char*, double> quantities[] = { { "Value_Riso", reading.Riso },
            { "Value_Uiso", reading.Uiso }, { "Value_Zs", reading.Zs }, { "Value_Rs", reading.Rs },
            { "Value_Ik", reading.Ik }, { "Value_Ul", reading.Ul }, { "Value_Idn", reading.Idn },
            { "Value_Id", reading.Id }, { "Value_td", reading.td }, { "Value_Ud", reading.Ud },
            { "Value_Re", reading.Re }, { "Value_R", reading.R } };
        // Only a measured value is stored: -1 (and any other negative or
        // non-finite marker) leaves the column NULL.
        for (const auto& [column, value] : quantities)
            if (std::isfinite(value) && value >= 0)
                ds.FieldByName(QLatin1String(column)).SetValue(value);
    } catch (const DataSetError& e) {
        ds.Cancel();
        Report(e.message());
        return;
    }
    PostRow(ds);
}

void TDataTransfers::FindOrAddStructNode(const MeterStructLevel& position, bool numberInName)
{
    SqlDataSet& ds = *transfers_struct;
    ControlsOff off(ds);
    const QString idName = QStringLiteral("id");
    try {
        int parent = -1;
        if (ds.Locate(QStringLiteral("parent_node_id"), -1)) {
            parent = ds.FieldByName(idName).AsInteger();
        } else {
            if (!ds.Append())
                return;
            ds.FieldByName(QStringLiteral("parent_node_id")).SetValue(-1);
            ds.FieldByName(QStringLiteral("description")).SetValue(RootDescription);
            if (!PostRow(ds))
                return;
            parent = ds.FieldByName(idName).AsInteger();
        }
        const int levels = std::min(position.GetCount(), 4);
        QString keys = QStringLiteral("parent_node_id");
        QVariantList numbers;
        for (int level = 1; level <= levels; ++level) {
            const int number = position.GetNumber(level - 1);
            keys += QStringLiteral(";level%1_num").arg(level);
            numbers << number;
            // A level the position does not reach has no node: deeper nodes
            // hang under the last node that exists, never under a parent that is none.
            if (number <= 0)
                continue;
            if (ds.Locate(keys, QVariantList { parent } + numbers)) {
                parent = ds.FieldByName(idName).AsInteger();
                continue;
            }
            if (!ds.Append())
                return;
            ds.FieldByName(QStringLiteral("parent_node_id")).SetValue(parent);
            for (int i = 1; i <= level; ++i)
                ds.FieldByName(QStringLiteral("level%1_num").arg(i)).SetValue(numbers.at(i - 1));
            QString description = position.GetName(level - 1);
            if (numberInName || level == 4)
                description += QLatin1Char(' ') + position.GetNumberText(level - 1);
            ds.FieldByName(QStringLiteral("description")).SetValue(description);
            if (!PostRow(ds))
                return;
            parent = ds.FieldByName(idName).AsInteger();
        }
    } catch (const DataSetError& e) {
        ds.Cancel();
        Report(e.message());
    }
}

} // namespace vorlix
