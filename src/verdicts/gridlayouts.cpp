#include "verdicts/gridlayouts.h"

#include "shell/messages.h"
#include "shell/utils.h"

#include <span>

namespace vorlix
{

namespace
{

    // When a column is added at all; alternatives share a place in the grid.
    enum class When {
        Always,
        NetIT, // net_id 5
        NetNotIT,
        NetAbove3, // TT, IT and higher ids
        NetUpTo3, // the TN networks and lower ids
        NetTNorIT, // below 4, or 5
        NetTT, // 4, or above 5
        Felv,
        NoFelv,
        RcdFull, // "RCDTestOnly" off
        OdgrCont, // "ShowODGRCont" on
        BkrtPower, // "BkrtMainValue" 1
        BkrtCapacity,
    };

    // Whether an added column is shown.
    enum class Shown { Always, Never, OdbRcdIdTd, TrriK };

    enum class List { None, DropDown, Auto, DropDownNoAuto, Plain };

    struct Width {
        int base, min, max;
    };
    constexpr Width W64 { 64, -1, -1 };
    constexpr Width W100 { 100, -1, -1 };
    constexpr Width W120 { 120, -1, -1 };
    constexpr Width WFlex { 64, 100, 200 };

    enum Extra : unsigned { Ellipsis = 1, ReadOnly = 2, Localize = 4 };

    struct Col {
        const char* field;
        const char* header = "";
        const char* caption = "";
        bool symbol = false; // caption written for the "Symbol" face
        bool left = false;
        Width width = W100;
        unsigned extra = 0;
        List list = List::None;
        const char* items = ""; // one item per line; a leading "\n" is an empty first item
        GridMenu menu = GridMenu::None;
        const char* check = ""; // "ticked;cleared"
        const char* hint = "";
        When when = When::Always;
        Shown shown = Shown::Always;
    };

    // The first column after Lp: the symbol (shown by the switch), the
    // designation (always shown) or none.
    enum class Lead { Symbol, Designation, None };

    struct KindLayout {
        MeasKind kind;
        Lead lead;
        const char* circuit; // caption of the circuit column
        int circuitTextId; // catalogue text replacing it, 0 for none
        std::span<const Col> cols;
    };

    // Insulation resistance between two conductors, in the narrow form.
    constexpr Col ri(const char* field, const char* header, When when = When::Always)
    {
        return {
            .field = field, .header = header, .caption = "MW", .symbol = true, .width = W64, .when = when
        };
    }
    constexpr Col riRw { .field = "value11",
        .header = "Rw",
        .caption = "MW",
        .symbol = true,
        .width = W64,
        .hint = "Rezystancja wymagana" };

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

    // A measured value under a one-row header, centred, base width 100.
    constexpr Col val(const char* field, const char* header, const char* caption, const char* hint = "")
    {
        return { .field = field, .header = header, .caption = caption, .hint = hint };
    }
    // The same with its unit written for the "Symbol" face.
    constexpr Col sym(const char* field, const char* header, const char* caption, const char* hint = "")
    {
        return { .field = field, .header = header, .caption = caption, .symbol = true, .hint = hint };
    }
    constexpr Col yesNo(const char* field, const char* header, const char* items = "Tak\nNie")
    {
        return {
            .field = field, .header = header, .caption = "[Tak/Nie]", .list = List::DropDown, .items = items
        };
    }

    constexpr Col kind20[] = { sym("value1", "Rz", "[MW]"), sym("value11", "Rw", "[MW]") };

    constexpr Col kind21[] = {
        sym("value1", "Rz", "[MW]"),
        val("value2", "Temperatura", "[°C]"),
        val("value3", "Wilgotność", "[%]"),
        sym("value10", "Rw.min", "[MW]"),
        sym("value11", "Rw.max", "[MW]"),
    };

    constexpr unsigned Picker = Ellipsis | ReadOnly;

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

