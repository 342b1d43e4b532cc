/*
 * Turns the rows of the other program's measurement tables into measurement lines of the protocol
 * being built. Each importer lists the columns it reads with their widths and hands them, together
 * with hooks, to ImportTable, which opens the file, adds a node and runs the append, fill and post
 * cycle for each line. The hooks see a TableRow, which reads cells from the current source row and
 * writes fields of the line being appended. Cell texts pass through the normalizing functions
 * first, which deal with unit letters, marks and the "<!>" text. Two importers build one line from
 * a run of source rows by advancing the TableRow, and ImportTable then skips the rows they used.
 * Errors of the database throw, while an unreadable file or cell is at most logged.
 */
#include "outsideimport/zelktables.h"

#include "base/dataset/field.h"
#include "base/dataset/sqldataset.h"
#include "base/decimaltext.h"
#include "outsideimport/zelkbuild.h"
#include "protocol/pdata.h"
#include "shell/messages.h"

#include <QFileInfo>
#include <QSqlRecord>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vorlix::zelk
{

namespace
{

    // The shortest scientific form of a value; short: a normal value of at most 15 digits, which
    // %.15g writes with the same digits and reads back as itself.
    struct Shortest {
        char text[64];
        const char* end = text;
        const char* e = text; // the exponent's 'e'
        bool isShort = false;
    };

    // Finds the fewest digits that still read back as the same double, such as 1.5e+03 for 1500,
    // and notes where the exponent starts so that NumberText can read it without parsing the rest.
    Shortest shortestOf(double value)
    {
        Shortest s;
        s.end = std::to_chars(s.text, s.text + sizeof s.text, value, std::chars_format::scientific).ptr;
        s.e = std::find(static_cast<const char*>(s.text), s.end, 'e');
        const auto digits = std::count_if(
            static_cast<const char*>(s.text), s.e, [](char c) { return c >= '0' && c <= '9'; });
        // Zero, subnormal values, infinities and NaN are not normal and so never count as short;
        // they take the callers' slower path. A value such as 0.30000000000000004 needs 17 digits
        // and is not short either.
        s.isShort = std::isnormal(value) && digits <= 15 && s.e != s.end;
        return s;
    }

    // QString::number(value, 'g', 15), without its slow exact path where it is not needed: a
    // short value in fixed notation for a decimal exponent from -4 to 14, else in its shortest
    // scientific form.
    QString NumberText(double value)
    {
        const Shortest shortest = shortestOf(value);
        if (!shortest.isShort)
            return QString::number(value, 'g', 15);
        int exponent = 0;
        // from_chars does not accept a leading plus, so the sign is stepped over when it is '+'. A
        // minus is left for it to read: "e+03" gives 3, "e-05" gives -5.
        std::from_chars(shortest.e + (shortest.e[1] == '+' ? 2 : 1), shortest.end, exponent);
        // These are the limits at which the 'g' format with 15 digits changes notation: 0.0001
        // stays fixed, while 0.00001 becomes "1e-05" and 1e15 becomes "1e+15".
        if (exponent < -4 || exponent >= 15)
            return QString::fromLatin1(shortest.text, shortest.end - shortest.text);
        char buffer[64];
        const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return QString::fromLatin1(buffer, fixed.ptr - buffer);
    }

    using Units = std::initializer_list<std::pair<QChar, double>>;
    // Values measured in mega units are the base here, so M changes nothing: "2G" becomes 2000 and
    // "500k" becomes 0.5.
    const Units ValueUnits { { QLatin1Char('M'), 1.0 }, { QLatin1Char('G'), 1000.0 },
        { QLatin1Char('k'), 0.001 } };
    // The same letters with plain ohms as the base: "2k" becomes 2000. Choosing the wrong one of
    // the two lists shifts a value by a factor of a million.
    const Units OhmUnits { { QLatin1Char('k'), 1e3 }, { QLatin1Char('M'), 1e6 }, { QLatin1Char('G'), 1e9 } };

    // The number of the text without its brackets, unit letters and ohms, scaled by each unit
    // letter it holds. The characters go in one pass (dropping each set in turn keeps the same
    // ones); "Ohm" is looked for only in a text that may hold it, as the case-blind search is slow.
    std::optional<double> Scaled(QStringView text, Units units)
    {
        // Tested before anything is dropped, because the loop below would strip the brackets and
        // leave only "!". The whole text must match; the result is -1 with no unit applied.
        if (text == QLatin1String("<!>"))
            return -1.0;
        // One flag for each entry of the unit list, so a letter that occurs twice scales only
        // once. A longer unit list needs more flags here, as the assertion below demands.
        std::array<bool, 4> found {};
        Q_ASSERT(units.size() <= found.size());
        QVarLengthArray<QChar, 64> kept;
        bool mayHoldOhm = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QChar(0x03A9))
                continue;
            const auto unit
                = std::find_if(units.begin(), units.end(), [c](const auto& u) { return u.first == c; });
            if (unit != units.end()) {
                found[size_t(unit - units.begin())] = true;
                continue;
            }
            // 'h' covers every plain spelling of "Ohm"; a character beyond ASCII also counts,
            // since the case-blind search may fold it.
            mayHoldOhm = mayHoldOhm || c == QLatin1Char('h') || c == QLatin1Char('H') || c.unicode() > 0x7f;
            kept.append(c);
        }
        // Different unit letters multiply with each other. With none the factor stays 1 and the
        // number is taken to be in the base unit of the list.
        double factor = 1;
        for (size_t i = 0; i < units.size(); ++i)
            if (found[i])
                factor *= units.begin()[i].second;
        std::optional<double> value;
        if (mayHoldOhm)
            value = ReadDecimal(
                QString(kept.data(), kept.size()).remove(QStringLiteral("Ohm"), Qt::CaseInsensitive));
        else
            value = ReadDecimal(QStringView(kept.data(), kept.size()));
        return value ? std::optional<double>(*value * factor) : std::nullopt;
    }

    QString textOf(const std::optional<double>& value)
    {
        return value ? NumberText(*value) : QString();
    }

} // namespace

