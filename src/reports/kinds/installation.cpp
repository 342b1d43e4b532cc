/*
 * Describes the printed tables for inspection, protective devices, cables, insulation, earthing
 * and lighting, and adds them to a vector owned by the caller. A block starts from table(), fills
 * the column list, chooses a default foot or a legend text and moves the entry in; none depends on
 * another block having run. Tables for related measurements do share field numbers, handlers or a
 * foot key, so an edit to one often calls for a look at its neighbours. Columns only name the
 * fields, handlers and tags to be used; no value is read, converted or rated in this code.
 */
#include "reports/kinds/kindtable.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

// Installation, protection, insulation, earthing and lighting tables.

namespace vorlix::reports::kinds
{

using report::HAlign;

// The caller gets the tables only through pages, where entries already present keep their places.
// The blocks could change places without altering any entry, since none reads pages back; only the
// order in the vector would differ. Each table here sets exactly one source for its foot, either
// defaultFoot or a legend text, so a block with neither would stand out. Column widths add up to
// 190 mm, except for SPR with 185.
void AddInstallationTables(std::vector<KindTable>& pages)
{
    { // PageINSP
        KindTable p = table(15);
        // With three columns and no symbol, the rating can take 30 mm where the other tables in
        // this file give it 15: 10 + 150 + 30 = 190. The running number has a handler of its own,
        // Memo29OnAfterData, which no other table here uses, so this first column is not
        // interchangeable with theirs.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {"Memo29OnAfterData"}, false),
            col("INSPCircuitMemo", cell("Przedmiot oględzin"), cell(""), "circuit", 150, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("Ocena"), cell("oględzin"), "result", 30, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("INSP");
        pages.push_back(std::move(p));
    }
    { // PageSPR
        // The one table here for a 185 mm page and the only one that sets lineMm. The other tables
        // keep what table() gives them.
        KindTable p = table(34);
        // "Czas działania" takes two lines; the narrow columns' names stand turned.
        p.lineMm = { 5, 8, 25 };
        // Fourteen of the nineteen headings are Turned, so that a name such as Prąd znamionowy can
        // stand over a 7 mm column; the other five are TopLine. The flags are bits joined with |,
        // so TurnedTop and TurnedCentred are added to Turned and do not replace it. The fields do
        // not follow the columns: Z_s reads value3 and stands between string4 and value14. The
        // widths are 10 + 15 + 33 + 10 + 10 × 7 + 4 × 8 + 15 = 185.
        p.columns = {
            col("", cell("lp.", "", TopLine), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("", cell("Symbol", "", TopLine), cell(""), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("SPRDataCircuitMemo", cell("Nazwa obwodu", "", TopLine), cell(""), "circuit", 33, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("Typ", "", Turned), cell("[-]"), "string1", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Prąd znamionowy", "", Turned), cell("[A]"), "value1", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Zdolność zwarciowa", "", Turned), cell("[kA]"), "value7", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Sposób ułożenia", "", Turned), cell("-"), "string3", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przewody czynne", "", Turned), cell("[mm<sup>2</sup>]"), "value8", 8, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przewód PE", "", Turned), cell("[mm<sup>2</sup>]"), "value9", 8, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ciągłość PE", "", Turned), cell("[Ω]", "", Symbol), "value11", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("L - L", "", Turned), cell("[MΩ]", "", Symbol), "value12", 8, HAlign::Center, Dock::Right, {}, true),
            col("", cell("L - PE", "", Turned), cell("[MΩ]", "", Symbol), "value13", 8, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Biegunowość", "", Turned | TurnedTop), cell("T/N"), "string4", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Zs", "", TopLine), cell("[Ω]", "", Symbol), "value3", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Czułość (IΔn)", "", Turned), cell("[mA]"), "value14", 7, HAlign::Center, Dock::Right, {}, false),
            col("", cell("1 x IΔn", "", Turned), cell("[ms]"), "value15", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("5 x IΔn", "", Turned), cell("[ms]"), "value16", 7, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przycisk TEST", "", Turned | TurnedCentred), cell("T/N"), "string2", 7, HAlign::Center, Dock::Right, {}, false),
            col("", cell("Ocena", "", TopLine), cell(""), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The key SSW is shared by SPR, SWZ and SWZL, so a change to that default foot concerns
        // all three pages.
        p.defaultFoot = QStringLiteral("SSW");
        pages.push_back(std::move(p));
    }
    { // PageSWZ
        // The page is SWZ, but its memo names and foot key say SSW. The names follow no strict
        // pattern either: SSWHeaderCircuiMemo, SSWHeadwrResult, and UnitsZSZMemo without the
        // prefix. They are strings that have to match exactly wherever they are looked up, so keep
        // them as spelled.
        KindTable p = table(4);
        // value8, value9 and string2 have only none() or Hidden cells above them, yet their 13 +
        // 13 + 15 = 41 mm count: 10 + 15 + 24 + 41 + 20 + 5 × 13 + 15 = 190. That is why the
        // circuit name has just 24. The headings t_a, Z_SZ and Z_S each have a second text, U_L,
        // R_E and R_A. Time gives way to a voltage there, so its unit has a second text too, [V]
        // for [s]; the other two stay in [Ω] and need none.
        p.columns = {
            col("SSWDataLpMemo", cell("lp.", "SSWHeaderLpMemo"), cell("", "SSWUnitsLpMemo"), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("SSWDataSymbolMemo", cell("Symbol", "SSWHeaderSymbolMemo"), cell("", "SSWUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("SSWCircuitMemo", cell("Nazwa obwodu", "SSWHeaderCircuiMemo"), cell(""), "circuit", 24, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("SSWValue8Memo", none(), cell("I [mA]", "SSWUnitsValue8Memo", Hidden), "value8", 13, HAlign::Center, Dock::Right, {}, false),
            col("SSWValue9Memo", none(), none(), "value9", 13, HAlign::Center, Dock::Right, {}, false),
            col("SSWString2Memo", none(), cell("Ocena", "SSWUnitsString2Memo", Hidden), "string2", 15, HAlign::Center, Dock::Right, {}, false),
            col("SSWString1Memo", cell("Typ"), cell("zabezp."), "string1", 20, HAlign::Center, Dock::Right, {}, false),
            col("SSWValue1Memo", cell("I<sub>n</sub>"), cell("[A]"), "value1", 13, HAlign::Center, Dock::Right, {}, true, "InMilliamps"),
            col("SSWValue2Memo", cell("I<sub>a</sub>"), cell("[A]"), "value2", 13, HAlign::Center, Dock::Right, {}, true),
            col("SSWDataTimeMemo", cell("t<sub>a</sub>", "SSWHeaderTimeMemo", 0, 4, "U<sub>L</sub>"), cell("[s]", "SSWUnitsTimeMemo", 0, 4, "[V]"), "value13", 13, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true, "SwzTime"),
            col("SSWDataZSZMemo", cell("Z<sub>SZ</sub>", "SSWHeaderZSZMemo", 0, 4, "R<sub>E</sub>"), cell("[Ω]", "UnitsZSZMemo", Symbol), "value7", 13, HAlign::Center, Dock::Right, {}, true, "SwzLoop"),
            col("SSWDataZSMemo", cell("Z<sub>S</sub>", "SSWHeaderZSMemo", 0, 4, "R<sub>A</sub>"), cell("[Ω]", "UnitsZSMemo", Symbol), "value4", 13, HAlign::Center, Dock::Right, {}, true),
            col("SSWResultMemo", cell("Ocena", "SSWHeadwrResult"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("SSW");
        pages.push_back(std::move(p));
    }
    { // PageSWZL
        KindTable p = table(31);
        // The field numbers do not match those of SWZ, although both tables deal with loop
        // impedance: t_a is value6 here and value13 there, value7 is Z_L1-L2 here and Z_SZ there,
        // value4 is Z_W here and Z_S there. A column copied from one to the other would read the
        // wrong field. The three measured impedances have the ErrorText tag, the limit Z_W does
        // not. The widths are 10 + 15 + 53 + 20 + 7 × 11 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("SWZLDataSymbolMemo", cell("Symbol"), cell(""), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("SWZLDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 53, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("Typ"), cell("zabezp."), "string1", 20, HAlign::Center, Dock::Right, {}, false),
            col("", cell("I<sub>n</sub>"), cell("[A]"), "value1", 11, HAlign::Center, Dock::Right, {}, true, "InMilliamps"),
            col("", cell("I<sub>a</sub>"), cell("[A]"), "value2", 11, HAlign::Center, Dock::Right, {}, true),
            col("", cell("t<sub>a</sub>"), cell("[s]"), "value6", 11, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("Z<sub>L1-L2</sub>"), cell("[Ω]", "", Symbol), "value7", 11, HAlign::Center, Dock::Right, {}, true, "ErrorText"),
            col("", cell("Z<sub>L2-L3</sub>"), cell("[Ω]", "", Symbol), "value8", 11, HAlign::Center, Dock::Right, {}, true, "ErrorText"),
            col("", cell("Z<sub>L3-L1</sub>"), cell("[Ω]", "", Symbol), "value9", 11, HAlign::Center, Dock::Right, {}, true, "ErrorText"),
            col("", cell("Z<sub>W</sub>"), cell("[Ω]", "", Symbol), "value4", 11, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("SSW");
        pages.push_back(std::move(p));
    }
    { // PageRCD
        KindTable p = table(5);
        // The rated current comes from value7 and stands before value1 to value4. The [A] and [s]
        // units cells are named, so their texts can be found at run time. The units differ from
        // ODBRCD in the equipment tables, which shows trip current in [mA] and time in [ms], the
        // time from value6 instead of value3; values cannot be carried over without regard to
        // that. The widths are 10 + 15 + 47 + 25 + 6 × 13 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RCDDataSymbolMemo", cell("Symbol", "RCDHeaderSymbolMemo"), cell("", "RCDUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RCDDataCircuitMemo", cell("Nazwa obwodu lub urządzenia"), cell(""), "circuit", 47, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("Typ"), cell("zabezp."), "string1", 25, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przycisk"), cell("TEST"), "string2", 13, HAlign::Center, Dock::Right, {}, true),
            col("", cell("I<sub>n</sub>"), cell("[A]", "RCDUnitsInMemo"), "value7", 13, HAlign::Center, Dock::Right, {}, true),
            col("", cell("I<sub>ΔN</sub>", "", Symbol), cell("[A]", "RCDUnitsIdnMemo"), "value1", 13, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("I<sub>Δ</sub>", "", Symbol), cell("[A]", "RCDUnitsIdMemo"), "value2", 13, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("T<sub>Δ</sub>", "", Symbol), cell("[s]", "RCDUnitstdMemo"), "value3", 13, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("U<sub>d</sub>"), cell("[V]"), "value4", 13, HAlign::Center, Dock::Right, {}, true, "RcdTouchVoltage"),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("RCD");
        pages.push_back(std::move(p));
    }
    { // PageKABLE
        KindTable p = table(7);
        // Signal address, length and R_1km have names in the data, heading and units lines, so
        // each can be found as a whole column. The spelling varies: KABLEUnitString3Memo but
        // KABLEUnitsSymbolMemo, so a name cannot be built from one pattern. R_1km is read ready
        // from value4; nothing here derives it from R_z and the length. Both measured resistances
        // have FormatRValueOnAfterData, the required one does not. The widths are 10 + 15 + 26 + 2
        // × 23 + 3 × 14 + 3 × 12 + 15 = 190.
        p.columns = {
            col("KABLEDataLpMemo", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("KABLEDataSymbolMemo", cell("Symbol", "KABLEHeaderSymbolMemo"), cell("", "KABLEUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("KABLEDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 26, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("KABLEDataString3Memo", cell("Adres sygnału", "KABLEHeaderString3Memo"), cell("", "KABLEUnitString3Memo"), "string3", 23, HAlign::Center, Dock::Right, {}, false),
            col("KABLEDataString2Memo", cell("Rodzaj izolacji"), cell(""), "string2", 23, HAlign::Center, Dock::Right, {}, false),
            col("", cell("Ciągłość"), cell("[Tak/Nie]"), "string1", 14, HAlign::Center, Dock::Right, {}, false),
            col("KABLEDataValue1Memo", cell("Długość", "KABLEHeaderValue1Memo"), cell("L [m]", "KABLEUnitValue1Memo"), "value1", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przekrój"), cell("S [mm<sup>2</sup>]"), "value2", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>z</sub>"), cell("[MΩ]", "", Symbol), "value3", 12, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("KABLEDataValue4Memo", cell("R<sub>1km</sub>", "KABLEHeaderValue4Memo"), cell("[MΩ]", "KABLEUnitValue4Memo", Symbol), "value4", 12, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>w</sub>"), cell("[MΩ]", "", Symbol), "value5", 12, HAlign::Center, Dock::Right, {}, true),
            col("KABLEDataResultMemo", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("KABLE");
        pages.push_back(std::move(p));
    }
    { // PagePNK
        KindTable p = table(33);
        // A memo name is no guide to its field: PNKDataString3Memo reads string1. The heading of
        // the circuit column runs on into the units line, Oznaczenie kabla over żyły lub powłoki,
        // so the two texts have to be edited together; the same holds for Metoda over probiercza.
        // The widths are 10 + 15 + 75 + 23 + 2 × 14 + 2 × 12 + 15 = 190.
        p.columns = {
            col("PNKDataLpMemo", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("PNKDataSymbolMemo", cell("Symbol", "PNKHeaderSymbolMemo"), cell("", "PNKUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("PNKDataCircuitMemo", cell("Oznaczenie kabla,"), cell("żyły lub powłoki"), "circuit", 75, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("PNKDataString3Memo", cell("Metoda", "PNKHeaderString3Memo"), cell("probiercza", "PNKUnitString3Memo"), "string1", 23, HAlign::Center, Dock::Right, {}, false),
            col("PNKDataValue1Memo", cell("Up", "PNKHeaderValue1Memo"), cell("[kV]", "PNKUnitValue1Memo"), "value1", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("T"), cell("[min]"), "value2", 14, HAlign::Center, Dock::Right, {}, true),
            // Leakage currents print their own values, never as resistances.
            col("", cell("Iu"), cell("μA", "", Symbol), "value3", 12, HAlign::Center, Dock::Right, {}, false),
            col("PNKDataValue4Memo", cell("Iud", "PNKHeaderValue4Memo"), cell("[μA]", "PNKUnitValue4Memo", Symbol), "value4", 12, HAlign::Center, Dock::Right, {}, false),
            col("PNKDataResultMemo", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // Explains the symbols without a pass rule, and legendBold stays unset. The other legends
        // written out in this file, for RLO, Ro and OSWT, have both. fromUtf8 is needed for the
        // Polish letters; the foot keys are plain ASCII and use QStringLiteral.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Metoda probiercza, Up - napięcie probiercze, T - czas próby, Iu - prąd upływu, Iud - dopuszczalny prąd upływu.");
        pages.push_back(std::move(p));
    }
    { // PageRIU
        KindTable p = table(16);
        // Ten measured resistances come from value1 to value10: three between the phases, three
        // from phase to PE, three from phase to N, then N to PE. The required value follows in
        // value11. RITNS uses the same fields, widths and handlers with L1, L2, L3 in place of U,
        // V, W, so a layout change made in one has to be repeated in the other if they are to stay
        // alike. The widths are 10 + 15 + 51 + 11 × 9 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RIUDataSymbolMemo", cell("Symbol", "RIUHeaderSymbolMemo"), cell("", "RIUUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RIUDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 51, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>U-V</sub>"), cell("[MΩ]", "", Symbol), "value1", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>V-W</sub>"), cell("[MΩ]", "", Symbol), "value2", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>W-U</sub>"), cell("[MΩ]", "", Symbol), "value3", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>U-PE</sub>"), cell("[MΩ]", "", Symbol), "value4", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>V-PE</sub>"), cell("[MΩ]", "", Symbol), "value5", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>W-PE</sub>"), cell("[MΩ]", "", Symbol), "value6", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>U-N</sub>"), cell("[MΩ]", "", Symbol), "value7", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>V-N</sub>"), cell("[MΩ]", "", Symbol), "value8", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>W-N</sub>"), cell("[MΩ]", "", Symbol), "value9", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>N-PE</sub>"), cell("[MΩ]", "", Symbol), "value10", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>w</sub>"), cell("[MΩ]", "", Symbol), "value11", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The foot key is RIURZ, longer than the RIU in the memo names, so it cannot be formed
        // from them.
        p.defaultFoot = QStringLiteral("RIURZ");
        pages.push_back(std::move(p));
    }
    { // PageRITNS
        // The memo names are spelled RIITNS with a double I, while the foot key is RITNS. RITNC
        // has the same split, RIITNC and RITNC.
        KindTable p = table(3);
        // The ten measured columns have FormatRValueOnAfterData, the required value has no
        // handler. That value sits in value11, as in RIU, RITNC and RIZWARTE, whatever number of
        // measured columns comes before it. A new measured column therefore cannot simply take the
        // next number after value10.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RIITNSDataSymbolMemo", cell("Symbol", "RIITNSHeaderSymbolMemo"), cell("", "RIITNSUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RIITNSDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 51, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>L1-L2</sub>"), cell("[MΩ]", "", Symbol), "value1", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L2-L3</sub>"), cell("[MΩ]", "", Symbol), "value2", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L3-L1</sub>"), cell("[MΩ]", "", Symbol), "value3", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L1-PE</sub>"), cell("[MΩ]", "", Symbol), "value4", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L2-PE</sub>"), cell("[MΩ]", "", Symbol), "value5", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L3-PE</sub>"), cell("[MΩ]", "", Symbol), "value6", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L1-N</sub>"), cell("[MΩ]", "", Symbol), "value7", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L2-N</sub>"), cell("[MΩ]", "", Symbol), "value8", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L3-N</sub>"), cell("[MΩ]", "", Symbol), "value9", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>N-PE</sub>"), cell("[MΩ]", "", Symbol), "value10", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>w</sub>"), cell("[MΩ]", "", Symbol), "value11", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("RITNS");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageRITNC
        // A PEN conductor is earth and neutral in one, so the columns to N and from N to PE are
        // absent: value7 to value10 of RITNS are skipped and value11 is still the required value.
        // Seven columns of 14 take 98 mm where RITNS needs 11 × 9 = 99, and the millimetre left
        // over goes to the circuit name, 51 + 1 = 52.
        KindTable p = table(2);
        // The three PEN headings have a second text that says PE instead; their units need none,
        // since [MΩ] holds for either. Each measured column names two handlers,
        // GroupMemoOnBeforePrint and FormatRValueOnAfterData, and the required value names the
        // first alone. GroupMemoOnBeforePrint is used by no other table here. The widths are 10 +
        // 15 + 52 + 7 × 14 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RIITNCDataSymbolMemo", cell("Symbol", "RIITNCHeaderSymbolMemo"), cell("", "RIITNCUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RIITNCDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 52, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>L1-L2</sub>"), cell("[MΩ]", "", Symbol), "value1", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint", "FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L2-L3</sub>"), cell("[MΩ]", "", Symbol), "value2", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint", "FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L3-L1</sub>"), cell("[MΩ]", "", Symbol), "value3", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint", "FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L1-PEN</sub>", "", 0, 5, "R<sub>L1-PE</sub>"), cell("[MΩ]", "", Symbol), "value4", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint", "FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L2-PEN</sub>", "", 0, 5, "R<sub>L2-PE</sub>"), cell("[MΩ]", "", Symbol), "value5", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint", "FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>L3-PEN</sub>", "", 0, 5, "R<sub>L3-PE</sub>"), cell("[MΩ]", "", Symbol), "value6", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint", "FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>w</sub>"), cell("[MΩ]", "", Symbol), "value11", 14, HAlign::Center, Dock::Right, {"GroupMemoOnBeforePrint"}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("RITNC");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageRIZWARTE
        KindTable p = table(20);
        // The insulation scheme reduced to one measured value: value1 beside the required value11.
        // The required value stays at that number and does not move up to value2. The widths are
        // 10 + 15 + 122 + 2 × 14 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RIZWARTEDataSymbolMemo", cell("Symbol", "RIZWARTEHeaderSymbolMemo"), cell("", "RIZWARTEUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RIZWARTEDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 122, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>z</sub>"), cell("[MΩ]", "", Symbol), "value1", 14, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, false),
            col("", cell("R<sub>w</sub>"), cell("[MΩ]", "", Symbol), "value11", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("RIZWARTE");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageRIPODLOG
        KindTable p = table(21);
        // Two limits are shown, R_wmin from value10 and R_wmax from value11. In RIU and RITNS
        // value10 is a measured resistance from N to PE, so the meaning of a field depends on the
        // kind. The measured value uses the handler FormatErrorValue and not
        // FormatRValueOnAfterData as in RIZWARTE, though both print [MΩ]. The widths are 10 + 15 +
        // 80 + 5 × 14 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RIPODLOGDataSymbolMemo", cell("Symbol", "RIPODLOGHeaderSymbolMemo"), cell("", "RIPODLOGUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RIPODLOGDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 80, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>z</sub>"), cell("[MΩ]", "", Symbol), "value1", 14, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("T"), cell("[<sup>o</sup>C]"), "value2", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("w"), cell("[%]"), "value3", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>wmin</sub>"), cell("[MΩ]", "", Symbol), "value10", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>wmax</sub>"), cell("[MΩ]", "", Symbol), "value11", 14, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("RIPODLOG");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageODGR
        KindTable p = table(6);
        // R_UZ, K_R and R_U are three separate fields, value1 to value3; no product is formed
        // here, so a change to one does not carry over to another in this code. Continuity is a
        // yes or no answer from string1. Its column has named memos in all three lines and a
        // handler of its own, ODGRContMemoOnBeforePrint. The widths are 10 + 15 + 60 + 5 × 18 + 15
        // = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("ODGRDataSymbolMemo", cell("Symbol", "ODGRHeaderSymbolMemo"), cell("", "ODGRUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("ODGRDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 60, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>UZ</sub>"), cell("[Ω]", "", Symbol), "value1", 18, HAlign::Center, Dock::Right, {}, true),
            col("", cell("K<sub>R</sub>"), cell("[-]"), "value2", 18, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>U</sub>"), cell("[Ω]", "", Symbol), "value3", 18, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>w</sub>"), cell("[Ω]", "", Symbol), "value4", 18, HAlign::Center, Dock::Right, {}, true),
            col("ODGRDataContMemo", cell("Ciągłość", "ODGRHeaderContMemo"), cell("[Tak/Nie]", "ODGRUnitsContMemo"), "string1", 18, HAlign::Center, Dock::Right, {"ODGRContMemoOnBeforePrint"}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("ODGR");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageUZIOM
        KindTable p = table(14);
        // The required resistance is read from value4, the number it has in ODGR as well; value2
        // and value3, which are K_R and R_U there, are not shown. Only the measured value has the
        // handler FormatErrorValue. The widths are 10 + 15 + 70 + 2 × 40 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("UZIOMDataSymbolMemo", cell("Symbol", "UZIOMHeaderSymbolMemo"), cell("", "UZIOMUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("UZIOMDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 70, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>UZ</sub>"), cell("[Ω]", "", Symbol), "value1", 40, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("R<sub>w</sub>"), cell("[Ω]", "", Symbol), "value4", 40, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("UZIOM");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageRLO
        KindTable p = table(32);
        // Looks like UZIOM, with the same widths and the same handler on the measured value, but
        // the required value comes from value2 and not value4. A column pasted from UZIOM would
        // put a different field under the R_w heading. The units cell of the circuit column is
        // blank yet named, RLOUnitsCircuitMemo, so it must not be taken for an unnamed filler
        // cell.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RLODataSymbolMemo", cell("Symbol", "RLOHeaderSymbolMemo"), cell("", "RLOUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RLODataCircuitMemo", cell("Nazwa obwodu"), cell("", "RLOUnitsCircuitMemo"), "circuit", 70, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>Z</sub>"), cell("[Ω]", "", Symbol), "value1", 40, HAlign::Center, Dock::Right, {"FormatErrorValue"}, true),
            col("", cell("R<sub>w</sub>"), cell("[Ω]", "", Symbol), "value2", 40, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // By this wording equality counts as a pass: 0.5 measured against 0.5 required is
        // positive, 0.6 is not. The symbols use the same sub tags as the headings, and each tag
        // has to be closed or the rest of the legend would be affected.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, R<sub>Z</sub> - rezystancja zmierzona, R<sub>w</sub> - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości wymaganej R<sub>w</sub>.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageRo
        KindTable p = table(28);
        // The required value keeps its field and its 30 mm, but its heading and units cells are
        // Hidden and its last argument is true, as for the symbol column of PAT. The widths still
        // add up with it: 10 + 15 + 90 + 2 × 30 + 15 = 190. The memo names begin with RO in
        // capitals while the page suffix is Ro; a QString comparison is case-sensitive by default,
        // so the two must not be mixed.
        p.columns = {
            col("RODataLpMemo", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RODataSymbolMemo", cell("Symbol"), cell("", "ROUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RODataCircuitMemo", cell("Miejsce pomiaru"), cell("", "ROUnitsCircuitMemo"), "circuit", 90, HAlign::Left, Dock::Fill, {}, false),
            col("", cell("Ro<sub>z</sub>"), cell("[Ωm]"), "value1", 30, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ro<sub>w</sub>", "", Hidden), cell("[Ωm]", "", Hidden), "value2", 30, HAlign::Center, Dock::Right, {}, true, "", true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // Explains the symbol of the measured resistivity only and mentions the required value
        // just in words, in line with the Hidden column. If that column were shown, its symbol
        // Ro_w would need an entry here.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Ro<sub>z</sub> - zmierzona wartość rezystywności gruntu, Ocena pomiaru jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości wymaganej.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageOSW
        KindTable p = table(8);
        // Lighting type, measured and required illuminance each have a handler of their own, where
        // PAT lets its two values share one, so here they can be changed separately. The room name
        // has no handler and relies on the OswCircuit tag. The rating has both,
        // ResultMemoOnAfterData and the BoldOnGroup tag, so look at the two together when its
        // appearance changes. The widths are 10 + 15 + 60 + 50 + 2 × 20 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("OSWDataSymbolMemo", cell("Symbol", "OSWHeaderSymbolMemo"), cell("", "OSWUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("OSWDataCircuitMemo", cell("Nazwa pomieszczenia lub punktu pomiarowego"), cell(""), "circuit", 60, HAlign::Left, Dock::Fill, {}, false, "OswCircuit"),
            col("OSWString1Memo", cell("Rodzaj"), cell("oświetlenia"), "string1", 50, HAlign::Left, Dock::Right, {"OSWString1MemoOnAfterData"}, false),
            col("OSWValue1Memo", cell("E<sub>Z</sub>"), cell("[Lx]"), "value1", 20, HAlign::Center, Dock::Right, {"OSWValue1MemoOnAfterData"}, true),
            col("OSWValue2Memo", cell("E<sub>W</sub>"), cell("[Lx]"), "value2", 20, HAlign::Center, Dock::Right, {"OSWValue2MemoOnAfterData"}, true),
            col("OSWResultMemo", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false, "BoldOnGroup"),
        };
        p.defaultFoot = QStringLiteral("OSW");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageOSWT
        KindTable p = table(24);
        // The heading and units cells of the symbol column are Hidden, but the last argument is
        // not set as it is in Ro. The data memo keeps its name, field and handler, so Hidden on
        // the two upper cells has to be read apart from the state of the column itself. The widths
        // match those of PAT: 10 + 15 + 110 + 2 × 20 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("OSWTDataSymbolMemo", cell("Oznaczenie", "", Hidden), cell("", "", Hidden), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("OSWTDataCircuitMemo", cell("Lampa oświetlenia awaryjnego"), cell(""), "circuit", 110, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("t"), cell("[min]"), "value1", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("tw"), cell("[min]"), "value2", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The rule runs opposite to RLO and Ro: the measured time has to reach or exceed the
        // required one. With 60 minutes required, 60 is a pass and 59 is not.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, t - zmierzony czas działania lampy, tw - wymagany czas działania lampy. Ocena pomiaru - ocena jest pozytywna jeżeli wartość zmierzonego czasu jest równa lub większa od wymaganej wartości.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
}

} // namespace vorlix::reports::kinds
// untranslated to here