    constexpr Col kind5[] = {
        { .field = "string1", .caption = "Typ", .extra = Picker },
        { .field = "value8", .header = "Selektywny", .caption = "[Tak/Nie]", .check = "1;0" },
        { .field = "string2", .caption = "Przycisk TEST", .list = List::DropDown, .items = "Tak\nNie" },
        { .field = "value7",
            .header = "In",
            .caption = "[A]",
            .extra = Localize,
            .list = List::Auto,
            .items = "0,5\n1\n2\n4\n6\n6,3\n10\n16\n20\n25\n32\n35\n40\n50\n63\n80\n100\n125\n160\n200\n250\n"
                     "315\n350\n400\n500\n630\n800\n1000" },
        { .field = "value1", .header = "IΔn", .caption = "[mA]", .extra = Picker },
        { .field = "value2", .header = "IΔ", .caption = "[mA]", .when = When::RcdFull },
        { .field = "value3", .header = "tΔ", .caption = "[ms]", .when = When::RcdFull },
        { .field = "value4", .header = "Ud", .caption = "[V]", .when = When::RcdFull },
    };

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

    constexpr Col kind14[] = { sym("value1", "Ruz", "[W]"), sym("value4", "Rw", "[W]") };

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

    constexpr Col kind32[] = { sym("value1", "Rz", "[W]"), sym("value2", "Rw", "[W]") };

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

    constexpr const char* Sections = "1,5\n2,5\n4\n6\n10\n16\n25\n35\n50\n70\n95\n120\n150";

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

    constexpr Col kind8[] = {
        { .field = "string1",
            .caption = "Rodzaj oświetlenia",
            .left = true,
            .width = W120,
            .list = List::DropDown,
            .items
            = "\nOgólne\nObszar zadania\nObszar bezpośredniego otoczenia\nObszar tła\nAwaryjne zapasowe\n"
              "Droga ewakuacyjna - środek\nDroga ewakuacyjna - pas środkowy\nStrefa otwarta\n"
              "Strefa wysokiego ryzyka\nOtoczenie urządzeń PPOŻ" },
        val("value1", "E", "[lx]"),
        val("value2", "Ewym", "[lx]"),
    };

    constexpr Col kind24[] = { val("value1", "t", "[min]"), val("value2", "tw", "[min]") };

    constexpr Col kind25[] = { val("value1", "L", "[cd/m²]") };

    constexpr Col kind9[] = {
        { .field = "string1",
            .caption = "Klasa izolacji",
            .left = true,
            .width = W120,
            .extra = Ellipsis,
            .list = List::Plain,
            .items = "\nI\nII\nIII" },
        yesNo("string2", "Ogl. zewn."),
        yesNo("string3", "Ogl. wew."),
        yesNo("string4", "Bieg jałowy"),
        sym("value1", "Rz", "[MW]"),
        sym("value2", "Rw", "[MW]"),
    };

    constexpr const char* YesNoNa = "Tak\nNie\nNie dotyczy";

    constexpr Col kind10[] = {
        val("value1", "Uoz", "[V]"),
        val("value2", "Uow", "[V]"),
        yesNo("string1", "Auto Uo", YesNoNa),
        yesNo("string2", "Ciągłość PE", YesNoNa),
        yesNo("string3", "Oględziny", YesNoNa),
        sym("value3", "A1-A2", "[MW]", "Rezystancja izolacji Obwód A2 - Obwód A2"),
        sym("value4", "A1-Obud", "[MW]", "Rezystancja izolacji Obwód A1 - Obudowa"),
        sym("value5", "A2-Obud", "[MW]", "Rezystancja izolacji Obwód A2 - Obudowa"),
        sym("value7", "Wej-Spaw", "[MW]", "Rezystancja izolacji Obwód wejściowy - Obwód spawania"),
        sym("value9", "Spaw-Obud", "[MW]", "Rezystancja izolacji Obwód spawania - Obudowa"),
        sym("value11", "Spaw-Ster", "[MW]", "Rezystancja izolacji Obwód spawania - Obwód sterowania"),
        sym("value13", "Ster-Obud", "[MW]", "Rezystancja izolacji Obwód sterowania - Obudowa"),
    };