std::optional<double> ValueNumber(const QString& text)
{
    return Scaled(text, ValueUnits);
}

std::optional<double> OhmNumber(const QString& text)
{
    return Scaled(text, OhmUnits);
}

QString NormalizeValueText(const QString& text)
{
    return textOf(ValueNumber(text));
}

QString NormalizeOhmText(const QString& text)
{
    return textOf(OhmNumber(text));
}

// Returns the cleaned text itself, not a rewritten number, so the digits stay as typed. Anything
// that is still no number comes back empty, which SetNumber passes over without a log line; a
// caller that wants the bad cell logged has to check for that itself.
QString NormalizeNumberText(const QString& text)
{
    if (text == QLatin1String("<!>"))
        return QStringLiteral("-1");
    QString cleaned = text;
    // Backslashes go first, so two slashes parted only by one are then removed as a pair. A single
    // slash stays, and the text is judged with it.
    cleaned.remove(QLatin1Char('\\')).remove(QStringLiteral("//")).remove(QLatin1Char('"'));
    return ReadDecimal(cleaned) ? cleaned : QString();
}

// Removes the "less than" sign of a limit, so "<50" becomes "50". The rest is not checked: unlike
// NormalizeNumberText it hands on a text that is no number, and SetNumber then logs the cell.
QString NormalizeLimitText(const QString& text)
{
    // Must precede the removal of '<', which would turn this mark into "!>".
    if (text == QLatin1String("<!>"))
        return QStringLiteral("-1");
    return QString(text).remove(QLatin1Char('<'));
}

QString RemarkText(const QStringList& remarks, int n)
{
    // Remarks are numbered from 1 in the tables: number 1 is element 0. Zero, a negative number or
    // one past the end gives an empty text.
    return n > 0 && n <= remarks.size() ? remarks[n - 1] : QString();
}

TableRow::TableRow(TZelkBuild& build, const ParadoxTable& table, const std::vector<TableColumn>& columns,
    const std::vector<int>& indexes, int row, SqlDataSet& values, FieldCache& fields)
    : m_build(build)
    , m_table(table)
    , m_columns(columns)
    , m_indexes(indexes)
    , m_row(row)
    , m_values(values)
    , m_fields(fields)
{
    // Read once while the row still points at the line's first source row. Log lines therefore
    // name the line by that LP, however far Advance has moved since.
    m_lp = Text("LP");
}

