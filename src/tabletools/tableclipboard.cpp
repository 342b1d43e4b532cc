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
#include "protocol/gridtext.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/settings.h"
#include "verdicts/verdictengine.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>

#include <cmath>
#include <limits>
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

    // A pasted cell with the units and marks of meters left out ("1,5GΩ" is 1500 MΩ), read as a
    // typed cell is; none when it is no finite number.
    std::optional<double> pastedNumber(const QString& text)
    {
        QString t = text;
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
        const std::optional<double> number = ReadTypedNumber(t);
        if (!number || !std::isfinite(*number * multiplier))
            return std::nullopt;
        return *number * multiplier;
    }

    // What a cell gives its field: the value to store, or why it is left out.
    struct CellValue {
        QVariant value;
        bool refused = false;
    };

    // A cell as its field takes it. Text from outside is read as a typed cell is; the program's
    // own rows carry numbers in the C form and their marker codes.
    CellValue cellValue(const Field& field, const QString& cell, bool ownFormat, int kind)
    {
        const QString t = ownFormat ? cell : trimmedCell(cell);
        const FieldType type = field.DataType();
        // An empty cell is an empty text, as a typed one is.
        if (type != FieldType::Float && type != FieldType::Integer)
            return { t.isNull() ? QString(QLatin1String("")) : t };
        if (t.trimmed().isEmpty())
            return { QVariant() };
        const std::optional<double> number = ownFormat ? ReadDecimal(t) : pastedNumber(t);
        if (!number || (!ownFormat && *number < 0 && !TakesNegativeValues(kind, field.FieldName())))
            return { {}, true };
        if (type == FieldType::Float)
            return { *number };
        if (*number != std::trunc(*number) || std::fabs(*number) > std::numeric_limits<int>::max())
            return { {}, true };
        return { qlonglong(*number) };
    }

    // Apart from the wizards' tr, which a unity build puts beside it.
    namespace clipboard
    {
        QString tr(const char* text)
        {
            return QCoreApplication::translate("vorlix::MeasMnip", text);
        }
    } // namespace clipboard

    // The fields a block of the program's own rows names on its third line, or why it does not
    // fit the table: a name the rows lack or given twice, or a row of another number of cells.
    std::optional<QString> blockMisfit(
        const DataSet& ds, const std::vector<QStringList>& lines, QList<Field*>* fields)
    {
        const QStringList names = lines.size() > 2 ? lines[2] : QStringList();
        if (names.isEmpty() || (names.size() == 1 && names.front().isEmpty()))
            return clipboard::tr("brak wiersza z nazwami pól");
        QStringList unknown;
        for (const QString& name : names) {
            Field* f = ds.FindField(name.trimmed());
            if (!f)
                unknown << name;
            else if (fields->contains(f))
                return clipboard::tr("pole „%1” występuje dwa razy").arg(name);
            fields->append(f);
        }
        if (!unknown.isEmpty())
            return clipboard::tr("tabela nie ma pól: %1").arg(unknown.join(QStringLiteral(", ")));
        for (size_t l = 3; l < lines.size(); ++l)
            if (!emptyRecord(lines[l]) && lines[l].size() != names.size())
                return clipboard::tr("liczba komórek wiersza %1 (%2) nie zgadza się z liczbą nazw pól (%3)")
                    .arg(l - 2)
                    .arg(lines[l].size())
                    .arg(names.size());
        return std::nullopt;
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

// The cells a paste left out, named by their line of the pasted text and their column.
class MeasMnip::Refusals
{
public:
    void add(int line, const QString& column, const QString& cell)
    {
        ++m_count;
        if (m_lines.size() < Listed)
            m_lines << clipboard::tr("wiersz %1, kolumna „%2”: „%3”").arg(line).arg(column, cell.trimmed());
    }
    // One message for the whole paste.
    void tell() const
    {
        if (m_count == 0)
            return;
        QStringList lines = m_lines;
        if (m_count > Listed)
            lines << clipboard::tr("oraz %1 innych").arg(m_count - Listed);
        Prompt::current().warning(
            clipboard::tr("Nie wklejono wartości, które nie są liczbami przyjmowanymi przez ich kolumnę:\n%1")
                .arg(lines.join(QLatin1Char('\n'))));
    }

private:
    static constexpr int Listed = 12;
    QStringList m_lines;
    int m_count = 0;
};

QString MeasMnip::ColumnTitle(const QString& field) const
{
    const QString title = m_grid.ColumnTitle(field);
    return title.isEmpty() ? field : title;
}

void MeasMnip::Paste(const QMimeData* data, PastePlace place)
{
    DataSet& ds = Rows();
    if (!CanPaste(data) || !ds.Active() || !m_data.BeginProtocolEdit() || !ds.CheckBrowseMode())
        return;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    WaitCursor wait;
    QVariantList pasted;
    Refusals refusals;
    try {
        if (data->hasFormat(TableFormat()))
            PasteRows(QString::fromUtf8(data->data(TableFormat())), place, refusals, pasted);
        else
            PasteText(data->text(), place, refusals, pasted);
    } catch (const DataSetError& e) {
        if (ds.Editing())
            ds.Cancel();
        Prompt::current().error(e.message());
    }
    Finish(pasted);
    refusals.tell();
}

// Rows of the program's own format: placed by the field names the block carries, as they were
// (same kind) or their circuit alone (another kind), then judged where they now stand.
void MeasMnip::PasteRows(QString block, PastePlace place, Refusals& refusals, QVariantList& pasted)
{
    DataSet& ds = Rows();
    const int target = Kind();
    QScopedValueRollback<bool> noCalculation(m_data.NoCalculation, true);
    while (block.endsWith(QChar(0)))
        block.chop(1);
    const std::vector<QStringList> lines = records(block);
    int source = -1;
    if (lines.size() >= 2 && lines[0] == QStringList { Marker }) {
        const QString kindText = lines[1].join(QLatin1Char('\t'));
        bool ok = false;
        source = kindText.trimmed().toInt(&ok);
        if (!ok)
            throw DataSetError(clipboard::tr("„%1” nie jest poprawną liczbą całkowitą").arg(kindText));
    }
    if (source <= 0)
        return;
    QList<Field*> fields;
    if (const auto misfit = blockMisfit(ds, lines, &fields)) {
        Prompt::current().warning(
            clipboard::tr("Wiersze ze schowka nie pasują do tej tabeli i nie zostały wklejone: %1.")
                .arg(*misfit));
        return;
    }
    const bool same = source == target || (insulationKind(source) && insulationKind(target));
    const Field& node = m_data.prot_client->FieldByName(QStringLiteral("node_filter"));
    const QVariant structId = node.IsNull() || node.AsInteger() == -1 ? QVariant() : node.Value();
    for (size_t l = 3; l < lines.size(); ++l) {
        if (emptyRecord(lines[l]))
            continue;
        QCoreApplication::processEvents();
        if (place == PastePlace::AtEnd)
            ds.Last();
        if (!AppendAfterCurrent(1))
            break;
        const QStringList& cells = lines[l];
        {
            QScopedValueRollback<bool> handlers(m_data.NoLineHandlers, true);
            for (int k = 0; k < fields.size(); ++k) {
                Field& f = *fields[k];
                const QString name = f.FieldName();
                if (f.Calculated() || isField(name, "id") || isField(name, "lp"))
                    continue;
                const bool carried
                    = same || isField(name, "symbol") || isField(name, "circuit") || isField(name, "isgroup");
                // An earth resistance of a disconnection row is the Re of a row protected by an RCD.
                Field* to = carried ? &f
                    : !same && source == 4 && target == 12 && isField(name, "value3")
                    ? &ds.FieldByName(QStringLiteral("value7"))
                    : nullptr;
                if (!to)
                    continue;
                const CellValue v = cellValue(*to, cells[k], true, target);
                if (v.refused) {
                    refusals.add(int(l) - 2, ColumnTitle(name), cells[k]);
                    continue;
                }
                to->SetValue(v.value);
            }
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
}

// Tab-separated text of a spreadsheet (or of the program's own text copy): cells read as typed
// cells are, from the focused column on, each row judged by its kind's rule.
void MeasMnip::PasteText(const QString& text, PastePlace place, Refusals& refusals, QVariantList& pasted)
{
    DataSet& ds = Rows();
    const int kind = Kind();
    const std::vector<QStringList> lines = records(text);
    const QVariantList ids = m_grid.WorkingIds();
    // A line of as many cells as a row copy writes is such a copy (the program's own, or the same
    // layout from a spreadsheet): each cell goes back to its column. Any other line fills the
    // columns from the focused one on.
    const QStringList copied = CopiedFields();
    const QStringList fromFocus
        = copied.mid(std::max<qsizetype>(0, copied.indexOf(m_grid.CurrentColumn().field)));
    // The verdict is the rule's where the kind has one; a remark stands in its place.
    const bool typedVerdict = !verdicts::KindJudged(kind);
    auto fill = [&](const QStringList& cells, int line) {
        const QStringList& targets = cells.size() == copied.size() ? copied : fromFocus;
        for (int k = 0; k < cells.size() && k < targets.size(); ++k) {
            Field* f = ds.FindField(targets[k]);
            if (!f)
                continue;
            const QString cell = trimmedCell(cells[k]);
            if (isField(targets[k], "result")) {
                // A verdict is a word: a number that lands on it comes from another column.
                if (pastedNumber(cell) || (!typedVerdict && cell != verdicts::RemarkMarker))
                    continue;
            }
            const CellValue v = cellValue(*f, cell, false, kind);
            if (v.refused) {
                refusals.add(line, ColumnTitle(targets[k]), cell);
                continue;
            }
            try {
                f->SetValue(v.value);
            } catch (const DataSetError&) {
                refusals.add(line, ColumnTitle(targets[k]), cell);
            }
        }
    };
    if (place == PastePlace::FillSelected) {
        for (qsizetype i = 0; i < ids.size() && size_t(i) < lines.size(); ++i) {
            if (emptyRecord(lines[size_t(i)]) || !ds.Locate(QStringLiteral("id"), ids[i]) || !ds.Edit())
                continue;
            fill(lines[size_t(i)], int(i) + 1);
            if (!ds.Post())
                throw DataSetError(ds.LastError());
            pasted << ids[i];
        }
        return;
    }
    if (place == PastePlace::AtEnd)
        ds.Last();
    for (size_t l = 0; l < lines.size(); ++l) {
        if (emptyRecord(lines[l]) || !AppendAfterCurrent(1))
            continue;
        fill(lines[l], int(l) + 1);
        if (!ds.Post())
            throw DataSetError(ds.LastError());
        pasted << CurrentId();
    }
}

} // namespace vorlix