    constexpr Col kind22[] = {
        val("value1", "Wartość", "Zmierzona"),
        { .field = "string2",
            .header = "Wartość",
            .caption = "Zależność",
            .list = List::DropDown,
            .items = ">\n>=\n=\n<\n<=\n3%\n-3%\n+3%" },
        val("value2", "Wartość", "wymagana"),
        { .field = "string1",
            .header = "Wartość",
            .caption = "jednostka",
            .list = List::DropDown,
            .items = "mA\nA\nmV\nV\nkV\nVac\nVdc\nm/min\nmiliΩ\nΩ\nkΩ\nMΩ\nGΩ" },
    };

    constexpr Col kind23[] = {
        val("value1", "Up", "[kV]", "Napięcie probiercze"),
        val("value2", "t", "[min]", "Czas próby"),
        val("value3", "Iu", "[mA]", "Zmierzony prąd upływu"),
        val("value4", "Iud", "[mA]", "Dopuszczalny prąd upływu"),
    };

    constexpr Col kind17[]
        = { yesNo("string1", "Oględziny"), sym("value1", "Rz", "[W]"), sym("value2", "Rdop", "[W]") };

    // The contact groups of contactors and breakers: bare units, narrow.
    constexpr Col contact(const char* field, const char* header, const char* caption, bool symbol = true)
    {
        return { .field = field, .header = header, .caption = caption, .symbol = symbol, .width = W64 };
    }
    constexpr const char* Closed = "Rezystancja styków zwartych Rstyk";
    constexpr const char* Open = "Rezystancja styków rozwartych Rsk";
    constexpr const char* Between = "Rezystancja izolacji pomiędzy rozwartymi stykami Rss";

    constexpr Col kind18[] = {
        contact("value1", "Un", "V", false),
        contact("value2", "In", "A", false),
        contact("value3", "Rc", "W"),
        contact("value4", Closed, "W"),
        contact("value5", Closed, "W"),
        contact("value6", Closed, "W"),
        contact("value7", Open, "MW"),
        contact("value8", Open, "MW"),
        contact("value9", Open, "MW"),
        contact("value10", Between, "MW"),
        contact("value11", Between, "MW"),
        contact("value12", Between, "MW"),
    };

    constexpr Col kind19[] = {
        contact("value1", "Un", "V", false),
        contact("value2", "In", "A", false),
        contact("value4", Closed, "W"),
        contact("value5", Closed, "W"),
        contact("value6", Closed, "W"),
        contact("value7", Open, "MW"),
        contact("value8", Open, "MW"),
        contact("value9", Open, "MW"),
        contact("value10", Between, "MW"),
        contact("value11", Between, "MW"),
        contact("value12", Between, "MW"),
    };

    constexpr const char* RatioItems = "1,15\n1,2\n1,25\n1,3";

    constexpr Col kind26[] = {
        val("value1", "Temperatura oleju", "[°C]"),
        val("value2", "R15", "[MΩ]"),
        val("value3", "R60", "[MΩ]"),
        val("value4", "R60/R15", "[-]"),
        { .field = "value5",
            .header = "R60/R15 wymagane",
            .caption = "[-]",
            .list = List::DropDown,
            .items = RatioItems },
    };

    constexpr Col kind36[] = {
        val("value2", "R15", "[MΩ]", "Rezystancji izolacji po 15 sekundach"),
        val("value3", "R60", "[MΩ]", "Rezystancji izolacji po 60 sekundach"),
        { .field = "value4", .header = "R60/R15", .caption = "[-]", .shown = Shown::TrriK },
        { .field = "value5",
            .header = "R60/R15 wymagane",
            .caption = "[-]",
            .list = List::DropDown,
            .items = RatioItems,
            .shown = Shown::TrriK },
    };

    constexpr Col kind27[] = {
        val("value1", "Nr zaczepu", "[-]"),
        val("value2", "Temperatura", "[°C]"),
        val("value3", "Zmierzona wartość rezystancji", "[Ω]"),
        val("value4", "Zmierzona wartość rezystancji", "[Ω]"),
        val("value5", "Zmierzona wartość rezystancji", "[Ω]"),
    };

    constexpr Col kind28[] = { val("value1", "Roz", "[Ωm]"), val("value2", "Row", "[Ωm]") };