// Reads from the current source row, so the same column gives another cell after Advance. The text
// is cut to the column's declared width: NAZ_OBIEKT yields at most 40 characters where it is
// listed with 40.
QString TableRow::Text(const char* column) const
{
    int width = 255;
    int index = -2; // not among the import's columns: looked up by name
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (qstrcmp(m_columns[i].name, column) == 0) {
            width = m_columns[i].width;
            // The two lists run in parallel: indexes[i] is the place of columns[i] in the file.
            index = m_indexes[i];
        }
    if (index == -2)
        index = m_table.Column(QLatin1String(column));
    return m_table.Text(m_row, index).left(width);
}

void TableRow::SetValue(const char* field, const QVariant& value)
{
    // The names are the import's literals: the same text is the same pointer.
    auto known
        = std::find_if(m_fields.begin(), m_fields.end(), [field](const auto& f) { return f.first == field; });
    // The cache lives for the whole import, so a field is looked up by name on the first line and
    // then reached by its address. A literal with equal text at another address would just cost
    // one more lookup. The cached addresses hold only as long as the dataset keeps its field
    // objects.
    if (known == m_fields.end())
        known = m_fields.insert(m_fields.end(), { field, &m_values.FieldByName(QLatin1String(field)) });
    known->second->SetValue(value);
}

void TableRow::SetText(const char* field, const QVariant& value)
{
    SetValue(field, value);
}

// Notes the cell and nothing more: the field stays as it was and the import goes on.
void TableRow::LogBadCell(const char* column)
{
    m_build.LogLine(QStringLiteral("lp = ") + m_lp + QLatin1Char(' ') + QLatin1String(column));
}

// Both counters move together: m_row changes what Text reads next, m_consumed tells ImportTable
// how many source rows the line took.
void TableRow::Advance()
{
    ++m_row;
    ++m_consumed;
}

// A blank cell is normal and leaves the field unset in silence; a cell with text that is no number
// is logged under the given source column.
void TableRow::SetNumber(const char* field, const QString& text, const char* column)
{
    if (text.trimmed().isEmpty())
        return;
    if (const auto value = ReadDecimal(text))
        SetValue(field, *value);
    else
        LogBadCell(column);
}

// Rounds the noise of scaling away: a product of 0.30000000000000004 is stored as 0.3, because its
// text has 15 digits. Zero takes the text path too and stays 0. No value at all leaves the field
// unset and, unlike in SetNumber, writes no log line.
void TableRow::SetScaled(const char* field, const std::optional<double>& value, const char* column)
{
    // As its text would be read; a value its text does not keep goes by the text.
    if (value && shortestOf(*value).isShort)
        SetValue(field, *value);
    else if (value)
        SetNumber(field, NumberText(*value), column);
}

