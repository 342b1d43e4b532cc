// Result rows through the clipboard: the program's own format "VORLIX.TABLE"
// (every field of every row, with the kind of the table they came from) and
// plain text of the visible columns for spreadsheets.
//
// The format: "VORLIX+" LF, the kind CR LF, the field names separated by TAB
// CR LF, then one line per row of every field quoted, TAB between fields,
// CR LF after each. Quoting is that of tab-separated text: a quote inside a
// field is doubled, and TABs and line breaks inside quotes stay in the field.

#include "tabletools/measmnip.h"

#include "base/csvreader.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>

#include <optional>

namespace vorlix
{


namespace
{
    const QString Marker = QStringLiteral("VORLIX+");

    // A value as text; numbers as the program's language writes them when localized, without
    // thousands separators, so that the text pastes back as the same number.
    QString valueText(const Field& field, const QVariant& value, bool localized)
    {
        if (!value.isValid() || value.isNull())
            return {};
        if (field.DataType() == FieldType::Float)
            return localized ? TypedNumberText(value.toDouble()) : QString::number(value.toDouble(), 'g', 15);
        if (field.DataType() == FieldType::Integer)
            return QString::number(value.toLongLong());
        return value.toString();
    }

    // The records of tab-separated text; a field left open at the end takes the rest.
    std::vector<QStringList> records(const QString& text)
    {
        std::vector<QStringList> out;
        ReadProblem problem;
        if (!SplitRecords(text, QLatin1Char('\t'), QLatin1Char('"'), &out, &problem))
            SplitRecords(text + QLatin1Char('"'), QLatin1Char('\t'), QLatin1Char('"'), &out, &problem);
        return out;
    }

    bool emptyRecord(const QStringList& cells)
    {
        return cells.size() == 1 && cells.front().isEmpty();
    }

    QString trimmedCell(const QString& cell)
    {
        int from = 0;
        int to = int(cell.size());
        while (from < to && (cell[from].isSpace() || cell[from] < QLatin1Char(' ')))
            ++from;
        while (to > from && (cell[to - 1].isSpace() || cell[to - 1] < QLatin1Char(' ')))
            --to;
        return cell.mid(from, to - from);
    }

    bool insulationKind(int kind)
    {
        return kind == 2 || kind == 3 || kind == 16;
    }

    bool isField(const QString& name, const char* field)
    {
        return name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
    }