    constexpr Col kind29[] = {
        { .field = "string1",
            .header = "Metoda",
            .caption = "pomiaru",
            .list = List::DropDown,
            .items = "Techniczna\nErbachera" },
        val("value1", "Iz", "[A]", "Prąd ziemnozwarciowy"),
        val("value2", "Ip", "[A]", "Prąd pomiarowy"),
        val("value3", "Uz", "[V]", "Napięcie krokowe zmierzone"),
        { .field = "value4",
            .header = "Ud",
            .caption = "[V]",
            .list = List::DropDown,
            .items = "125",
            .hint = "Napięcie krokowe dopuszczalne" },
    };

    constexpr Col kind30[] = {
        { .field = "string1",
            .header = "Metoda",
            .caption = "pomiaru",
            .list = List::DropDown,
            .items = "Techniczna\nErbachera" },
        val("value1", "Iz", "[A]", "Prąd ziemnozwarciowy"),
        val("value2", "Ip", "[A]", "Prąd pomiarowy"),
        val("value3", "Uz", "[V]", "Napięcie rażenia zmierzone"),
        { .field = "value4",
            .header = "Ud",
            .caption = "[V]",
            .list = List::DropDown,
            .items = "65",
            .hint = "Napięcie rażenia dopuszczalne" },
    };

    constexpr Col kind35[] = {
        val("value1", "Rpe", "[Ω]", "Ciągłość przewodu ochronnego [Ω]"),
        val("value2", "lp", "[W/m²]", "Nasłonecznienie w czasie pomiaru"),
        val("value3", "Uoc", "[V]", "Napięcie obwodu otwartego szeregu"),
        val("value4", "Isc", "[A]", "Prąd zwarciowy seregu"),
        sym("value5", "Riso", "[MW]", "Rezystancja izolacji modułów PV"),
        val("value6", "To", "[°C]", "Temperatura otoczenia"),
        val("value7", "Tpv", "[°C]", "Temperatura modułów PV"),
        val("value8", "Kąt", "[°]", "Kąt nachylenia modułów względem ziemi"),
        val("value9", "Azymut", "[°]", "Azymut modułów względem południa"),
    };

    constexpr Col kind37[] = {
        val("value1", "Rwz", "[mΩ]", "Rezystancji wewnętrzna zmierzona"),
        val("value2", "Rww", "[mΩ]", "Rezystancji wewnętrzna maksymalnie dopuszczalna"),
        val("value3", "U", "[V]", "Napięcie zmierzone"),
        val("value4", "T", "[°C]", "Temperatura zmierzona"),
        val("value5", "Q", "[%]", "Pojemność zmierzona"),
    };

    constexpr Col bank(const char* field, const char* header, const char* caption, When when = When::Always)
    {
        return { .field = field, .header = header, .caption = caption, .width = W64, .when = when };
    }

    constexpr Col kind39[] = {
        bank("value1", "Zmierzona moc|PL1", "[kW]", When::BkrtPower),
        bank("value2", "Zmierzona moc|PL2", "[kW]", When::BkrtPower),
        bank("value3", "Zmierzona moc|PL3", "[kW]", When::BkrtPower),
        bank("value1", "Zmierzona pojemność|QL1", "[μF]", When::BkrtCapacity),
        bank("value2", "Zmierzona pojemność|QL2", "[μF]", When::BkrtCapacity),
        bank("value3", "Zmierzona pojemność|QL3", "[μF]", When::BkrtCapacity),
        bank("value4", "Zmierzona rezystancja stycznika|RL1", "[Ω]"),
        bank("value5", "Zmierzona rezystancja stycznika|RL2", "[Ω]"),
        bank("value6", "Zmierzona rezystancja stycznika|RL3", "[Ω]"),
        bank("value7", "Zmierzony czas rozładowania|tL1", "[s]"),
        bank("value8", "Zmierzony czas rozładowania|tL2", "[s]"),
        bank("value9", "Zmierzony czas rozładowania|tL3", "[s]"),
        bank("value10", "tw", "[s]"),
    };

