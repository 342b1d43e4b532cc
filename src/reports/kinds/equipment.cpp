/*
 * Describes the printed tables for appliances, transformers, photovoltaics and batteries as plain
 * data: no measurement is read and no page is drawn in this code. A block starts from table() with
 * a kind number, lists its columns from left to right, settles the foot legend and moves the
 * finished entry to the end of the caller's vector. A column joins a heading cell, a units cell
 * and the name of the field that fills the rows, plus the names of its handlers. One block instead
 * copies the entry added just before it, so the order of the blocks matters there.
 */
#include "reports/kinds/kindtable.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

// Equipment, appliance, transformer, photovoltaic and battery tables.

namespace vorlix::reports::kinds
{

using report::HAlign;

// Only appends: entries already in pages stay as they are, and nothing checks whether a kind is
// present, so a second call on the same vector would add each table again. A push_back may move
// the vector's storage, so a reference or pointer to an entry must not be kept from one block to
// the next. In each table exactly one column docks Fill, after the Left ones and before the Right
// ones, and the Ocena (rating) column comes last.
void AddEquipmentTables(std::vector<KindTable>& pages)
{
    { // PageOSWL
        // The number is the kind, in the same numbering that p.kind and legendOf use further down.
        // The kinds are not added in numeric order, 25 comes first and 9 next, so a table's
        // position in the vector says nothing about its kind.
        KindTable p = table(25);
        // Widths are in millimetres and add up to 10 + 15 + 130 + 20 + 15 = 190, the total of each
        // table in this file apart from the 185 mm pages TRRI, PV and AKU. The Fill column gets
        // what the others leave: widening a Right column by 5 means taking 5 from circuit to keep
        // the sum. The units cell need not hold a unit; for the rating it carries the second word
        // of the heading, Ocena over badania.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("OSWLDataSymbolMemo", cell("Symbol"), cell(""), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("OSWLDataCircuitMemo", cell("Miejsce pomiaru"), cell(""), "circuit", 130, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("L"), cell("[cd/m<sup>2</sup>]"), "value1", 20, HAlign::Center, Dock::Right, {"OSWLValue1MemoOnAfterData"}, true, "NoStyle"),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The legend is written out here, so no defaultFoot key is set. It tells the reader that
        // luminance and uniformity must each be equal to or above the required value; the printed
        // rating itself comes from the result field, so changing this sentence changes no rating.
        // fromUtf8 decodes the Polish letters, which needs this source to stay in UTF-8.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, L - zmierzona wartość luminancji, Lw - wymagany wartość luminancji, U - obliczona wartość równomierności, Uw - wymagana wartość równomierności. Ocena pomiaru - ocena jest pozytywna jeżeli wartość zmierzonej luminancji jest większa lub równa od wartości wymaganej, oraz obliczona wartość równomierności jest większa lub równa od wartości wymaganej.");
        // Among the legends written out in this file, the flag goes with those that have an Ocena
        // pomiaru passage. The PV legend has no such passage and leaves the flag alone.
        p.legendBold = true;
        // Moving hands the column list over without copying it. p ends with its block, so the
        // moved-from object is not read again.
        pages.push_back(std::move(p));
    }
    { // PageTOOLS
        // The rating differs from the other tables: it reads string2 instead of result, is 50 mm
        // wide and left-aligned, and still has the handler ResultMemoOnAfterData. A change to that
        // handler therefore has to cope with this wider text column too.
        KindTable p = table(9);
        // Each of the two resistances takes a pair of columns, 8 + 7 = 15 mm. In both the heading
        // and the units line the first cell of a pair is SpansTwo and the second is Shared, so a
        // column put between them would split the pair. The second column of a pair has no field
        // name and shares the ToolsCell tag with its partner. With the pairs counted as 15 the sum
        // is 10 + 15 + 70 + 15 + 15 + 15 + 50 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("TOOLSDataSymbolMemo", cell("Symbol", "TOOLSHeaderSymbolMemo"), cell("", "TOOLSUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("TOOLSDataCircuitMemo", cell("Nazwa, typ, nr fabryczny"), cell(""), "circuit", 70, HAlign::Left, Dock::Fill, {}, false, "ToolsCell"),
            col("", cell("Klasa"), cell("izolacji"), "string1", 15, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>Z</sub>", "", SpansTwo), cell("zmierzone", "", SpansTwo), "value1", 8, HAlign::Center, Dock::Right, {}, true, "ToolsCell"),
            col("", cell("", "", Shared), cell("", "", Shared), "", 7, HAlign::Center, Dock::Right, {}, false, "ToolsCell"),
            col("", cell("R<sub>W</sub>", "", SpansTwo), cell("wymagane", "", SpansTwo), "value2", 8, HAlign::Center, Dock::Right, {}, true, "ToolsCell"),
            col("", cell("", "", Shared), cell("", "", Shared), "", 7, HAlign::Center, Dock::Right, {}, false, "ToolsCell"),
            col("", cell("Ocena"), cell("pomiaru"), "string2", 50, HAlign::Left, Dock::Right, {"ResultMemoOnAfterData"}, false, "ToolsCell"),
        };
        // The key of the default foot cannot be derived from the page name: it is ENARZ on
        // PageTOOLS.
        p.defaultFoot = QStringLiteral("ENARZ");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageSPAW
        KindTable p = table(10);
        // Just lp_txt and symbol are bound to a field here. The description, both resistances and
        // the rating have an empty field name and share the WelderCell tag; without the tag
        // nothing in this entry would tell what those four cells print. The widths are 10 + 15 +
        // 120 + 3 × 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("SPAWDataSymbolMemo", cell("Symbol", "SPAWHeaderSymbolMemo"), cell("", "SPAWUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("SPAWDataCircuitMemo", cell("Nazwa, typ, nr fabryczny, opis mierzonych obwodów"), cell(""), "", 120, HAlign::Left, Dock::Fill, {}, false, "WelderCell"),
            col("", cell("R<sub>Z</sub>"), cell("[MΩ]", "", Symbol), "", 15, HAlign::Center, Dock::Right, {}, true, "WelderCell"),
            col("", cell("R<sub>W</sub>"), cell("[MΩ]", "", Symbol), "", 15, HAlign::Center, Dock::Right, {}, true, "WelderCell"),
            col("", cell("Ocena"), cell("pomiaru"), "", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false, "WelderCell"),
        };
        p.defaultFoot = QStringLiteral("SPAW");
        pages.push_back(std::move(p));
    }
    { // PagePOCHR
        KindTable p = table(11);
        // The fields start at string3 and value3; this page shows none of the lower numbers. The
        // measured R_Z reads value4 and the permissible value reads value5, and only the measured
        // one has the ErrorText tag, so swapping the two fields would also put the tag on the
        // wrong quantity. The widths are 10 + 15 + 75 + 30 + 4 × 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("POCHRDataSymbolMemo", cell("Symbol", "POCHRHeaderSymbolMemo"), cell("", "POCHRUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("POCHRDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 75, HAlign::Left, Dock::Fill, {}, false, "BoldOnGroup"),
            col("", cell("Rodzaj"), cell("przewodu"), "string3", 30, HAlign::Center, Dock::Right, {}, false),
            col("", cell("U"), cell("[V]"), "value3", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>Z</sub>"), cell("[Ω]", "", Symbol), "value4", 15, HAlign::Center, Dock::Right, {}, true, "ErrorText"),
            col("", cell("R<sub>dop</sub>"), cell("[Ω]", "", Symbol), "value5", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("POCHR");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageODBRCD
        KindTable p = table(12);
        // The field numbers do not follow the columns: from left to right the values are value2,
        // value6, value5, value7 and value4. A column that is moved has to take its field along.
        // Current and time are in [mA] and [ms], and both have named memos in the data, heading
        // and units lines, so either column can be found by name as a whole. Touch voltage and
        // measured resistance have a tag each, OdbrcdTouchVoltage and OdbrcdResistance. The widths
        // are 10 + 15 + 55 + 20 + 6 × 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("ODBRCDDataSymbolMemo", cell("Symbol", "ODBRCDHeaderSymbolMemo"), cell("", "ODBRCDUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("ODBRCDDataCircuitMemo", cell("Nazwa odbiornika"), cell(""), "circuit", 55, HAlign::Left, Dock::Fill, {}, false, "BoldOnGroup"),
            col("", cell("Oznaczenie"), cell("wyłącznika RCD"), "string1", 20, HAlign::Center, Dock::Right, {}, false),
            col("ODBRCDDataIdMemo", cell("I<sub>Δ</sub>", "ODBRCDHeaderIdlMemo", Symbol), cell("[mA]", "ODBRCDUnitsIdMemo"), "value2", 15, HAlign::Center, Dock::Right, {}, true),
            col("ODBRCDDataTdMemo", cell("T<sub>Δ</sub>", "ODBRCDHeaderTdlMemo", Symbol), cell("[ms]", "ODBRCDUnitsTdMemo"), "value6", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("U<sub>d</sub>"), cell("[V]"), "value5", 15, HAlign::Center, Dock::Right, {}, true, "OdbrcdTouchVoltage"),
            col("", cell("R<sub>E Z</sub>"), cell("[Ω]", "", Symbol), "value7", 15, HAlign::Center, Dock::Right, {}, true, "OdbrcdResistance"),
            col("", cell("R<sub>E dop</sub>"), cell("[Ω]", "", Symbol), "value4", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("ODBRCD");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageLAN
        KindTable p = table(13);
        // The last six values form three pairs, attenuation, crosstalk and ACR, each a frequency
        // in F[MHz] beside a level in [dB]. Only the heading is joined, SpansTwo then Shared over
        // 9 + 9 = 18 mm; the units line keeps two separate cells. The Shared cell repeats the
        // heading text here, where TOOLS leaves it blank. Pairs read neighbouring fields: value5
        // with value6, value7 with value8, value9 with value10. The widths are 10 + 15 + 34 + 2 ×
        // 13 + 10 × 9 + 15 = 190.
        p.columns = {
            col("", cell("lp.", "", TwoLines), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("LANDataSymbolMemo", cell("Symbol", "LANHeaderSymbolMemo", TwoLines), cell("", "LANUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("LANDataCircuitMemo", cell("Nazwa obwodu", "", TwoLines), cell(""), "circuit", 34, HAlign::Left, Dock::Fill, {}, false, "BoldOnGroup"),
            col("", cell("Początek"), cell("[12345678]"), "string1", 13, HAlign::Center, Dock::Right, {}, false),
            col("", cell("Koniec"), cell("[12345678]"), "string2", 13, HAlign::Center, Dock::Right, {}, false),
            col("", cell("L"), cell("[m]"), "value1", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Z"), cell("[Ω]", "", Symbol), "value2", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R"), cell("[Ω]", "", Symbol), "value3", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("C"), cell("[pF]"), "value4", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Tłumienność", "", SpansTwo), cell("F[MHz]"), "value5", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Tłumienność", "", Shared), cell("[dB]"), "value6", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przesłuch", "", SpansTwo), cell("F[MHz]"), "value7", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Przesłuch", "", Shared), cell("[dB]"), "value8", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("ACR", "", SpansTwo), cell("F[MHz]"), "value9", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("ACR", "", Shared), cell("[dB]"), "value10", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell(""), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("LAN");
        pages.push_back(std::move(p));
    }
    { // PageWEZY
        KindTable p = table(17);
        // The memo names begin with RWEZY and so does the foot key, while the page is WEZY. They
        // are plain strings, so the compiler would not notice a changed one. The outcome of the
        // visual inspection comes from string1 and stands apart from the overall rating in result.
        // The widths are 10 + 15 + 105 + 4 × 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("RWEZYDataSymbolMemo", cell("Symbol"), cell(""), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("RWEZYDataCircuitMemo", cell("Nazwa badanego węża"), cell(""), "circuit", 105, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("Wynik"), cell("Oględzin"), "string1", 15, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>Z</sub>"), cell("[Ω]", "", Symbol), "value1", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>dop</sub>"), cell("[Ω]", "", Symbol), "value2", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("RWEZY");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageSTYCZ
        KindTable p = table(18);
        // Twelve columns of 9 mm read value1 to value12 in order: U_n, I_n and R_c, then R_styk
        // for three phases in [Ω], then R_sk and R_ss in [MΩ], three columns each. The widths are
        // 10 + 15 + 42 + 12 × 9 + 15 = 190, which leaves little room for the circuit name; another
        // 9 mm column would cut it to 33.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("STYCZDataSymbolMemo", cell("Symbol", "STYCZHeaderSymbolMemo"), cell("", "STYCZUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("STYCZDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 42, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("U<sub>n</sub>"), cell("[V]"), "value1", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("I<sub>n</sub>"), cell("[A]"), "value2", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>c</sub>"), cell("[Ω]", "", Symbol), "value3", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>styk L1</sub>"), cell("[Ω]", "", Symbol), "value4", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>styk L2</sub>"), cell("[Ω]", "", Symbol), "value5", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>styk L3</sub>"), cell("[Ω]", "", Symbol), "value6", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>sk L1</sub>"), cell("[MΩ]", "", Symbol), "value7", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>sk L2</sub>"), cell("[MΩ]", "", Symbol), "value8", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>sk L3</sub>"), cell("[MΩ]", "", Symbol), "value9", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>ss L1-L2</sub>"), cell("[MΩ]", "", Symbol), "value10", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>ss L2-L3</sub>"), cell("[MΩ]", "", Symbol), "value11", 9, HAlign::Center, Dock::Right, {}, false),
            col("", cell("R<sub>ss L3-L1</sub>"), cell("[MΩ]", "", Symbol), "value12", 9, HAlign::Center, Dock::Right, {}, false),
            col("STYCZDataResultMemo", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {}, false),
        };
        p.defaultFoot = QStringLiteral("STYCZ");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageWYL
        KindTable p = table(19);
        // Uses the field numbers of STYCZ without R_c: value3 is skipped and value4 to value12
        // keep their meaning, so the gap must not be closed up. The 9 mm set free go to the
        // circuit name, 42 + 9 = 51, and the sum stays 10 + 15 + 51 + 11 × 9 + 15 = 190. The six
        // [MΩ] columns, value7 to value12, have the handler FormatRValueOnAfterData; the [Ω]
        // columns do not.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("WYLDataSymbolMemo", cell("Symbol", "WYLHeaderSymbolMemo"), cell("", "WYLUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("WYLDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 51, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("U<sub>n</sub>"), cell("[V]"), "value1", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("I<sub>n</sub>"), cell("[A]"), "value2", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>styk L1</sub>"), cell("[Ω]", "", Symbol), "value4", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>styk L2</sub>"), cell("[Ω]", "", Symbol), "value5", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>styk L3</sub>"), cell("[Ω]", "", Symbol), "value6", 9, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>sk L1</sub>"), cell("[MΩ]", "", Symbol), "value7", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("", cell("R<sub>sk L2</sub>"), cell("[MΩ]", "", Symbol), "value8", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("", cell("R<sub>sk L3</sub>"), cell("[MΩ]", "", Symbol), "value9", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("", cell("R<sub>ss L1-L2</sub>"), cell("[MΩ]", "", Symbol), "value10", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("", cell("R<sub>ss L2-L3</sub>"), cell("[MΩ]", "", Symbol), "value11", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("", cell("R<sub>ss L3-L1</sub>"), cell("[MΩ]", "", Symbol), "value12", 9, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("WYLDataResultMemo", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.defaultFoot = QStringLiteral("WYL");
        pages.push_back(std::move(p));
    }
    { // PagePAT
        KindTable p = table(22);
        // The symbol column stays in the list but has Hidden heading and units cells and its last
        // argument set to true. Its 15 mm still count in 10 + 15 + 110 + 20 + 20 + 15 = 190. Both
        // value memos name the one handler PATDataValue1MemoOnAfterData, so a change made for the
        // measured value also acts on the required one. The units line holds no units: it
        // completes the heading, Wartość over zmierzona or wymagana.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("PATDataSymbolMemo", cell("Symbol", "PATHeaderSymbolMemo", Hidden), cell("", "PATUnitsSymbolMemo", Hidden), "symbol", 15, HAlign::Center, Dock::Left, {}, false, "", true),
            col("PATDataCircuitMemo", cell("Pomiar"), cell(""), "circuit", 110, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("PATDataValue1Memo", cell("Wartość"), cell("zmierzona"), "value1", 20, HAlign::Center, Dock::Right, {"PATDataValue1MemoOnAfterData"}, false),
            col("PATDataValue2Memo", cell("Wartość"), cell("wymagana"), "value2", 20, HAlign::Center, Dock::Right, {"PATDataValue1MemoOnAfterData"}, true),
            col("", cell("Ocena"), cell("pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The pass rule is worded without a direction: the measured value has to be suitable with
        // regard to the required one. It names neither less nor greater, unlike the other rules
        // written out in this file.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Opis pomiaru - opis rodzaju czynności pomiarowej, Wartość zmierzona - zmierzona wartość wielości badanej, Wartość wymagana - wymagana wartość wielkości wymaganej, Ocena pomiaru - ocena jest pozytywna jeżeli wartość zmierzona jest odpowiednia w odniesieniu do wartości wymaganej.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PagePPE
        KindTable p = table(23);
        // value1 to value4 run in reading order: test voltage, test time, measured and permissible
        // leakage current. Of these only the permissible current has named memos in the data,
        // heading and units lines, so the whole column can be found by name. The widths are 10 +
        // 15 + 70 + 4 × 20 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("PPEDataSymbolMemo", cell("Oznaczenie"), cell(""), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("PPEDataCircuitMemo", cell("Nazwa oraz numer fabryczny"), cell(""), "circuit", 70, HAlign::Left, Dock::Fill, {}, false),
            col("", cell("Up"), cell("[kV]"), "value1", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("t"), cell("[min]"), "value2", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("I<sub>u</sub>"), cell("[mA]"), "value3", 20, HAlign::Center, Dock::Right, {}, true),
            col("PPEDataIudMemo", cell("I<sub>ud</sub>", "PPEHeaderIudMemo"), cell("[mA]", "PPEUnitsIudMemo"), "value4", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // By this wording the leakage current must be smaller than the limit. With a limit of 10
        // mA the text covers 9.9 as a pass but not 10 itself.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Up - napięcie probiercze, t - czas próby, Iu - zmierzony prąd upływu, Iud - dopuszczalny prąd upływu. Ocena pomiaru - ocena jest pozytywna jeżeli wartość zmierzonego prądu upływu jest mniejsza od maksymalnie dopuszczanej wartości.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageSNTRRI
        KindTable p = table(26);
        // There is no symbol column; the winding name is read from circuit and fills the free
        // width. The ratio R60/R15 is not worked out here from value3 and value2: it is read from
        // value4, and the required ratio from value5. The widths are 10 + 65 + 5 × 20 + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("SNTRRIDataCircuitMemo", cell("Uzwojenie"), cell(""), "circuit", 65, HAlign::Left, Dock::Fill, {}, false),
            col("", cell("Temperatura oleju"), cell("<sup>o</sup>C"), "value1", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>15</sub>"), cell("[MΩ]", "", Symbol), "value2", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>60</sub>"), cell("[MΩ]", "", Symbol), "value3", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>60</sub>/R<sub>15</sub>"), cell("[-]"), "value4", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>60</sub>/R<sub>15</sub><sub>w</sub>"), cell("[-]"), "value5", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The text serves two tables: TRRI refers to kind 26 for its legend. An edit here
        // therefore has to suit that page as well, which has no oil temperature column.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Uzwojenie - oznaczenie mierzonych uzwojeń, R15 - zmierzona wartość rezystancji po 15 sekundach, R60 - zmierzona wartość rezystancji po 60 sekundach, R15/R60 - wskaźnik absorpcji, R15/R60w - wymagany wskaźnik absorpcji. Ocena pomiaru - ocena jest pozytywna jeżeli wartość obliczonego wskaźnika absorpcji jest większa od dopuszczalnej wartości.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageTRRI
        KindTable p = table(36);
        // A page for 185 mm: 10 + 80 + 4 × 20 + 15 = 185. Compared with SNTRRI the oil temperature
        // is gone, and the other fields keep their numbers, so the values start at value2. The two
        // resistances have the handler FormatRValueOnAfterData, the two ratios do not. The ratio
        // columns are named in all three lines, so each can be addressed as a whole.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("", cell("Miejsce pomiaru"), cell(""), "circuit", 80, HAlign::Left, Dock::Fill, {}, false, "BoldOnGroup"),
            col("", cell("R<sub>15</sub>"), cell("[MΩ]", "", Symbol), "value2", 20, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("", cell("R<sub>60</sub>"), cell("[MΩ]", "", Symbol), "value3", 20, HAlign::Center, Dock::Right, {"FormatRValueOnAfterData"}, true),
            col("TRRIDataValue4Memo", cell("R<sub>60</sub>/R<sub>15</sub>", "TRRIHeaderValue4Memo"), cell("[-]", "TRRIUnitsValue4Memo"), "value4", 20, HAlign::Center, Dock::Right, {}, true),
            col("TRRIDataValue5Memo", cell("(R<sub>60</sub>/R<sub>15</sub>)<sub>w</sub>", "TRRIHeaderValue5Memo"), cell("[-]", "TRRIUnitsValue5Memo"), "value5", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {}, false),
        };
        // Refers by kind number to the table whose legend applies, instead of keeping a second
        // copy of the text. Kind 26 therefore has to keep a legend text of its own.
        p.legendOf = 26;
        p.legendBold = true;
        // Set in this file for TRRI and AKU. PV is a 185 mm page as well and does not set it, so
        // the flag does not follow from the page width.
        p.fixedRows = true;
        pages.push_back(std::move(p));
    }
    { // PageSNTRRU
        KindTable p = table(27);
        // The three resistance columns have the same heading, unit and handler, so only the memo
        // name and the field tell them apart. The two numberings are offset by two:
        // SNTRRUValue1Memo reads value3, SNTRRUValue2Memo value4 and SNTRRUValue3Memo value5,
        // because value1 is the tap and value2 the temperature. The widths are 10 + 65 + 5 × 20 +
        // 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("SNTRRUDataCircuitMemo", cell("Uzwojenie"), cell(""), "circuit", 65, HAlign::Left, Dock::Fill, {}, false),
            col("", cell("Zaczep"), cell("[-]"), "value1", 20, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Temperatura"), cell("[<sup>o</sup>C]"), "value2", 20, HAlign::Center, Dock::Right, {}, true),
            col("SNTRRUValue1Memo", cell("R"), cell("[Ω]", "", Symbol), "value3", 20, HAlign::Center, Dock::Right, {"SNTRRUValueMemoOnAfterData"}, true),
            col("SNTRRUValue2Memo", cell("R"), cell("[Ω]", "", Symbol), "value4", 20, HAlign::Center, Dock::Right, {"SNTRRUValueMemoOnAfterData"}, true),
            col("SNTRRUValue3Memo", cell("R"), cell("[Ω]", "", Symbol), "value5", 20, HAlign::Center, Dock::Right, {"SNTRRUValueMemoOnAfterData"}, true),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Uzwojenie - oznaczenie mierzonych uzwojeń, Zaczep - numer mierzonego zaczepu, R - zmierzona wartość rezystancji uzwojenia. Ocena pomiaru - ocena jest pozytywna jeżeli wartości zmierzonych rezystancji są mniejsze od wartości dopuszczonej.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageSNUK
        KindTable p = table(29);
        // The SNUR block copies this list, so a column added here appears on both pages, and a new
        // memo name needs the SNUK prefix to be renamed there. No column has a handler, which
        // leaves no handler names for the copy to adapt. The widths are 10 + 15 + 60 + 30 + 4 × 15
        // + 15 = 190.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("SNUKDataSymbolMemo", cell("Oznaczenie"), cell("", "SNUKUnitsSymbolMemo"), "symbol", 15, HAlign::Center, Dock::Left, {}, false),
            col("SNUKDataCircuitMemo", cell("Miejsce pomiaru"), cell("", "SNUKUnitsCircuitMemo"), "circuit", 60, HAlign::Left, Dock::Fill, {}, false),
            col("", cell("Metoda pomiaru"), cell("badania"), "string1", 30, HAlign::Left, Dock::Right, {}, false),
            col("", cell("I<sub>zw</sub>"), cell("[A]"), "value1", 15, HAlign::Center, Dock::Right, {}, false),
            col("", cell("I<sub>p</sub>"), cell("[A]"), "value2", 15, HAlign::Center, Dock::Right, {}, false),
            col("", cell("U<sub>z</sub>"), cell("[V]"), "value3", 15, HAlign::Center, Dock::Right, {}, false),
            col("", cell("U<sub>d</sub>"), cell("[V]"), "value4", 15, HAlign::Center, Dock::Right, {}, false),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {}, false),
        };
        // States that the measured voltage Uz has to be below the permissible Ud. SNUR refers to
        // this kind for its legend, so the wording has to fit both pages.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Oznaczenie - symbol miejsca pomiaru, Miejsce pomiaru - identyfikacja miejsca pomiaru napięcia rażenia, Izw - prąd zwarciowy w miejscu pomiaru, Ip - prąd pomiarowy, Uz - zmierzona wartość napięcia rażenia, Ud - dopuszczalna wartość napięcia rażenia. Ocena pomiaru - ocena jest pozytywna jeżeli wartości zmierzonego napięcia jest mniejsza od wartości dopuszczalnej.");
        p.legendBold = true;
        pages.push_back(std::move(p));
    }
    { // PageSNUR: the columns of the step-voltage table under its own names
        // back() is the SNUK table only because that block ran just before; a block put between
        // the two would turn this into a copy of another table. The entry is copied and not
        // referenced, since the renaming below must leave SNUK untouched.
        KindTable p = pages.back();
        // The copy still says kind 29. Without this line the vector would hold two entries for 29
        // and none for 30.
        p.kind = 30;
        // The columns are taken by reference so that the names in p itself change. Each column has
        // three object names, and the replacement works inside them: SNUKDataSymbolMemo becomes
        // SNURDataSymbolMemo, SNUKUnitsCircuitMemo becomes SNURUnitsCircuitMemo, and an empty name
        // stays empty. Texts, widths and field names are not touched, so both tables have the same
        // headings over the same fields.
        for (Column& c : p.columns)
            for (QString* name : { &c.name, &c.heading.name, &c.units.name })
                name->replace(QLatin1String("SNUK"), QLatin1String("SNUR"));
        // Refers to SNUK for the legend, as TRRI refers to SNTRRI. The copy has brought legendBold
        // along, so it is not set again here.
        p.legendOf = 29;
        pages.push_back(std::move(p));
    }
    { // PagePV
        KindTable p = table(35);
        // Nine columns of 10 mm read value1 to value9 in order; the sum is 10 + 15 + 55 + 9 × 10 +
        // 15 = 185, for a 185 mm page. I_p is irradiance in [W/m²] here and a current in [A] in
        // SNUK, so a symbol cannot be assumed to mean the same thing in two tables.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("PVDataSymbolMemo", cell("Symbol"), cell(""), "symbol", 15, HAlign::Center, Dock::Left, {"SymbolMemoOnBeforePrint"}, false),
            col("PVDataCircuitMemo", cell("Nazwa obwodu"), cell(""), "circuit", 55, HAlign::Left, Dock::Fill, {"CircuitMemoOnAfterData"}, false),
            col("", cell("R<sub>PE</sub>"), cell("[Ω]", "", Symbol), "value1", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("I<sub>p</sub>"), cell("[W/m<sup>2</sup>]"), "value2", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("U<sub>OC</sub>"), cell("[V]"), "value3", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("I<sub>SC</sub>"), cell("[A]"), "value4", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>ISO</sub>"), cell("[MΩ]", "", Symbol), "value5", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("T<sub>O</sub>"), cell("[°C]"), "value6", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("T<sub>PV</sub>"), cell("[°C]"), "value7", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Kąt"), cell("[°]"), "value8", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Azymut"), cell("[°]"), "value9", 10, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("Pomiaru"), "result", 15, HAlign::Center, Dock::Right, {"ResultMemoOnAfterData"}, false),
        };
        // The symbols are written with the same sub tags as in the headings, while the other
        // legends in this file use plain letters such as R15 or Iu. The text explains the symbols
        // only and gives no pass rule.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, R<sub>PE</sub> - ciągłość przewodów ochronnych szeregu, I<sub>p</sub> - zmierzone nasłonecznienie, U<sub>OC</sub> - napięcie obwodu otwartego szeregu, I<sub>SC</sub> - prąd zwarciowy danego szeregu, R<sub>ISO</sub> - rezystancja izolacji modułów PV, T<sub>O</sub> - temperatura otoczenia, T<sub>PV</sub> - temperatura mudułów, Kąt - kąt nachylenia modułów względem ziemi, Azymut - orientacja modułów względem południa");
        pages.push_back(std::move(p));
    }
    { // PageAKU
        KindTable p = table(37);
        // The required resistance has ShowGreaterSign in the place of the field name, where the
        // sequence value1, value3, value4, value5 would suggest value2, and it has the tag
        // AkuRequired. Putting value2 there would change what the cell asks for. The widths are 10
        // + 85 + 5 × 15 + 15 = 185.
        p.columns = {
            col("", cell("lp."), cell(""), "lp_txt", 10, HAlign::Center, Dock::Left, {}, false),
            col("", cell("Typ akumulatora i przeznaczenie"), cell(""), "circuit", 85, HAlign::Left, Dock::Fill, {}, false),
            col("", cell("R<sub>wz</sub>"), cell("[mΩ]"), "value1", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("R<sub>ww</sub>"), cell("[mΩ]"), "ShowGreaterSign", 15, HAlign::Center, Dock::Right, {}, true, "AkuRequired"),
            col("", cell("U"), cell("[V]"), "value3", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("T"), cell("[<sup>o</sup>C]"), "value4", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Q"), cell("[%]"), "value5", 15, HAlign::Center, Dock::Right, {}, true),
            col("", cell("Ocena"), cell("badania"), "result", 15, HAlign::Center, Dock::Right, {}, false),
        };
        // Names three conditions for a pass: internal resistance below the required value, voltage
        // above the minimum, and sufficient capacity. Of the three limits only the resistance has
        // a column in the row.
        p.legend = QString::fromUtf8("Oznaczenia: lp - liczba porządkowa, Typ akumulatora, Rwz - rezystancja wewnętrzna zmierzona, Rww - maksymalna rezystancja wewnętrzna wymagana, U - napięcie zmierzone, T - temperatura pracy, Q - zmierzona pojemność, Ocena pomiaru - ocena jest pozytywna jeżeli wartości zmierzonej rezystancji wewnętrznej jest mniejsza od wartości wymaganej, napięcie jest większe od wartości minimalnej oraz zachowana jest odpowiednia wartość pojemności.");
        p.legendBold = true;
        p.fixedRows = true;
        pages.push_back(std::move(p));
    }
}

} // namespace vorlix::reports::kinds
// untranslated to here