    // A pasted cell as a number, units and marks of meters left out; none when it is no number.
    std::optional<double> pastedNumber(const QString& text)
    {
        QString t = text;
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        t.remove(QLatin1Char('?'));
        t.remove(QChar(0x03A9));
        t.remove(QChar(0x2126)); // the ohm sign some meters write
        double multiplier = 1;
        for (const char* unit : { ">", "M", "G", "V", "mA", "A", "ms" }) {
            const QString u = QString::fromLatin1(unit);
            if (t.contains(u)) {
                t.remove(u);
                multiplier = u == QLatin1String("G") ? 1000 : 1;
            }
        }
        // The decimal comma of the user's locale; a point is never a group separator here.
        bool ok = false;
        const double value
            = QLocale::c().toDouble(t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        return ok ? std::optional<double>(value * multiplier) : std::nullopt;
    }
} // namespace

QStringList MeasMnip::CopiedFields() const
{
    QStringList fields = m_grid.VisibleFields();
    fields.removeIf([](const QString& name) { return isField(name, "lp_txt"); });
    return fields;
}

QString MeasMnip::QuoteCell(const QString& text)
{
    QString t = text;
    return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QMimeData* MeasMnip::CopyToClipboard()
{
    DataSet& ds = Rows();
    if (!ds.Active())
        return nullptr;
    WaitCursor wait;
    QString format;
    QString text;
    const QVariantList ids = m_grid.WorkingIds();
    if (!ds.IsEmpty() && !ids.isEmpty()) {
        QStringList names;
        for (int f = 0; f < ds.FieldCount(); ++f)
            names << ds.FieldAt(f).FieldName();
        format = Marker + QLatin1Char('\n') + QString::number(Kind()) + QStringLiteral("\r\n")
            + names.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        QList<const Field*> visible;
        for (const QString& name : CopiedFields())
            if (const Field* f = ds.FindField(name))
                visible << f;
        const int idIndex = ds.FieldByName(QStringLiteral("id")).Index();
        QHash<QString, int> rowOf;
        for (int row = 0; row < ds.RecordCount(); ++row)
            rowOf.insert(ds.ValueAt(row, idIndex).toString(), row);
        for (const QVariant& id : ids) {
            const int row = rowOf.value(id.toString(), -1);
            if (row < 0)
                continue;
            QStringList cells;
            for (int f = 0; f < ds.FieldCount(); ++f)
                cells << QuoteCell(valueText(ds.FieldAt(f), ds.ValueAt(row, f), false));
            format += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
            cells.clear();
            for (const Field* f : std::as_const(visible))
                cells << QuoteCell(valueText(*f, ds.ValueAt(row, f->Index()), true));
            text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
        // The current row alone counts as copied: it shows so.
        m_grid.Select(ids);
    }
    auto* data = new QMimeData;
    data->setData(TableFormat(), format.toUtf8());
    data->setText(text);
    return data;
}

QMimeData* MeasMnip::CopyColumnToClipboard()
{
    DataSet& ds = Rows();
    const Field* field = ds.Active() ? ds.FindField(m_grid.CurrentColumn().field) : nullptr;
    if (!field)
        return nullptr;
    WaitCursor wait;
    QString text;
    const QVariantList ids = m_grid.WorkingIds();
    const int idIndex = ds.FieldByName(QStringLiteral("id")).Index();
    for (int row = 0; row < ds.RecordCount(); ++row)
        if (ids.contains(ds.ValueAt(row, idIndex)))
            text += QuoteCell(valueText(*field, ds.ValueAt(row, field->Index()), true))
                + QStringLiteral("\r\n");
    if (!ids.isEmpty())
        m_grid.Select(ids);
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

bool MeasMnip::CanPaste(const QMimeData* data)
{
    return data && (data->hasFormat(TableFormat()) || data->hasText());
}

double MeasMnip::ParsePastedValue(const QString& text)
{
    return pastedNumber(text).value_or(-1.0);
}

void MeasMnip::Paste(const QMimeData* data, PastePlace place)
{
    DataSet& ds = Rows();
    if (!CanPaste(data) || !ds.Active() || !m_data.BeginProtocolEdit() || !ds.CheckBrowseMode())
        return;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    WaitCursor wait;
    const int target = Kind();
    QVariantList pasted;
    try {
        if (data->hasFormat(TableFormat())) {
            QScopedValueRollback<bool> noCalculation(m_data.NoCalculation, true);
            QString block = QString::fromUtf8(data->data(TableFormat()));
            while (block.endsWith(QChar(0)))
                block.chop(1);
            const std::vector<QStringList> lines = records(block);
            int source = -1;
            if (lines.size() >= 2 && lines[0] == QStringList { Marker }) {
                const QString kindText = lines[1].join(QLatin1Char('\t'));
                bool ok = false;
                source = kindText.trimmed().toInt(&ok);
                if (!ok)
                    throw DataSetError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(kindText));
            }
            const bool same = source == target || (insulationKind(source) && insulationKind(target));
            const Field& node = m_data.prot_client->FieldByName(QStringLiteral("node_filter"));
            const QVariant structId = node.IsNull() || node.AsInteger() == -1 ? QVariant() : node.Value();
            for (size_t l = 3; source > 0 && l < lines.size(); ++l) {
                if (emptyRecord(lines[l]))
                    continue;
                QCoreApplication::processEvents();
                if (place == PastePlace::AtEnd)
                    ds.Last();
                if (!AppendAfterCurrent(1))
                    break;
                const QStringList& cells = lines[l];
                try {
                    QScopedValueRollback<bool> handlers(m_data.NoLineHandlers, true);
                    for (int k = 0; k < ds.FieldCount() && k < cells.size(); ++k) {
                        Field& f = ds.FieldAt(k);
                        const QString name = f.FieldName();
                        if (f.Calculated() || name == QLatin1String("id") || name == QLatin1String("lp"))
                            continue;
                        const QString& cell = cells[k];
                        if (same || name == QLatin1String("symbol") || name == QLatin1String("circuit")
                            || name == QLatin1String("isgroup"))
                            f.SetValue(cell);
                        if (!same && source == 4 && target == 12 && name == QLatin1String("value3"))
                            ds.FieldByName(QStringLiteral("value7")).SetValue(cells[k]);
                    }
                } catch (const DataSetError&) {
                    // The half-filled row goes; the rows before it stay.
                    ds.Cancel();
                    ds.Delete();
                    throw;
                }
                ds.FieldByName(QStringLiteral("p_id"))
                    .SetValue(m_data.prot_client->FieldByName(QStringLiteral("id")).Value());
                ds.FieldByName(QStringLiteral("type_id")).SetValue(target);
                ds.FieldByName(QStringLiteral("struct_id")).SetValue(structId);
                ds.FieldByName(QStringLiteral("lp_txt")).SetValue(QStringLiteral("?"));
                if (!ds.Post())
                    throw DataSetError(ds.LastError());
                pasted << CurrentId();
            }
        } else {
            const std::vector<QStringList> lines = records(data->text());
            const QVariantList ids = m_grid.WorkingIds();
            // A line of as many cells as a row copy writes is such a copy (the program's own, or
            // the same layout from a spreadsheet): each cell goes back to its column. Any other
            // line fills the columns from the focused one on.
            const QStringList copied = CopiedFields();
            const QStringList fromFocus
                = copied.mid(std::max<qsizetype>(0, copied.indexOf(m_grid.CurrentColumn().field)));
            auto fill = [&](const QStringList& cells) {
                const QStringList& targets = cells.size() == copied.size() ? copied : fromFocus;
                for (int k = 0; k < cells.size() && k < targets.size(); ++k) {
                    Field* f = ds.FindField(targets[k]);
                    if (!f)
                        continue;
                    const QString cell = trimmedCell(cells[k]);
                    // A verdict is a word: a number that lands on it comes from another column.
                    if (isField(targets[k], "result") && pastedNumber(cell))
                        continue;
                    try {
                        if (f->DataType() == FieldType::Float) {
                            const double value = ParsePastedValue(cell);
                            if (value >= 0)
                                f->SetValue(value);
                        } else {
                            f->SetValue(cell);
                        }
                    } catch (const DataSetError&) {
                        // a cell the field cannot take is left out
                    }
                }
            };
            if (place == PastePlace::FillSelected) {
                for (qsizetype i = 0; i < ids.size() && size_t(i) < lines.size(); ++i) {
                    if (emptyRecord(lines[size_t(i)]) || !ds.Locate(QStringLiteral("id"), ids[i]) || !ds.Edit())
                        continue;
                    fill(lines[size_t(i)]);
                    if (!ds.Post())
                        throw DataSetError(ds.LastError());
                    pasted << ids[i];
                }
            } else {
                if (place == PastePlace::AtEnd)
                    ds.Last();
                for (const QStringList& line : lines) {
                    if (emptyRecord(line) || !AppendAfterCurrent(1))
                        continue;
                    fill(line);
                    if (!ds.Post())
                        throw DataSetError(ds.LastError());
                    pasted << CurrentId();
                }
            }
        }
    } catch (const DataSetError& e) {
        if (ds.Editing())
            ds.Cancel();
        Prompt::current().error(e.message());
    }
    Finish(pasted);
}

} // namespace vorlix
