// Columns of the installation kinds: insulation, disconnection, RCDs,
// earthing, continuity, cables, structured cabling, inspection and check.

#include "verdicts/gridlayoutdefs.h"

namespace vorlix::gridlayout
{

namespace
{

    // untranslated from here: titles, captions and hints are translated where the grid is built; pick
    // list items are the values stored in the rows
    constexpr Col kind2[] = {
        ri("value1", "L1-L2"),
        ri("value2", "L2-L3"),
        ri("value3", "L3-L1"),
        ri("value4", "L1-PE", When::NetIT),
        ri("value5", "L2-PE", When::NetIT),
        ri("value6", "L3-PE", When::NetIT),
        ri("value4", "L1-PEN", When::NetNotIT),
        ri("value5", "L2-PEN", When::NetNotIT),
        ri("value6", "L3-PEN", When::NetNotIT),
        riRw,
    };

    // Five conductors make ten pairs, and no row here has a network condition, so the grid gets
    // the ten readings and the required value for any netId. Unlike the kind before it, PE and N
    // are measured apart, which takes value7 to value10 as well.
    constexpr Col kind3[] = {
        ri("value1", "L1-L2"),
        ri("value2", "L2-L3"),
        ri("value3", "L3-L1"),
        ri("value4", "L1-PE"),
        ri("value5", "L2-PE"),
        ri("value6", "L3-PE"),
        ri("value7", "L1-N"),
        ri("value8", "L2-N"),
        ri("value9", "L3-N"),
        ri("value10", "PE-N"),
        riRw,
    };

    // Follows the field order of the L1, L2, L3 table with U, V, W in their place: value1 to
    // value3 between phases, value4 to value6 to PE, value7 to value9 to N. A header moved to
    // another field would relabel readings already stored under that field.
    constexpr Col kind16[] = {
        ri("value1", "U-V"),
        ri("value2", "V-W"),
        ri("value3", "W-U"),
        ri("value4", "U-PE"),
        ri("value5", "V-PE"),
        ri("value6", "W-PE"),
        ri("value7", "U-N"),
        ri("value8", "V-N"),
        ri("value9", "W-N"),
        ri("value10", "N-PE"),
        riRw,
    };

    // The "W" in these captions is drawn as the ohm sign by the Symbol face, so the unit reads as
    // megaohms. Without the symbol flag that sym sets, the same text would read as megawatts.
    constexpr Col kind20[] = { sym("value1", "Rz", "[MW]"), sym("value11", "Rw", "[MW]") };

    // Temperature and humidity go through val because "[°C]" needs an ordinary face; Symbol would
    // draw the C as a Greek letter. Note that value11 is the upper requirement here, with the
    // lower one in value10, while the table above keeps its single requirement in value11.
    constexpr Col kind21[] = {
        sym("value1", "Rz", "[MW]"),
        val("value2", "Temperatura", "[°C]"),
        val("value3", "Wilgotność", "[%]"),
        sym("value10", "Rw.min", "[MW]"),
        sym("value11", "Rw.max", "[MW]"),
    };

    // Both bits together give a cell with an ellipsis button that is also read only. fromDef tests
    // the bits one by one, so a column can also use Ellipsis alone and stay editable, as Rd of
    // kind 11 does.
    constexpr unsigned Picker = Ellipsis | ReadOnly;

