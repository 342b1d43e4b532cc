/*
 * Builds the texts of table cells that hold several lines for one result row of a power tool or a
 * welder, and puts them into the report's memos. An after-data handler finds the cell from the
 * memo's name, reads the current row through a field function and hands both to a text builder,
 * together with the options the running report gives. The builders themselves touch neither the
 * engine nor the memo. Cells of one row match up by line position alone, so a line without a value
 * stays as an empty string instead of being dropped.
 */
#include "printout/composedcells.h"

#include "printout/reportscript.h"
#include "printout/sectiondescriptor.h"
#include "reportengine/expression.h"
#include "reportengine/reportdataset.h"
#include "reportengine/valuetext.h"
#include "shell/messages.h"

namespace vorlix::printout
{

using namespace report;

namespace
{

    // Text needs its own test, as a variant holding an empty string is valid and not null. A
    // stored 0 is not empty here; plain() decides about that.
    bool empty(const QVariant& v)
    {
        return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    }

    // Nothing stored counts as 0, so a missing value fails the "> 0" tests and is never over the
    // meter's limit.
    double number(const QVariant& v)
    {
        return empty(v) ? 0 : valueToNumber(v);
    }

    // A stored value as a cell with HideZeros prints it: 0 and nothing are empty.
    QString plain(const QVariant& v, const QLocale& locale)
    {
        bool ok = false;
        // Zero is hidden only when the conversion reports success, so text that is no number still
        // goes on to valueToText().
        const double d = empty(v) ? 0 : valueToNumber(v, &ok);
        if (empty(v) || (ok && d == 0))
            return {};
        return valueToText(v, locale);
    }

    // A measured insulation above the meter's limit prints as ">" and the limit.
    std::optional<QString> overLimit(const QVariant& v, const CellOptions& o)
    {
        // The limit itself still prints as a number: with a limit of 200, a value of 200 prints as
        // it is and 201 prints as ">200".
        if (o.izoMax > 0 && number(v) > o.izoMax)
            return QStringLiteral(">") + numberToText(o.izoMax, o.locale);
        return std::nullopt;
    }

    // Up to the limit the rules of plain() hold, so a measured 0 comes out empty.
    QString capped(const QVariant& v, const CellOptions& o)
    {
        return overLimit(v, o).value_or(plain(v, o.locale));
    }

    QString text(const RowFields& row, const char* field)
    {
        const QVariant v = row(QLatin1String(field));
        return empty(v) ? QString() : v.toString();
    }

    // Hands over the raw value, so a caller can still tell a stored 0 from nothing, which number()
    // makes the same.
    QVariant field(const RowFields& row, const char* name)
    {
        return row(QLatin1String(name));
    }

    // Empty entries keep their line feeds: three entries, two of them empty, still make three
    // lines.
    QString joined(const QStringList& lines)
    {
        return lines.join(QLatin1Char('\n'));
    }

    // The composed cell a memo stands for, by its column word.
    template <class Cell> std::optional<Cell> cellOf(const MemoView& memo, const QHash<QString, Cell>& cells)
    {
        // Section 1 is the part between the first two underscores. A name without an underscore
        // gives an empty word, which neither table of cells lists, so the handler leaves that memo
        // as it is.
        const auto it = cells.constFind(memo.name().section(QLatin1Char('_'), 1, 1));
        return it == cells.constEnd() ? std::nullopt : std::optional<Cell>(*it);
    }