// The common course of all imports. It returns nothing when the file is absent or cannot be read,
// and otherwise the count of lines added, which can be smaller than the count of source rows when
// a line uses several. Errors of the protocol's datasets throw, so that the surrounding
// transaction is given up.
std::optional<int> ImportTable(TZelkBuild& build, const QString& path, int kind,
    const std::vector<TableColumn>& columns, const TableHooks& hooks)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    ParadoxTable table;
    QString problem;
    if (!ReadParadoxTable(path, &table, &problem)) {
        // Both texts go in with one arg call, so a "%2" inside a file name is not taken for the
        // second place marker.
        build.LogLine(
            LoadStrOfText("Nie zaimportowano tabeli %1: %2").arg(QFileInfo(path).fileName(), problem));
        return std::nullopt;
    }
    TPData& data = *build.ProtData;
    SqlDataSet& prot = *data.prot_client;
    // The header has to be in edit mode before its field is set and posted. This happens before
    // the rows are counted, so an empty table changes the filter too.
    if (!data.BeginProtocolEdit())
        throw ZelkError(LoadStrOfText("Nie można zmienić nagłówka protokołu."));
    prot.FieldByName(QStringLiteral("kind_filter")).SetValue(kind);
    if (!prot.Post())
        throw ZelkError(prot.LastError());
    const int count = int(table.rows.size());
    build.LogLine(LoadStrOfText("Liczba pomiarów do zaimportowania: %1...").arg(count));
    // Leaves before the node is made, so an empty table adds no bare node to the structure.
    if (count == 0)
        return 0;
    // Its rows hang on the node, so the editor shows them under it.
    const int node
        = data.AddStructNode(QStringLiteral("0"), kind, build.RootNodeId, StructNodeType::Root, 0, 0, 0);
    if (node < 0)
        throw ZelkError(data.LastError());
    const QVariant protId = prot.FieldByName(QStringLiteral("id")).Value();
    SqlDataSet& values = *data.m_values_client;
    // Each column's place found once, not for every cell.
    std::vector<int> indexes;
    for (const TableColumn& c : columns)
        indexes.push_back(table.Column(QLatin1String(c.name)));
    FieldCache fields;
    int added = 0;
    // A stop request is looked at between lines only, so a line once begun is always finished. The
    // lines posted so far stay counted in the result.
    for (int r = 0; r < count && !build.Stopped();) {
        // The callback is optional, and calling an empty std::function would throw.
        build.LetMessagesRun ? build.LetMessagesRun() : void();
        // Set again for every line because a hook may switch the handlers back on, as
        // ImportDisconnectionTable does for its calculation.
        data.QuietMode = true;
        data.NoLineHandlers = true;
        // Made anew for each line, so the consumed count starts at zero and LP is read from row r.
        // The column places and the field cache are shared by all lines.
        TableRow row(build, table, columns, indexes, r, values, fields);
        if (!values.Append())
            throw ZelkError(values.LastError());
        row.SetValue("struct_id", node);
        row.SetValue("p_id", protId);
        row.SetValue("type_id", kind);
        // Room between imported rows for lines inserted in the editor.
        row.SetValue("lp", (r + 1) * 10000);
        row.SetValue("lp_txt", row.Lp());
        // Set before the fill hook, so that a hook building a line from several rows can read this
        // text back and extend it.
        row.SetValue("circuit", row.Text(hooks.circuit));
        // An LP of a single dot marks a heading: it gets the group flag and an empty verdict, and
        // neither fill nor the remark and verdict columns are used for it.
        if (row.Lp() != QLatin1String(".")) {
            row.SetValue("isgroup", 0);
            row.SetValue("symbol", row.Text("NR_Z_RYS"));
            if (hooks.fill)
                hooks.fill(row);
            const QString remark = row.Text("NR_UWAG");
            // The cell holds the number of a remark, not its text. A fraction is cut off, so 2.7
            // means remark 2; a number without a remark leaves the description unset, and only a
            // cell that is no number is logged.
            if (hooks.remarks && !remark.trimmed().isEmpty()) {
                const auto number = ReadDecimal(remark);
                if (!number)
                    row.LogBadCell("NR_UWAG");
                else if (const QString text = RemarkText(build.RemarkList, int(*number)); !text.isEmpty())
                    row.SetValue("description", text);
            }
            // The other program's verdict stands where the kind's verdict is typed; elsewhere the
            // row's post judges it by the kind's rule.
            if (hooks.result)
                row.SetValue("result", row.Text("OCENA"));
        } else {
            row.SetValue("isgroup", 1);
            row.SetValue("result", QStringLiteral(""));
        }
        // Runs for headings as well, after all the fields are set and before the post, so whatever
        // it calculates is stored with the line.
        if (hooks.after)
            hooks.after(row);
        if (!values.Post())
            throw ZelkError(values.LastError());
        ++added;
        // A line built from a run moves past the rows it used, and only those.
        r += std::max(1, row.Consumed());
    }
    return added;
}

// Every reading is taken in mega units, so "500k" is stored as 0.5. The last column goes to
// value11, the same field as in ImportInsulationTnsTable, and value7 to value10 stay unset here.
std::optional<int> ImportInsulationTncTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "L1_L2", 6 }, { "L2_L3", 6 }, { "L3_L1", 6 }, { "L1_PEN", 6 }, { "L2_PEN", 6 }, { "L3_PEN", 6 },
        { "R_WYM", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 } };
    return ImportTable(build, path, 2, columns, { .fill = [](TableRow& row) {
        const std::pair<const char*, const char*> map[]
            = { { "value1", "L1_L2" }, { "value2", "L2_L3" }, { "value3", "L3_L1" }, { "value4", "L1_PEN" },
                  { "value5", "L2_PEN" }, { "value6", "L3_PEN" }, { "value11", "R_WYM" } };
        for (const auto& [field, column] : map)
            row.SetScaled(field, ValueNumber(row.Text(column)), column);
    } });
}

