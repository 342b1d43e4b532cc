/*
 * Opens a protocol, calculates its measurement rows again and lists each stored field whose value
 * then differs. The rows are copied by id with the filter off, recalculated table by table with it
 * on, then copied again and compared. The first copy has to be taken before any calculation. An
 * empty list means that nothing changed; a protocol that does not open gives one message instead.
 */
#include "verdictcheck.h"

#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"

#include <QHash>

namespace vorlix::test
{

namespace
{
    // Every stored field of every row, by id.
    QString shown(const QVariant& v)
    {
        return v.isNull() || !v.isValid() ? QStringLiteral("(empty)")
                                          : QLatin1Char('"') + v.toString() + QLatin1Char('"');
    }

    QHash<int, QVariantList> storedRows(DataSet& rows)
    {
        QHash<int, QVariantList> out;
        const int id = rows.FieldByName(QStringLiteral("id")).Index();
        for (int r = 0; r < rows.RecordCount(); ++r) {
            QVariantList values;
            for (int f = 0; f < rows.FieldCount(); ++f)
                values << rows.ValueAt(r, f);
            out.insert(rows.ValueAt(r, id).toInt(), values);
        }
        return out;
    }
} // namespace

QStringList RowsNotJudged(TDataProt& dataProt, TSettings& settings, int protId)
{
    TPData data(dataProt, settings);
    data.ProtId = protId;
    if (!data.OpenProtocol(false))
        return { QStringLiteral("the protocol does not open") };
    DataSet& rows = *data.m_values_client;
    rows.SetFiltered(false);
    const QHash<int, QVariantList> before = storedRows(rows);
    rows.SetFiltered(true);

    // Every table judged again as "Przelicz tabelę pomiarową" judges it, its points too.
    DataSet& nodes = *data.prot_struct_client;
    // The ids are collected first because Locate() below moves the same cursor this loop runs on.
    QList<int> tables;
    for (nodes.First(); !nodes.Eof(); nodes.Next())
        if (nodes.FieldByName(QStringLiteral("type")).AsInteger() < StructNodeType::Root)
            tables << nodes.FieldByName(QStringLiteral("id")).AsInteger();
    for (const int table : tables) {
        nodes.Locate(QStringLiteral("id"), table);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            data.CalculateMeasLine();
            rows.CheckBrowseMode();
        }
        // Kinds 8 and 25 get a further calculation over the table, after its lines are done.
        const int kind = data.prot_client->FieldByName(QStringLiteral("kind_filter")).AsInteger();
        if (kind == 8)
            OswCalculate(data);
        else if (kind == 25)
            LuminanceCalculate(data);
    }

    rows.SetFiltered(false);
    const QHash<int, QVariantList> after = storedRows(rows);
    QStringList differences;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // A row that is gone gives an empty list here, so its values show as "(empty)".
        const QVariantList& now = after.value(it.key());
        const auto field = [&](const char* name) {
            return it.value().value(rows.FieldByName(QString::fromLatin1(name)).Index()).toString();
        };
        for (int f = 0; f < rows.FieldCount(); ++f) {
            const Field& column = rows.FieldAt(f);
            if (column.Calculated() || SameFieldValue(column.DataType(), it.value().value(f), now.value(f)))
                continue;
            differences << QStringLiteral("kind %1 '%2' %3: %4, the rule %5")
                               .arg(field("type_id"), field("circuit"), column.FieldName(),
                                   shown(it.value().value(f)), shown(now.value(f)));
        }
    }
    // QHash has no fixed order; sorting makes the report the same on each run.
    differences.sort();
    return differences;
}

} // namespace vorlix::test
