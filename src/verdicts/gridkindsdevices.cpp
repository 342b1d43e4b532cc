// Columns of lighting, devices and tools, transformers, soil and step and
// touch voltages, photovoltaics, batteries and capacitor banks.

#include "verdicts/gridlayoutdefs.h"

namespace vorlix::gridlayout
{

namespace
{

    // untranslated from here: titles, captions and hints are translated where the grid is built; pick
    // list items are the values stored in the rows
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

} // namespace

std::span<const KindLayout> DeviceLayouts()
{
    static constexpr KindLayout layouts[] = {
        { 8, Lead::Symbol, "Miejsce pomiaru", 0, kind8 },
        { 9, Lead::Symbol, "Nazwa, typ, nr fabryczny", 0, kind9 },
        { 10, Lead::Symbol, "Nazwa, typ, nr fabryczny", 0, kind10 },
        { 17, Lead::Symbol, "Oznaczenie badanego węża", 0, kind17 },
        { 18, Lead::Symbol, "Oznaczenie", 0, kind18 },
        { 19, Lead::Symbol, "Oznaczenie", 0, kind19 },
        { 22, Lead::Symbol, "Opis czynności lub nazwa mierzonego parametru", 0, kind22 },
        { 23, Lead::Designation, "Nazwa, nr fabryczny", 0, kind23 },
        { 24, Lead::Symbol, "Oznaczenie lampy", 0, kind24 },
        { 25, Lead::Symbol, "Miejsce pomiaru", 0, kind25 },
        { 26, Lead::None, "Obwód", 0, kind26 },
        { 27, Lead::None, "Obwód", 0, kind27 },
        { 28, Lead::Designation, "Miejsce pomiaru", 0, kind28 },
        { 29, Lead::Designation, "Miejsce pomiaru", 0, kind29 },
        { 30, Lead::Designation, "Miejsce pomiaru", 0, kind30 },
        { 35, Lead::Symbol, "Oznaczenie szeregu", 0, kind35 },
        { 36, Lead::None, "Obwód", 0, kind36 },
        { 37, Lead::None, "Typ akumulatora/przeznaczenie", 0, kind37 },
        { 39, Lead::Symbol, "Nazwa obwodu", 0, kind39 },
    };
    return layouts;
}

// untranslated to here

} // namespace vorlix::gridlayout