// Has the four extra readings with N, which fill value7 to value10. The field numbers must agree
// with those of kind 3, since the map is the only link between a column and its field.
std::optional<int> ImportInsulationTnsTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "L1_L2", 6 }, { "L2_L3", 6 }, { "L3_L1", 6 }, { "L1_PE", 6 }, { "L2_PE", 6 }, { "L3_PE", 6 },
        { "L1_N", 6 }, { "L2_N", 6 }, { "L3_N", 6 }, { "N_PE", 6 }, { "R_WYM", 6 }, { "OCENA", 5 },
        { "NR_UWAG", 8 } };
    return ImportTable(build, path, 3, columns, { .fill = [](TableRow& row) {
        const std::pair<const char*, const char*> map[]
            = { { "value1", "L1_L2" }, { "value2", "L2_L3" }, { "value3", "L3_L1" }, { "value4", "L1_PE" },
                  { "value5", "L2_PE" }, { "value6", "L3_PE" }, { "value7", "L1_N" }, { "value8", "L2_N" },
                  { "value9", "L3_N" }, { "value10", "N_PE" }, { "value11", "R_WYM" } };
        for (const auto& [field, column] : map)
            row.SetScaled(field, ValueNumber(row.Text(column)), column);
    } });
}

// Fills in the device and the limits of each line and then lets the program calculate the line.
// The hooks hold references to locals of this function, which is sound because ImportTable runs
// them before it returns.
std::optional<int> ImportDisconnectionTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "TYP_ZABEZP", 12 }, { "I_N", 6 }, { "Z_P", 6 }, { "U_D", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 } };
    // ImportTable makes the same check, but here it also spares the query for the devices when
    // there is no table.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // The devices the table may name: those of type 0, by bound value.
    const std::vector<QSqlRecord> devices = build.Rows(
        QStringLiteral("SELECT id, description FROM protections WHERE type = :t ORDER BY description, id"),
        { { QStringLiteral("t"), 0 } });
    TPData& data = *build.ProtData;
    data.QuietMode = true;
    SqlDataSet& prot = *data.prot_client;
    TableHooks hooks;
    // Runs for ordinary rows only. The protocol's net_id decides which voltage and which time the
    // line gets, so the header must be filled before this import.
    hooks.fill = [&](TableRow& row) {
        row.SetValue("vinteger1", 0);
        const QVariant net = prot.FieldByName(QStringLiteral("net_id")).Value();
        if (!net.isNull() && net.toInt() < 4) {
            row.SetValue("value5", prot.FieldByName(QStringLiteral("voltage_uo")).Value());
            const QString time = row.Text("U_D");
            // The cell is in milliseconds and the field in seconds: "200" is stored as 0.2. A
            // blank cell leaves the time unset without a log line.
            if (const auto ms = ReadDecimal(time))
                row.SetValue("value6", *ms / 1000.0);
            else if (!time.trimmed().isEmpty())
                row.LogBadCell("U_D");
        } else {
            // Reached for a net_id of 4 or more and also when it is not set; the cell U_D is not
            // read then, and the time is the fixed 5.
            row.SetValue("value5", prot.FieldByName(QStringLiteral("voltage_ul")).Value());
            row.SetValue("value6", 5);
        }
        // The whole name first, then the first device it begins.
        const QString type = row.Text("TYP_ZABEZP");
        const QSqlRecord* found = nullptr;
        for (const QSqlRecord& device : devices)
            if (device.value(1).toString().compare(type, Qt::CaseInsensitive) == 0) {
                found = &device;
                break;
            }
        // A second pass, so an exact name later in the list still beats an earlier prefix match.
        // The list is sorted by description, so the first match here is the first by name.
        if (!found)
            for (const QSqlRecord& device : devices)
                if (device.value(1).toString().startsWith(type, Qt::CaseInsensitive)) {
                    found = &device;
                    break;
                }
        if (found) {
            // The registered spelling replaces the one from the table, and ref1 keeps the id of
            // the device.
            row.SetValue("string1", found->value(1));
            row.SetValue("ref1", found->value(0));
        } else {
            // The question mark shows in the line that the type was not found; ref1 stays unset
            // and the row is imported all the same.
            row.SetValue("string1", type + QLatin1Char('?'));
            build.LogLine(
                LoadStrOfText("lp = %1. Brak definicji zabezpieczenia!!!  Typu: %2").arg(row.Lp(), type));
        }
        row.SetNumber("value1", row.Text("I_N"), "I_N");
        row.SetScaled("value3", OhmNumber(row.Text("Z_P")), "Z_P");
    };
    hooks.after = [&data](TableRow&) {
        // The program's own verdict replaces the other program's text.
        data.NoLineHandlers = false;
        data.CalculateMeasLine();
    };
    return ImportTable(build, path, 4, columns, hooks);
}

