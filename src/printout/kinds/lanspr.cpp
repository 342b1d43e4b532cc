// The two tables with grouped titles: LAN cabling (two title rows) and the
// installation check (three, the third turned).

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;
using report::HAlign;
using report::StretchMode;
using report::VAlign;

namespace
{

    // Turns a braced list of column names into the spans of a title; an empty list gives no spans.
    // The names must match the strips' names exactly.
    QStringList names(std::initializer_list<const char*> list)
    {
        QStringList out;
        for (const char* n : list)
            out << QLatin1String(n);
        return out;
    }

    Caption text(const char* t)
    {
        return Caption::literal(QString::fromUtf8(t));
    }

    ColumnSpec styled(ColumnSpec c, const char* style)
    {
        c.headerStyle = QLatin1String(style);
        return c;
    }

} // namespace

// Each strip carries units and data alone, while its titles are separate records on rows 0 and 1
// made from the same strip. Row 0 names the three groups and row 1 the quantities within them.
SectionDescriptor LanSection()
{
    auto strip = [](const char* name, const char* units, const char* unitsStyle = nullptr) {
        ColumnSpec c = FieldColumn(QLatin1String(name), 0.9, {}, QString::fromUtf8(units));
        // The title records supply the header cells, so the strip must not add one of its own.
        c.hasHeader = false;
        if (unitsStyle)
            c.unitsStyle = QLatin1String(unitsStyle);
        return c;
    };
    // The titles keep the row's height; the text cells take the band's.
    auto title
        = [](const ColumnSpec& s, int row, const char* t, std::initializer_list<const char*> spans = {}) {
              ColumnSpec c = TitleRow(s, row, text(t), names(spans));
              c.headerStretch = StretchMode::None;
              return c;
          };
    // The units cell holds the word for the cable end, so the two ends need no separate titles on
    // row 1.
    auto connection = [](const char* name, const char* units) {
        ColumnSpec c = FieldColumn(QLatin1String(name), 1.3, {}, QString::fromUtf8(units));
        c.hasHeader = false;
        return c;
    };
    auto scheme = [](const ColumnSpec& s) {
        // TitleRow switches header expressions on; the digits are plain text, so they are switched
        // off again on the next line.
        ColumnSpec c = styled(TitleRow(s, 1, text("12345678")), "TableUnits");
        c.headerExpressions = false;
        return c;
    };
    // Named because each strip is used at least twice or serves in a span: as the model for titles
    // and as the column itself. Both uses must share one width, or a title would not fit its
    // column.
    const ColumnSpec v10 = strip("Value10", "[db]"), v9 = strip("Value9", "F[MHz]"),
                     v8 = strip("Value8", "[db]"), v7 = strip("Value7", "F[MHz]"),
                     v6 = strip("Value6", "[db]"), v5 = strip("Value5", "F[MHz]"),
                     v4 = strip("Value4", "[pF]"), v3 = strip("Value3", "[W]", "TableUnitsSymbol"),
                     v2 = strip("Value2", "[W]", "TableUnitsSymbol"), v1 = strip("Value1", "[m]"),
                     s2 = connection("String2", "Koniec"), s1 = connection("String1", "Początek");
    const ColumnSpec circuit = CircuitColumn(QStringLiteral("Nazwa obwodu"));
    ColumnSpec result = ResultColumn();
    // The word "Pomiaru" moves to a title on row 1, which frees the units cell for the yes/no
    // caption.
    result.units = Caption::yesNo(false);
    // A group title is made from the leftmost strip of its group and names every strip it covers:
    // v7 covers Value7 to Value10, four strips of 0.9 cm or 3.6 cm. The strips themselves follow
    // from right to left, v10 first. The blank titles fill row 1 over Lp, Symbol and the circuit.
    return Section(QStringLiteral("LAN"), circuit, result,
        {
            title(v7, 0, "Zuzozad dla kombinacji par", { "Value7", "Value8", "Value9", "Value10" }),
            title(v1, 0, "Zuzozad dla poszczególnych par",
                { "Value1", "Value2", "Value3", "Value4", "Value5", "Value6" }),
            title(s1, 0, "Połączenie", { "String1", "String2" }),
            styled(TitleRow(LpColumn(), 1, {}), "TableUnits"),
            styled(TitleRow(SymbolColumn(), 1, {}), "TableUnits"),
            styled(TitleRow(circuit, 1, {}), "TableUnits"),
            styled(TitleRow(result, 1, text("Pomiaru")), "TableUnits"),
            title(v9, 1, "ACR", { "Value9", "Value10" }),
            title(v7, 1, "Przesłuch", { "Value7", "Value8" }),
            title(v5, 1, "Tłumienność", { "Value5", "Value6" }),
            title(v4, 1, "C"),
            title(v3, 1, "R"),
            title(v2, 1, "Z"),
            title(v1, 1, "L"),
            scheme(s2),
            scheme(s1),
            v10,
            v9,
            v8,
            v7,
            v6,
            v5,
            v4,
            v3,
            v2,
            v1,
            s2,
            s1,
        },
        QString::fromUtf8(
            "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, L - długość, Z - "
            "Impedancja, R - rezystancja, C - Pojemność"));
}