    // Conditions pick the columns by network, and some fields appear twice under opposite
    // conditions. With netId 4 value3 is Raz and value4 is Ra; with 2 or 5 they are Zsz and Zs.
    // The two conditions must stay exact opposites, or a grid would show one field twice or not at
    // all. Ul and Ta exclude each other in the same way: netId 3 gives Ta, netId 4 gives Ul. The
    // three first-fault columns come only with netId 5.
    constexpr Col kind4[] = {
        { .field = "value8",
            .header = "Pierwsze doziemienie",
            .caption = "I [mA]",
            .width = WFlex,
            .when = When::NetIT },
        { .field = "value9",
            .header = "Pierwsze doziemienie",
            .caption = "R [Ohm]",
            .width = WFlex,
            .when = When::NetIT },
        { .field = "string2",
            .header = "Pierwsze doziemienie",
            .caption = "Ocena",
            .width = WFlex,
            .when = When::NetIT },
        { .field = "string1", .caption = "Typ zabezpieczenia", .extra = Picker },
        { .field = "value1",
            .header = "In",
            .caption = "[A, RCD mA]",
            .extra = Picker,
            .hint = "Prąd znamionowy zabezpieczenia" },
        { .field = "value2",
            .header = "Ia",
            .caption = "[A]",
            .extra = Picker,
            .hint = "Prąd zapewniający wyłączenie w wymaganym czasie" },
        { .field = "value5",
            .header = "Ul",
            .caption = "[V]",
            .list = List::DropDownNoAuto,
            .items = "25\n50",
            .when = When::NetAbove3 },
        { .field = "value6", .header = "Ta", .caption = "[s]", .extra = Picker, .when = When::NetUpTo3 },
        { .field = "value3",
            .header = "Zsz",
            .caption = "[W]",
            .symbol = true,
            .hint = "Zmierzona wartość impoedancji pętli zwaria",
            .when = When::NetTNorIT },
        { .field = "value4",
            .header = "Zs",
            .caption = "[W]",
            .symbol = true,
            .extra = Picker,
            .hint = "Wymagana wartość impoedancji pętli zwaria",
            .when = When::NetTNorIT },
        { .field = "value3", .header = "Raz", .caption = "[W]", .symbol = true, .when = When::NetTT },
        { .field = "value7",
            .header = "Re",
            .caption = "[W]",
            .symbol = true,
            .extra = Picker,
            .when = When::NetTT },
        { .field = "value4",
            .header = "Ra",
            .caption = "[W]",
            .symbol = true,
            .extra = Picker,
            .when = When::NetTT },
    };

    // Three loop readings, one for each pair of phases, stand against the single limit in value4.
    // No row depends on the network, so the column list is the same for any netId. Ul is still
    // added but hidden, so it keeps its place in the list. The fields value7 to value9 hold other
    // quantities in kind 4, so stored rows can't be read without their kind.
    constexpr Col kind31[] = {
        { .field = "string1", .caption = "Typ zabezpieczenia", .extra = Picker },
        { .field = "value1", .header = "In", .caption = "[A, RCD mA]", .extra = Picker },
        { .field = "value2", .header = "Ia", .caption = "[A]", .extra = Picker },
        { .field = "value5", .header = "Ul", .caption = "[V]", .shown = Shown::Never },
        { .field = "value6", .header = "Ta", .caption = "[s]", .extra = Picker },
        sym("value7", "Z L1-L2", "[W]"),
        sym("value8", "Z L2-L3", "[W]"),
        sym("value9", "Z L3-L1", "[W]"),
        { .field = "value4", .header = "Zs", .caption = "[W]", .symbol = true, .extra = Picker },
    };

    // With rcdTestOnly set, the last three columns are not added and five of the eight remain. The
    // tick in value8 stores "1" or "0", though its caption says Tak/Nie, while the test button
    // column stores the words themselves. The In list uses List::Auto, which leaves pickListOnly
    // off, and its "0,5" and "6,3" get the language's decimal mark in fromDef.
    constexpr Col kind5[] = {
        { .field = "string1", .caption = "Typ", .extra = Picker },
        { .field = "value8", .header = "Selektywny", .caption = "[Tak/Nie]", .check = "1;0" },
        { .field = "string2", .caption = "Przycisk TEST", .list = List::DropDown, .items = "Tak\nNie" },
        { .field = "value7",
            .header = "In",
            .caption = "[A]",
            .list = List::Auto,
            .items = "0,5\n1\n2\n4\n6\n6,3\n10\n16\n20\n25\n32\n35\n40\n50\n63\n80\n100\n125\n160\n200\n250\n"
                     "315\n350\n400\n500\n630\n800\n1000" },
        { .field = "value1", .header = "IΔn", .caption = "[mA]", .extra = Picker },
        { .field = "value2", .header = "IΔ", .caption = "[mA]", .when = When::RcdFull },
        { .field = "value3", .header = "tΔ", .caption = "[ms]", .when = When::RcdFull },
        { .field = "value4", .header = "Ud", .caption = "[V]", .when = When::RcdFull },
    };