std::optional<int> ImportRcdTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "TEST", 6 }, { "I_N", 6 }, { "I_D_N", 6 }, { "I_PZ", 6 }, { "T_PW", 6 }, { "T_W", 6 }, { "U_D", 6 },
        { "OCENA", 5 }, { "NR_UWAG", 8 } };
    return ImportTable(build, path, 5, columns, { .fill = [](TableRow& row) {
        row.SetValue("string1", row.Text("NAZ_OBIEKT"));
        row.SetValue("string2", row.Text("TEST"));
        // A rated current that is there but no number is worth a log line.
        if (const QString in = row.Text("I_N"); !in.isEmpty()) {
            const QString cleaned = NormalizeNumberText(in);
            if (cleaned.isEmpty())
                row.LogBadCell("I_N");
            else
                row.SetNumber("value1", cleaned, "I_N");
        }
        // These cells come back empty from NormalizeNumberText when they hold no number, so they
        // are skipped without a log line, unlike I_N above.
        for (const auto& [field, column] :
            { std::pair { "value2", "I_PZ" }, { "value3", "T_PW" }, { "value6", "T_W" } })
            row.SetNumber(field, NormalizeNumberText(row.Text(column)), column);
        // The sign of a limit is dropped first: "<25" is stored as 25.
        row.SetNumber("value4", NormalizeLimitText(row.Text("U_D")), "U_D");
    } });
}

std::optional<int> ImportEarthingTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "I_N", 6 }, { "I_A", 6 }, { "R_P", 6 }, { "KAT_FAZOWY", 6 }, { "R_A", 6 }, { "U_D", 6 },
        { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } };
    return ImportTable(build, path, 14, columns, { .fill = [](TableRow& row) {
        // Only these two readings are stored; the other measurement columns are listed but not
        // copied. Neither is scaled, as no unit letter is expected by a plain SetNumber.
        row.SetNumber("value1", row.Text("R_P"), "R_P");
        row.SetNumber("value4", row.Text("R_A"), "R_A");
    } });
}

std::optional<int> ImportLightningProtectionTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "R_P", 6 }, { "W_K", 6 }, { "R_R", 6 }, { "R_A", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 },
        { "INNE", 5 } };
    // Earth resistances are in ohms here, not megaohms.
    return ImportTable(build, path, 6, columns, { .fill = [](TableRow& row) {
        // A "2k" in either resistance is stored as 2000, while W_K is a plain factor and goes in
        // unscaled.
        row.SetScaled("value1", OhmNumber(row.Text("R_P")), "R_P");
        row.SetNumber("value2", row.Text("W_K"), "W_K");
        row.SetScaled("value4", OhmNumber(row.Text("R_A")), "R_A");
    } });
}

std::optional<int> ImportCableTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "CIAGLOSC", 3 }, { "DLUGOSC", 6 }, { "PRZEKR_S", 6 }, { "R_P_K", 6 }, { "R_O_K", 6 },
        { "R_WYM_K", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } };
    return ImportTable(build, path, 7, columns, { .fill = [](TableRow& row) {
        row.SetValue("string1", row.Text("CIAGLOSC"));
        // The same text for every cable, as it is not taken from any column.
        row.SetValue("string2", QStringLiteral("Polwinitowa"));
        row.SetNumber("value1", row.Text("DLUGOSC"), "DLUGOSC");
        row.SetNumber("value2", row.Text("PRZEKR_S"), "PRZEKR_S");
        // In mega units, like the insulation tables: "2G" is stored as 2000.
        row.SetScaled("value3", ValueNumber(row.Text("R_P_K")), "R_P_K");
    } });
}