    constexpr KindLayout Layouts[] = {
        { 2, Lead::Symbol, "Oznacznie obwodu", 0, kind2 },
        { 3, Lead::Symbol, "Oznacznie obwodu", 0, kind3 },
        { 4, Lead::Symbol, "Obwód lub urządzenie", 0, kind4 },
        { 5, Lead::Symbol, "Opis", 0, kind5 },
        { 6, Lead::Symbol, "Oznaczenie obwodu", 0, kind6 },
        { 7, Lead::Symbol, "Oznaczenie kabla lub żyły", 0, kind7 },
        { 8, Lead::Symbol, "Miejsce pomiaru", 0, kind8 },
        { 9, Lead::Symbol, "Nazwa, typ, nr fabryczny", 0, kind9 },
        { 10, Lead::Symbol, "Nazwa, typ, nr fabryczny", 0, kind10 },
        { 11, Lead::Symbol, "Element instalacji", 0, kind11 },
        { 12, Lead::Symbol, "Nazwa odbiornika", 0, kind12 },
        { 13, Lead::Symbol, "Obwód", 0, kind13 },
        { 14, Lead::Symbol, "Obwód", 0, kind14 },
        { 15, Lead::None, "Przedmiot oględzin", 26000, {} },
        { 16, Lead::Symbol, "Nazwa urządzania", 0, kind16 },
        { 17, Lead::Symbol, "Oznaczenie badanego węża", 0, kind17 },
        { 18, Lead::Symbol, "Oznaczenie", 0, kind18 },
        { 19, Lead::Symbol, "Oznaczenie", 0, kind19 },
        { 20, Lead::Symbol, "Obwód lub urządzenie", 0, kind20 },
        { 21, Lead::Symbol, "Punkt pomiaru", 0, kind21 },
        { 22, Lead::Symbol, "Opis czynności lub nazwa mierzonego parametru", 0, kind22 },
        { 23, Lead::Designation, "Nazwa, nr fabryczny", 0, kind23 },
        { 24, Lead::Symbol, "Oznaczenie lampy", 0, kind24 },
        { 25, Lead::Symbol, "Miejsce pomiaru", 0, kind25 },
        { 26, Lead::None, "Obwód", 0, kind26 },
        { 27, Lead::None, "Obwód", 0, kind27 },
        { 28, Lead::Designation, "Miejsce pomiaru", 0, kind28 },
        { 29, Lead::Designation, "Miejsce pomiaru", 0, kind29 },
        { 30, Lead::Designation, "Miejsce pomiaru", 0, kind30 },
        { 31, Lead::Symbol, "Obwód lub urządzenie", 0, kind31 },
        { 32, Lead::Symbol, "Obwód lub urządzenie", 0, kind32 },
        { 33, Lead::Symbol, "Oznaczenie kabla, żyły lub powłoki", 0, kind33 },
        { 34, Lead::Symbol, "Oznaczenie obwodu", 0, kind34 },
        { 35, Lead::Symbol, "Oznaczenie szeregu", 0, kind35 },
        { 36, Lead::None, "Obwód", 0, kind36 },
        { 37, Lead::None, "Typ akumulatora/przeznaczenie", 0, kind37 },
        { 39, Lead::Symbol, "Nazwa obwodu", 0, kind39 },
    };

    bool applies(When when, const GridSwitches& s)
    {
        switch (when) {
        case When::Always:
            return true;
        case When::NetIT:
            return s.netId == 5;
        case When::NetNotIT:
            return s.netId != 5;
        case When::NetAbove3:
            return s.netId > 3;
        case When::NetUpTo3:
            return s.netId <= 3;
        case When::NetTNorIT:
            return s.netId < 4 || s.netId == 5;
        case When::NetTT:
            return s.netId == 4 || s.netId > 5;
        case When::Felv:
            return s.kableFELV > 0;
        case When::NoFelv:
            return s.kableFELV <= 0;
        case When::RcdFull:
            return !s.rcdTestOnly;
        case When::OdgrCont:
            return s.showOdgrCont;
        case When::BkrtPower:
            return s.bkrtMainValue == 1;
        case When::BkrtCapacity:
            return s.bkrtMainValue != 1;
        }
        return false;
    }