// Groups stand on rows 0 and 1, and the turned titles of the single strips on row 2. Lp and Symbol
// need a correction after Section() returns, because Section() creates those two itself.
SectionDescriptor SprSection()
{
    // A column of the third title row: its title turned, set left and centred
    // on the row's height.
    auto strip = [](const char* name, double width, const char* header, const char* units,
                     const char* unitsStyle = nullptr) {
        ColumnSpec c
            = FieldColumn(QLatin1String(name), width, QString::fromUtf8(header), QString::fromUtf8(units));
        c.headerRow = 2;
        // Applies to the strip's own title; TitleRow resets it, so group titles made from the
        // strip stay level.
        c.rotation = 90;
        c.headerHAlign = HAlign::Left;
        c.headerVAlign = VAlign::Center;
        if (unitsStyle)
            c.unitsStyle = QLatin1String(unitsStyle);
        return c;
    };
    const char* const symbolUnits = "TableUnitsSymbol";
    ColumnSpec string2 = strip("String2", 0.7, "Przycisk TEST", "[T/N]");
    string2.headerHAlign = HAlign::Center;
    const ColumnSpec value16 = strip("Value16", 0.7, "5 x IΔn", "[ms]");
    const ColumnSpec value15 = strip("Value15", 0.7, "1 x IΔn", "[ms]");
    const ColumnSpec value14 = strip("Value14", 0.7, "Czułość (IΔn)", "[mA]");
    // Its name "Zs" stands on row 0, so the strip's own title is blank and needs no turning.
    ColumnSpec value3 = strip("Value3", 0.7, "", "[W]", symbolUnits);
    value3.rotation = 0;
    value3.headerHAlign = HAlign::Center;
    ColumnSpec string4 = strip("String4", 0.7, "Biegunowość", "[T/N]");
    string4.headerVAlign = VAlign::Top;
    const ColumnSpec value13 = strip("Value13", 0.8, "L-PE", "[MW]", symbolUnits);
    const ColumnSpec value12 = strip("Value12", 0.8, "L-L", "[MW]", symbolUnits);
    const ColumnSpec value11 = strip("Value11", 0.7, "Ciągłość PE", "[W]", symbolUnits);
    const ColumnSpec value9 = strip("Value9", 0.8, "Przewód PE", "[mm<sup>2</sup>]");
    const ColumnSpec value8 = strip("Value8", 0.8, "Przewody czynne", "[mm<sup>2</sup>]");
    const ColumnSpec string3 = strip("String3", 0.7, "Sposób ułożenia", "[-]");
    const ColumnSpec value7 = strip("Value7", 0.7, "Zdolność zwarciowa", "[kA]");
    const ColumnSpec value1 = strip("Value1", 0.7, "Prąd znamionowy", "[A]");
    const ColumnSpec string1 = strip("String1", 1.0, "Typ", "[-]");

    // Lp, Symbol, Circuit and Result: titled on the first row, empty below.
    ColumnSpec lp = LpColumn(), symbol = SymbolColumn(),
               circuit = CircuitColumn(QStringLiteral("Nazwa obwodu")), result = ResultColumn({});
    // The loop goes through pointers so that the four local records themselves change, not copies
    // of them.
    for (ColumnSpec* c : { &lp, &symbol, &circuit, &result }) {
        c->header = {};
        c->headerRow = 2;
    }
    auto row0 = [&](const ColumnSpec& s, const char* t, std::initializer_list<const char*> spans = {}) {
        return TitleRow(s, 0, text(t), names(spans));
    };
    auto row1 = [&](const ColumnSpec& s, const char* t, std::initializer_list<const char*> spans = {}) {
        return TitleRow(s, 1, text(t), names(spans));
    };
    // On each of rows 0 and 1 the titles and their spans together cover all fifteen strips; the
    // empty titles hold the places that have no caption. A new strip therefore needs a title or a
    // place in a span on both rows, besides its own entry in the right-to-left list at the end.
    SectionDescriptor d = Section(QStringLiteral("SPR"), circuit, result,
        {
            TitleRow(lp, 0, LpColumn().header),
            TitleRow(symbol, 0, SymbolColumn().header),
            row0(circuit, "Nazwa obwodu"),
            TitleRow(result, 0, ResultColumn().header),
            row0(value14, "RCD", { "Value14", "Value15", "Value16", "String2" }),
            row0(value3, "Zs"),
            row0(string4, ""),
            row0(value12, "Rezystancja", { "Value12", "Value13" }),
            row0(value11, ""),
            row0(string3, "Przewody", { "String3", "Value8", "Value9" }),
            row0(string1, "Zabezpieczenia", { "String1", "Value1", "Value7" }),
            row1(lp, ""),
            row1(symbol, ""),
            row1(circuit, ""),
            styled(row1(result, "Pomiaru"), "TableUnits"),
            row1(string2, ""),
            row1(value15, "Czas\ndziałania", { "Value15", "Value16" }),
            row1(value14, ""),
            row1(value3, ""),
            row1(string4, ""),
            row1(value12, "Izolacji", { "Value12", "Value13" }),
            row1(value11, ""),
            row1(value8, "Przekroje", { "Value8", "Value9" }),
            row1(string3, ""),
            row1(string1, "nadprądowe", { "String1", "Value1", "Value7" }),
            string2,
            value16,
            value15,
            value14,
            value3,
            string4,
            value13,
            value12,
            value11,
            value9,
            value8,
            string3,
            value7,
            value1,
            string1,
        },
        {});
    // Lp and Symbol come from Section() with their usual titles; SPR's stand on row 3, empty.
    for (ColumnSpec& c : d.columns)
        if ((c.name == QLatin1String("Lp") || c.name == QLatin1String("Symbol")) && c.hasData) {
            // The hasData test picks the real columns: the titles for Lp and Symbol share those
            // names but have no data cell. Without it the captions on row 0 would be blanked and
            // moved down as well.
            c.header = {};
            c.headerRow = 2;
        }
    // One height for each header row, 3.6 cm in all; the third is the tallest because the turned
    // titles run along it. Set on the finished descriptor, since Section() starts from a copy of
    // the table row.
    d.headerHeightsCm = { 0.5, 0.6, 2.5 };
    return d;
}

} // namespace vorlix::printout
// untranslated to here