std::optional<int> ImportRcdDevicesTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "NR_OBW", 6 }, { "I_PZ", 6 }, { "T_PW", 6 }, { "U_D", 6 }, { "R_P", 6 }, { "OCENA", 5 },
        { "NR_UWAG", 8 }, { "INNE", 5 } };
    return ImportTable(build, path, 12, columns, { .fill = [](TableRow& row) {
        row.SetValue("string1", row.Text("NR_OBW"));
        row.SetNumber("value2", row.Text("I_PZ"), "I_PZ");
        // The same source columns go to other fields than in ImportRcdTable, where T_PW is value3
        // and U_D is value4. A field number has its meaning only within one kind.
        row.SetNumber("value6", row.Text("T_PW"), "T_PW");
        row.SetNumber("value5", NormalizeLimitText(row.Text("U_D")), "U_D");
        // The kind's earth resistance is in ohms.
        row.SetScaled("value7", OhmNumber(row.Text("R_P")), "R_P");
    } });
}

std::optional<int> ImportLightingTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
        { "MIEJSCE", 13 }, { "JM", 5 }, { "LX_POM", 6 }, { "LX_WYM", 8 }, { "OCENA", 5 }, { "NR_UWAG", 8 },
        { "INNE", 5 } };
    return ImportTable(build, path, 8, columns, { .fill = [](TableRow& row) {
        row.SetValue("string1", row.Text("MIEJSCE"));
        // The two illuminance cells are taken as plain numbers; the column JM is listed but not
        // copied to a field.
        row.SetNumber("value1", row.Text("LX_POM"), "LX_POM");
        row.SetNumber("value2", row.Text("LX_WYM"), "LX_WYM");
    } });
}

std::optional<int> ImportWeldersTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "OPIS", 60 },
        { "NAPIECIE", 5 }, { "KLASA_IZOLACJI", 8 }, { "IZO_POM", 5 }, { "IZO_WYM", 5 }, { "IZO_POM_OH", 5 },
        { "IZO_WYM_OH", 5 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } };
    TableHooks hooks;
    // Both are off because ImportTable reads these columns after fill, when the row already points
    // past the run; the verdict is taken from its own step instead.
    hooks.remarks = false;
    hooks.result = false;
    hooks.circuit = "OPIS";
    // One line from a run of rows, each carrying one test step named by the
    // first letter of INNE; the steps are tried once each, in their order.
    hooks.fill = [](TableRow& row) {
        auto circuit = [&row] {
            // Read back from the line being appended, so each step extends the text the earlier
            // ones left.
            return row.Build().ProtData->m_values_client->FieldByName(QStringLiteral("circuit")).AsString();
        };
        static const char steps[] = "ABCDEFGHIJKLM";
        // The view ends before the terminating zero, which a loop over the array itself would take
        // as one more letter.
        for (const char letter : std::string_view(steps)) {
            // Read again in each pass, as Advance may have moved on. With codes A, C, G, A the
            // steps A, C and G match in turn, the second A matches no later letter, and the line
            // ends with three rows used.
            const QString code = row.Text("INNE");
            if (code.isEmpty() || code.front() != QLatin1Char(letter))
                continue;
            switch (letter) {
            case 'A': {
                QString text = circuit();
                if (const QString u = row.Text("NAPIECIE"); !u.isEmpty())
                    text += QStringLiteral(", U=") + u + QLatin1Char('V');
                if (const QString k = row.Text("KLASA_IZOLACJI"); !k.isEmpty())
                    text += QStringLiteral(", Klasa izolacji: ") + k;
                row.SetValue("circuit", text);
                break;
            }
            case 'B':
                row.SetValue("circuit", circuit() + QStringLiteral(", ") + row.Text("OPIS"));
                break;
            case 'C':
                row.SetValue("string3", row.Text("OCENA"));
                break;
            case 'D':
                row.SetValue("string1", row.Text("OCENA"));
                break;
            case 'G':
            case 'H':
            case 'I': {
                // Each of the three steps has its own field for the reading, but they share value6
                // for the required value, so a later step of the run overwrites it.
                const char* field = letter == 'G' ? "value4" : letter == 'H' ? "value5" : "value3";
                row.SetNumber(field, row.Text("IZO_POM"), "IZO_POM");
                row.SetNumber("value6", row.Text("IZO_WYM"), "IZO_WYM");
                break;
            }
            case 'J':
            case 'L':
                row.SetValue("string2", row.Text("OCENA"));
                break;
            case 'M':
                row.SetValue("result", row.Text("OCENA"));
                break;
            default:
                // The letters E, F and K store nothing, yet their rows still count as used below,
                // so they do not start a line of their own.
                break;
            }
            row.Advance();
        }
    };
    return ImportTable(build, path, 10, columns, hooks);
}