    // The function reads the dataset when it is called, so it follows the current row; the dataset
    // must live as long as the function is used. Without the dataset every field reads as nothing.
    RowFields rowOf(Engine& e)
    {
        ReportDataset* ds = e.dataset(QStringLiteral("frx_values_new_view"));
        return [ds](const QString& name) { return ds ? ds->value(name).value_or(QVariant()) : QVariant(); };
    }

} // namespace

QString ToolsCellText(ToolsCell cell, const RowFields& row, const CellOptions& o)
{
    const QString cls = text(row, "string1");
    const bool classI = cls == QLatin1String("I");
    const bool classII = cls == QLatin1String("II");
    // Class II prints its basic and additional insulation only when measured.
    const bool basic = classII && number(field(row, "value3")) > 0;
    // The two insulations are tested separately: with value3 at 0 and value5 at 20, line two stays
    // empty and the additional insulation keeps line three.
    const bool additional = classII && number(field(row, "value5")) > 0;
    // A group row has no unit on its first line and no assessment. A missing isgroup reads as 0
    // and so counts as a measurement.
    const bool measurement = number(field(row, "isgroup")) == 0;
    const QString megaohms = QStringLiteral("[M%1]").arg(Ohm);
    auto unitLines = [&] {
        return joined({ measurement ? megaohms : QString(),
            classI ? QStringLiteral("[%1]").arg(Ohm) : (basic ? megaohms : QString()),
            additional ? megaohms : QString() });
    };
    switch (cell) {
    case ToolsCell::Circuit:
        return joined({ text(row, "circuit"),
            classI ? LoadStrOfText("Rezystancja przewodu PE")
                   : (basic ? LoadStrOfText("Izolacja podstawowa") : QString()),
            additional ? LoadStrOfText("Izolacja dodatkowa") : QString() });
    case ToolsCell::MeasuredValue:
        return joined({ capped(field(row, "value1"), o),
            classI ? plain(field(row, "value5"), o.locale)
                   : (basic ? capped(field(row, "value3"), o) : QString()),
            additional ? capped(field(row, "value5"), o) : QString() });
    case ToolsCell::RequiredValue:
        return joined({ plain(field(row, "value2"), o.locale),
            classI ? plain(field(row, "value6"), o.locale)
                   : (basic ? plain(field(row, "value4"), o.locale) : QString()),
            additional ? plain(field(row, "value6"), o.locale) : QString() });
    // Both unit columns share these lines, since a measured value and its requirement use the same
    // unit: ohms for the PE conductor, megaohms for the insulations.
    case ToolsCell::MeasuredUnit:
    case ToolsCell::RequiredUnit:
        return unitLines();
    case ToolsCell::Result:
        if (!measurement)
            return {};
        return joined({ LoadStrOfText("Wynik oględzin zewnętrznych:") + text(row, "string2"),
            LoadStrOfText("Wynik oględzin wewnętrznych:") + text(row, "string3"),
            LoadStrOfText("Próba biegu jałowego:") + text(row, "string4"),
            LoadStrOfText("Ocena końcowa:") + text(row, "result") });
    }
    return {};
}

// Circuit fixes where each caption stands, and the other cells put their values at the same line
// numbers. Adding or removing a caption means changing the lists in Measured and Required and the
// indexes in Result too.
QString WelderCellText(WelderCell cell, const RowFields& row, const CellOptions& o)
{
    // A measured insulation in MΩ with its unit; nothing stored prints nothing.
    auto insulation = [&](const char* name) {
        // Only a missing value is left out; a stored 0 is formatted with its unit, unlike in the
        // tool table, where capped() blanks it.
        const QVariant v = field(row, name);
        if (empty(v))
            return QString();
        return overLimit(v, o).value_or(
            FormatValueUnit(number(v), Ohm, 1000000, true, o.autoValueUnit, o.locale));
    };
    // A required value with its unit; without a value, no bare unit.
    auto required = [&](const char* name, const char* unit) {
        const QString value = plain(field(row, name), o.locale);
        return value.isEmpty() ? value : value + QLatin1Char(' ') + QString::fromUtf8(unit);
    };
    const QString indent = QStringLiteral("   ");
    switch (cell) {
    case WelderCell::Circuit: {
        QStringList lines { text(row, "circuit") };
        for (const char* line :
            // untranslated from here: each line goes through the catalogue
            { "Pomiar napięcia biegu jałowego Uo", "Układ automatycznego obniżenia napięcia działa poprawnie",
                "Ciągłość przewodu ochornnego jest zachowana", "Wynik oględzin zewnętrznych" })
            lines << indent + LoadStrOfText(line);
        lines << QString() << LoadStrOfText("<u>Pomiar rezystancji izolacji transformatora</u>");
        for (const char* line : { "Rezystancja izolacji pomiędzy uzwojeniem pierwotnym A1 a wtórnym A2",
                 "Rezystancja izolacji pomiędzy uzwojeniem pierwotnym A1 a obudową",
                 "Rezystancja izolacji pomiędzy uzwojeniem wtórnym A2 a obudową" })
            lines << indent + LoadStrOfText(line);
        lines << QString() << LoadStrOfText("<u>Pomiar rezystancji izolacji pozostałych obwodów</u>");
        for (const char* line : { "Rezystancja izolacji pomiędzy obowdem wejściowym a obwodem spawania",
                 "Rezystancja izolacji pomiędzy obowdem spawania a dostępnymi częściami przewodzącymi",
                 "Rezystancja izolacji pomiędzy obowdem spawania a obwodem sterowania",
                 "Rezystancja izolacji pomiędzy obowdem sterowania a dostępnymi częściami przewodzącymi" })
            // untranslated to here
            lines << indent + LoadStrOfText(line);
        lines << QString() << LoadStrOfText("<u>Ocena końcowa</u>");
        return joined(lines);
    }
    case WelderCell::Measured:
        return joined({ QString(), plain(field(row, "value1"), o.locale) + QStringLiteral(" V"), QString(),
            QString(), QString(), QString(), QString(), insulation("value3"), insulation("value4"),
            insulation("value5"), QString(), QString(), insulation("value7"), insulation("value9"),
            insulation("value11"), insulation("value13") });
    case WelderCell::Required:
        // The one requirement in value6 serves all three transformer lines; each of the other
        // circuits has its own, in the field after its measured value (value8 for value7).
        return joined({ QString(), required("value2", "V"), QString(), QString(), QString(), QString(),
            QString(), required("value6", "MΩ"), required("value6", "MΩ"), required("value6", "MΩ"),
            QString(), QString(), required("value8", "MΩ"), required("value10", "MΩ"),
            required("value12", "MΩ"), required("value14", "MΩ") });
    case WelderCell::Result: {
        // All eighteen entries start empty, so only the lines that carry a result need setting.
        QStringList lines(18);
        lines[2] = text(row, "string1");
        lines[3] = text(row, "string2");
        lines[4] = text(row, "string3");
        lines[17] = text(row, "result");
        return joined(lines);
    }
    }
    return {};
}

CellOptions CellOptionsOf(Engine& e)
{
    CellOptions o;
    o.izoMax = valueToNumber(e.evaluate(QStringLiteral("IZOMeterMaxValue")));
    o.autoValueUnit = isTrue(e.evaluate(QStringLiteral("AutoValueUnit")));
    o.locale = e.report().locale;
    return o;
}

void ToolsCellOnAfterData(Engine& e, MemoView& memo)
{
    static const QHash<QString, ToolsCell> cells {
        { QStringLiteral("Circuit"), ToolsCell::Circuit },
        { QStringLiteral("Value5V"), ToolsCell::MeasuredValue },
        { QStringLiteral("Value5U"), ToolsCell::MeasuredUnit },
        { QStringLiteral("Value6V"), ToolsCell::RequiredValue },
        { QStringLiteral("Value6U"), ToolsCell::RequiredUnit },
        { QStringLiteral("Result"), ToolsCell::Result },
    };
    const auto cell = cellOf(memo, cells);
    if (!cell)
        return;
    memo.text = ToolsCellText(*cell, rowOf(e), CellOptionsOf(e));
    // The whole assessment is never the verdict text: bold and colour only.
    if (*cell == ToolsCell::Result)
        ResultMemoOnAfterData(e, memo);
}

void WelderCellOnAfterData(Engine& e, MemoView& memo)
{
    static const QHash<QString, WelderCell> cells {
        { QStringLiteral("Circuit"), WelderCell::Circuit },
        { QStringLiteral("Value1"), WelderCell::Measured },
        { QStringLiteral("Value2"), WelderCell::Required },
        { QStringLiteral("Result"), WelderCell::Result },
    };
    const auto cell = cellOf(memo, cells);
    if (!cell)
        return;
    const RowFields row = rowOf(e);
    if (*cell == WelderCell::Result) {
        // The verdict colours the whole assessment, red on the negative one.
        memo.text = text(row, "result");
        ResultMemoOnAfterData(e, memo);
    }
    // Has to come last: the bare verdict set above served the colouring only and is replaced here
    // by the full text.
    memo.text = WelderCellText(*cell, row, CellOptionsOf(e));
}

} // namespace vorlix::printout