    // IΔ and TΔ are governed by shown, not by when: with the switch off they stay in the column
    // list and are only invisible, so the positions of the columns after them don't move. The
    // items of value5 may be picked only from the list, while value4 offers its four limits
    // without that restriction.
    constexpr Col kind12[] = {
        { .field = "string1", .caption = "Oznaczenie RCD", .left = true, .width = W120 },
        { .field = "value2", .header = "IΔ", .caption = "[mA]", .shown = Shown::OdbRcdIdTd },
        { .field = "value6", .header = "TΔ", .caption = "[ms]", .shown = Shown::OdbRcdIdTd },
        { .field = "value5",
            .header = "Ud",
            .caption = "[V]",
            .list = List::DropDown,
            .items = "12,5\n25\n50" },
        sym("value7", "Rez", "[W]"),
        { .field = "value4",
            .header = "Re dop",
            .caption = "[W]",
            .symbol = true,
            .list = List::Auto,
            .items = "10\n416\n833\n1666",
            .hint = "Wartość dopuszczalna Re" },
    };

    // Ru is read only, while kr and Rdop carry a menu, for which fromDef also turns on
    // autoDropDown. The continuity column is written out in full because yesNo takes no condition
    // and would add it even with showOdgrCont off. The grid therefore has four or five columns
    // from this table.
    constexpr Col kind6[] = {
        sym("value1", "Ruz", "[W]"),
        { .field = "value2", .header = "kr", .caption = "[-]", .menu = GridMenu::Kr },
        { .field = "value3", .header = "Ru", .caption = "[W]", .symbol = true, .extra = ReadOnly },
        { .field = "value4", .header = "Rdop", .caption = "[W]", .symbol = true, .menu = GridMenu::Rdop },
        { .field = "string1",
            .header = "Ciągłość",
            .caption = "[Tak/Nie]",
            .list = List::DropDown,
            .items = "Tak\nNie",
            .when = When::OdgrCont },
    };

    // The required value is in value4, not in value2 as in kind 32, though the captions match. The
    // two tables can't be merged without changing which stored field is shown.
    constexpr Col kind14[] = { sym("value1", "Ruz", "[W]"), sym("value4", "Rw", "[W]") };

    // The leading line break in the first list yields an empty item when fromDef splits it, so the
    // user can clear the choice. Removing it would leave three words' worth of text but no blank
    // entry. Rd has Ellipsis without ReadOnly, so its value can be typed as well as fetched by the
    // button.
    constexpr Col kind11[] = {
        { .field = "string3",
            .caption = "Rodzaj przewodu",
            .left = true,
            .width = W120,
            .list = List::DropDown,
            .items = "\nPrzewód ochronny\nPołączenie wyrównawcze" },
        { .field = "value3",
            .header = "U",
            .caption = "[V]",
            .list = List::DropDown,
            .items = "25\n50\n68\n105\n210\n350" },
        sym("value4", "Rz", "[W]"),
        { .field = "value5", .header = "Rd", .caption = "[W]", .symbol = true, .extra = Ellipsis },
    };

    // Here the required value sits in value2, next to the reading in value1.
    constexpr Col kind32[] = { sym("value1", "Rz", "[W]"), sym("value2", "Rw", "[W]") };

    // kableFELV above 0 adds the signal address and drops L and R1km, leaving six columns;
    // otherwise there are seven. The list of sections is split across literals in the middle of an
    // item: "2," and "5" join to "2,5", so a comma or line break added at the seam would damage
    // the list. Because the field starts with "value", the items get the language's decimal mark;
    // the insulation names under string2 are left as written.
    constexpr Col kind7[] = {
        { .field = "string3", .caption = "Adres sygnału", .left = true, .when = When::Felv },
        { .field = "string2",
            .caption = "Izolacja",
            .left = true,
            .list = List::DropDown,
            .items = "Gumowa\nPapierowa\nPolwinitowa\nPolietylenowa\nBezhalogenowa" },
        yesNo("string1", "Ciągłość"),
        { .field = "value1", .header = "L", .caption = "[m]", .when = When::NoFelv },
        { .field = "value2",
            .header = "S",
            .caption = "[mm²]",
            .list = List::DropDown,
            .items = "0,25\n0,35\n0,5\n0,75\n1\n1,5\n2,"
                     "5\n4\n6\n10\n16\n25\n35\n50\n70\n95\n120\n150\n185\n240\n300\n"
                     "500\n625\n700" },
        sym("value3", "Rz", "[MW]"),
        { .field = "value4",
            .header = "R1km",
            .caption = "[MW]",
            .symbol = true,
            .extra = ReadOnly,
            .when = When::NoFelv },
        { .field = "value5", .header = "Rdop", .caption = "[MW]", .symbol = true, .extra = ReadOnly },
    };