std::optional<int> ImportPowerToolsTable(TZelkBuild& build, const QString& path)
{
    static const std::vector<TableColumn> columns { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "OPIS", 60 },
        { "MOC", 5 }, { "NAPIECIE", 5 }, { "KLASA_IZOLACJI", 8 }, { "IZO_POM", 5 }, { "IZO_WYM", 5 },
        { "IZO_POM_OH", 5 }, { "IZO_WYM_OH", 5 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } };
    TableHooks hooks;
    // As with the welders, the row has moved past the run when ImportTable would read these cells.
    hooks.remarks = false;
    hooks.result = false;
    hooks.circuit = "OPIS";
    // Steps "AXXXX" ... "NXXXX", then "XXXXX" with the verdict. The class
    // that steers the insulation steps belongs to this tool only.
    hooks.fill = [](TableRow& row) {
        // Local to the call, so no class carries over from the tool before. Without an A row it
        // stays empty, and the steps I, J and K then store nothing although their rows are used.
        QString toolClass;
        auto circuit = [&row] {
            return row.Build().ProtData->m_values_client->FieldByName(QStringLiteral("circuit")).AsString();
        };
        auto insulation = [&row](const char* measured, const char* required) {
            row.SetNumber(measured, row.Text("IZO_POM"), "IZO_POM");
            row.SetNumber(required, row.Text("IZO_WYM"), "IZO_WYM");
        };
        static const char steps[] = "ABCDEFGHIJKLMNX";
        for (const char letter : std::string_view(steps)) {
            const QString code
                = letter == 'X' ? QStringLiteral("XXXXX") : QLatin1Char(letter) + QStringLiteral("XXXX");
            // The whole code has to match, not just its first letter. A row with another code ends
            // the matching for this line, because the row only moves on after a match.
            if (row.Text("INNE") != code)
                continue;
            switch (letter) {
            case 'A': {
                QString text = circuit();
                if (const QString p = row.Text("MOC"); !p.isEmpty())
                    text += QStringLiteral(", P=") + p + QStringLiteral("kW");
                if (const QString u = row.Text("NAPIECIE"); !u.isEmpty())
                    text += QStringLiteral(", U=") + u + QLatin1Char('V');
                row.SetValue("circuit", text);
                // Kept for the later steps, since after Advance the cell would be read from the
                // next row.
                toolClass = row.Text("KLASA_IZOLACJI");
                row.SetValue("string1", toolClass);
                break;
            }
            case 'B':
            case 'C':
                row.SetValue("circuit", circuit() + QStringLiteral(", ") + row.Text("OPIS"));
                break;
            case 'D':
                row.SetValue("string2", row.Text("OCENA"));
                break;
            case 'E':
                row.SetValue("string3", row.Text("OCENA"));
                break;
            case 'F':
                row.SetValue("string4", row.Text("OCENA"));
                break;
            case 'I':
                if (toolClass == QLatin1String("I") || toolClass == QLatin1String("III"))
                    insulation("value1", "value2");
                else if (toolClass == QLatin1String("II"))
                    insulation("value3", "value4");
                break;
            case 'J':
                if (toolClass == QLatin1String("II"))
                    insulation("value5", "value6");
                break;
            case 'K':
                if (toolClass == QLatin1String("II"))
                    insulation("value1", "value2");
                break;
            case 'L':
                // Taken from the ohm columns and stored whatever the class is.
                row.SetNumber("value5", row.Text("IZO_POM_OH"), "IZO_POM_OH");
                row.SetNumber("value6", row.Text("IZO_WYM_OH"), "IZO_WYM_OH");
                break;
            case 'X':
                row.SetValue("result", row.Text("OCENA"));
                break;
            default:
                break;
            }
            // Reached by every matched step, also by G, H, M and N, which store nothing, so the
            // whole run counts as one line.
            row.Advance();
        }
    };
    return ImportTable(build, path, 9, columns, hooks);
}

} // namespace vorlix::zelk