    bool shown(Shown when, const GridSwitches& s)
    {
        switch (when) {
        case Shown::Always:
            return true;
        case Shown::Never:
            return false;
        case Shown::OdbRcdIdTd:
            return s.odbRcdShowIdTd;
        case Shown::TrriK:
            return s.trriShowK;
        }
        return true;
    }

    QString text(const char* s)
    {
        return QString::fromUtf8(s);
    }

    GridColumn column(const QString& field, const QString& header, const QString& caption, bool symbolFont,
        ColumnAlign align, bool readOnly, Width width)
    {
        GridColumn c;
        c.field = field;
        c.header = header;
        c.caption = caption;
        c.titleFont = symbolFont ? QStringLiteral("Symbol") : QStringLiteral("Arial");
        c.align = align;
        c.readOnly = readOnly;
        c.widthBase = width.base;
        c.widthMin = width.min;
        c.widthMax = width.max;
        return c;
    }

    GridColumn fromDef(const Col& d, const GridSwitches& s)
    {
        GridColumn c = column(text(d.field), text(d.header), text(d.caption), d.symbol,
            d.left ? ColumnAlign::Left : ColumnAlign::Centre, d.extra & ReadOnly, d.width);
        c.visible = shown(d.shown, s);
        c.ellipsis = d.extra & Ellipsis;
        if (d.list != List::None) {
            QStringList items = text(d.items).split(QLatin1Char('\n'));
            // Item by item: the separator helper changes one mark per text.
            if (d.extra & Localize)
                for (QString& item : items)
                    item = LocalizeDecimalSeparator(item);
            c.pickList = items;
            c.pickListOnly = d.list == List::DropDown || d.list == List::DropDownNoAuto;
            c.autoDropDown = d.list == List::DropDown || d.list == List::Auto;
        }
        if (d.menu != GridMenu::None) {
            c.menu = d.menu;
            c.autoDropDown = true;
        }
        if (*d.check) {
            const QStringList values = text(d.check).split(QLatin1Char(';'));
            c.checkBox = true;
            c.checkedValue = values.value(0);
            c.uncheckedValue = values.value(1);
        }
        if (*d.hint)
            c.setHint(text(d.hint));
        return c;
    }

} // namespace

void GridColumn::setHint(const QString& text)
{
    headerHint = text;
    hint = text.section(QLatin1Char('|'), -1);
}

void GridColumn::setPickList(const QString& items)
{
    pickList = items.split(QLatin1Char('\n'));
    autoDropDown = true;
}

std::vector<GridColumn> GridLayoutOf(const GridSwitches& s)
{
    std::vector<GridColumn> cols;
    cols.push_back(column(QStringLiteral("lp_txt"), {}, LoadStringOrDefault(25130, QStringLiteral("Lp")),
        false, ColumnAlign::Left, true, { 40, 40, 40 }));

    for (const KindLayout& k : Layouts) {
        if (k.kind != s.kind)
            continue;
        if (k.lead != Lead::None) {
            const bool designation = k.lead == Lead::Designation;
            GridColumn c = column(QStringLiteral("symbol"), {},
                designation ? QStringLiteral("Oznaczenie") : QStringLiteral("Symbol"), false,
                ColumnAlign::Centre, false, WFlex);
            c.visible = designation || s.showSymbol;
            cols.push_back(c);
        }
        const QString circuit
            = k.circuitTextId ? LoadStringOrDefault(k.circuitTextId, text(k.circuit)) : text(k.circuit);
        GridColumn c = column(
            QStringLiteral("circuit"), {}, circuit, false, ColumnAlign::Left, false, { 200, -1, -1 });
        c.ellipsis = true;
        cols.push_back(c);
        for (const Col& d : k.cols)
            if (applies(d.when, s))
                cols.push_back(fromDef(d, s));
        break;
    }

    GridColumn result = column(QStringLiteral("result"), LoadStringOrDefault(25140, QStringLiteral("Ocena")),
        LoadStringOrDefault(25150, QStringLiteral("Tak/Nie")), false, ColumnAlign::Centre, false, WFlex);
    result.setPickList(QStringLiteral("Tak\nNie\nUwagi"));
    result.menu = GridMenu::Result;
    cols.push_back(result);
    return cols;
}

} // namespace vorlix