    // The current captions spell out the micro sign and go through val, so they are drawn in
    // Arial. The method list is bound to a string field, so its items are stored exactly as
    // written here, and List::Auto leaves pickListOnly off.
    constexpr Col kind33[] = {
        { .field = "string1",
            .header = "Metoda",
            .caption = "pomiaru",
            .list = List::Auto,
            .items = "AC\nDC\nAC VLF\nCP VLF\nDAC" },
        val("value1", "Up", "[kV]", "Napięcie probiercze"),
        val("value2", "T", "[min]", "Czas próby"),
        val("value3", "Iu", "[μA]", "Zmierzony ustalony prąd upływu w ostatnich 4 minutach"),
        val("value4", "Iud", "[μA]", "Dopuszczalny prad upływu"),
    };

    // A bar in a header separates its levels, and neighbouring columns repeat the upper text
    // letter for letter. The whole string, bar included, is the key for the translation, so
    // changing one copy both breaks the match with its neighbours and loses the translated title.
    // Attenuation, crosstalk and ACR each take two fields, the frequency first and the limit
    // second.
    constexpr Col kind13[] = {
        { .field = "string1", .header = "Schemat Połączeń|Początek", .caption = "[12345678]", .width = W120 },
        { .field = "string2", .header = "Schemat Połączeń|Koniec", .caption = "[12345678]", .width = W120 },
        val("value1", "Zuzozad dla poszczególnych par przewodów|Długość", "[m]"),
        sym("value2", "Zuzozad dla poszczególnych par przewodów|Impedancja", "[W]"),
        sym("value3", "Zuzozad dla poszczególnych par przewodów|Rezystancja", "[W]"),
        val("value4", "Zuzozad dla poszczególnych par przewodów|Pojemność", "[pF]"),
        val("value5", "Zuzozad dla poszczególnych par przewodów|Tłumienność", "F [MHz]"),
        val("value6", "Zuzozad dla poszczególnych par przewodów|Tłumienność", "Limit [dB]"),
        val("value7", "Zuzozad dla kombinacji par|Przesłuch", "F [MHz]"),
        val("value8", "Zuzozad dla kombinacji par|Przesłuch", "Limit [dB]"),
        val("value9", "Zuzozad dla kombinacji par|ACR", "F [MHz]"),
        val("value10", "Zuzozad dla kombinacji par|ACR", "Limit [dB]"),
    };

    // Shared by the S and S PE columns of kind 34, so both offer the same sections. The decimal
    // comma is replaced for the language later, on a copy.
    constexpr const char* Sections = "1,5\n2,5\n4\n6\n10\n16\n25\n35\n50\n70\n95\n120\n150";

