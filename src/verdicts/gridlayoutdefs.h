#pragma once
// The notation of the kinds' column tables, shared by the files that hold
// them and the builder that turns them into grid columns.

#include "verdicts/gridcolumn.h"
#include "verdicts/measkind.h"

#include <span>

namespace vorlix::gridlayout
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

enum Extra : unsigned { Ellipsis = 1, ReadOnly = 2 };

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
    return { .field = field, .header = header, .caption = "MW", .symbol = true, .width = W64, .when = when };
}
constexpr Col riRw { .field = "value11",
    .header = "Rw",
    .caption = "MW",
    .symbol = true,
    .width = W64,
    .hint = "Rezystancja wymagana" };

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

// The tables of the installation kinds and of the other kinds.
std::span<const KindLayout> InstallationLayouts();
std::span<const KindLayout> DeviceLayouts();

} // namespace vorlix::gridlayout