    // Fields are bound by name and shown in table order, which is why value3 stands between
    // string4 and value14. Units are written with the real "Ω" and no symbol flag, unlike the
    // "[W]" captions of the other tables. In a hint the text before the bar is a heading: setHint
    // keeps "Przewody|Przekrój przewodów czynnych" whole for the header and only the part after
    // the bar as the plain hint. Polarity stores "Tak" or "Nie" from its tick, not "1" or "0".
    constexpr Col kind34[] = {
        { .field = "string1",
            .header = "Zabezpieczenie nadprądowe|Typ",
            .caption = "[-]",
            .extra = Picker,
            .hint = "Zabezpieczenie nadprądowe|Typ zabezpieczenia nadprądowego" },
        { .field = "value1",
            .header = "Zabezpieczenie nadprądowe|In",
            .caption = "[A]",
            .extra = Picker,
            .hint = "Zabezpieczenie nadprądowe|Prąd znamionowy zabezpieczenia" },
        { .field = "value7",
            .header = "Zabezpieczenie nadprądowe|Iz",
            .caption = "[kA]",
            .list = List::Auto,
            .items = "6\n10\n15\n30\n50",
            .hint = "Zabezpieczenie nadprądowe|Zwarciowa zdolność łączeniowa" },
        { .field = "string3",
            .header = "Przewody|Ułożenie",
            .caption = "[-]",
            .list = List::Auto,
            .items = "A1\nA2\nB1\nB2\nC\nD\nE\nF\nG",
            .hint = "Sposób ułożenia przewodów|Sposób ułożenia przewodów" },
        { .field = "value8",
            .header = "Przewody|S",
            .caption = "mm²",
            .list = List::Auto,
            .items = Sections,
            .hint = "Przewody|Przekrój przewodów czynnych" },
        { .field = "value9",
            .header = "Przewody|S PE",
            .caption = "mm²",
            .list = List::Auto,
            .items = Sections,
            .hint = "Przewody|Przekrój przewodów ochronnych PE" },
        val("value11", "Ciągłość|R PE", "Ω", "Ciągłość przewodów|Ciągłość przewodu PE"),
        val("value12", "Rezystancja izolacji|R L-L", "MΩ", "Rezystancja izolacji|Rezystancja izolacji L-L"),
        val("value13", "Rezystancja izolacji|R L-PE", "MΩ", "Rezystancja izolacji|Rezystancja izolacji L-PE"),
        { .field = "string4",
            .header = "Polaryzacja",
            .caption = "[Tak/Nie]",
            .check = "Tak;Nie",
            .hint = "Sprawdzenie polaryzacji" },
        val("value3", "Zs", "Ω", "Impedancja pętli zwarcia|Impedancja pętli zwarcia"),
        { .field = "value14",
            .header = "RCD|In",
            .caption = "mA",
            .list = List::Auto,
            .items = "6\n10\n30\n100\n300\n500\n1000",
            .hint = "Zabezpieczenie różnicowoprądowe|Znamionowy prąd różnicowy" },
        val("value15", "RCD|T 1xIdn", "ms",
            "Zabezpieczenie różnicowoprądowe|Czas zadziałania RCD przy prądzie 1xIdn"),
        val("value16", "RCD|T 5xIdn", "ms",
            "Zabezpieczenie różnicowoprądowe|Czas zadziałania RCD przy prądzie 5xIdn"),
        { .field = "string2",
            .header = "RCD",
            .caption = "Przycisk\nTest",
            .list = List::Auto,
            .items = "Tak\nNie",
            .hint = "Zabezpieczenie różnicowoprądowe|Sprawdzenie przycisku Test" },
    };

} // namespace

// Gives GridLayoutOf a view of the table without copying it. The caller keeps pointers into the
// rows while it builds the grid.
std::span<const KindLayout> InstallationLayouts()
{
    // The array must be static, since the returned span only points at it; the column tables it
    // refers to live at namespace scope for the same reason. Each kind should appear once, because
    // the search takes the last match. Kind 15 has no columns of its own and no symbol column, so
    // its grid is just Lp, circuit and result, with the circuit caption looked up under 26000
    // first.
    static constexpr KindLayout layouts[] = {
        { 2, Lead::Symbol, "Oznacznie obwodu", 0, kind2 },
        { 3, Lead::Symbol, "Oznacznie obwodu", 0, kind3 },
        { 4, Lead::Symbol, "Obwód lub urządzenie", 0, kind4 },
        { 5, Lead::Symbol, "Opis", 0, kind5 },
        { 6, Lead::Symbol, "Oznaczenie obwodu", 0, kind6 },
        { 7, Lead::Symbol, "Oznaczenie kabla lub żyły", 0, kind7 },
        { 11, Lead::Symbol, "Element instalacji", 0, kind11 },
        { 12, Lead::Symbol, "Nazwa odbiornika", 0, kind12 },
        { 13, Lead::Symbol, "Obwód", 0, kind13 },
        { 14, Lead::Symbol, "Obwód", 0, kind14 },
        { 15, Lead::None, "Przedmiot oględzin", 26000, {} },
        { 16, Lead::Symbol, "Nazwa urządzania", 0, kind16 },
        { 20, Lead::Symbol, "Obwód lub urządzenie", 0, kind20 },
        { 21, Lead::Symbol, "Punkt pomiaru", 0, kind21 },
        { 31, Lead::Symbol, "Obwód lub urządzenie", 0, kind31 },
        { 32, Lead::Symbol, "Obwód lub urządzenie", 0, kind32 },
        { 33, Lead::Symbol, "Oznaczenie kabla, żyły lub powłoki", 0, kind33 },
        { 34, Lead::Symbol, "Oznaczenie obwodu", 0, kind34 },
    };
    // The array converts to a span that carries its length, so a new row needs no count changed
    // elsewhere.
    return layouts;
}

// untranslated to here

} // namespace vorlix::gridlayout
