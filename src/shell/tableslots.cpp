/*
 * Holds the fixed table that ties each table slot to its store keys, its measurement kind and its
 * default texts, and answers lookups in both directions. tableSlotInfo goes from slot to row by
 * position, which works only because the rows stand in enum order, a rule checked while compiling.
 * tableSlotOfKind goes the other way by searching the kind numbers. The table is constant and
 * shared by both lookups, while TMeasTable is a separate plain record that does not read it.
 */
#include "shell/tableslots.h"

#include <array>

namespace vorlix {

namespace {

    using S = TableSlot;

    // Foot and flag keys differ in SWZ/SSW, TRRI/SNTRRI, TRRU/SNTRRU and
    // TRRIS/TRRI; each is used exactly as written here.
    // untranslated from here: default titles and descriptions kept as stored, translated where shown
    constexpr std::array<TableSlotInfo, TableSlotCount> Slots { {
        { S::INSP, "INSP", "INSP", 15, "Oględziny instalacji elektrycznej",
          "Oględziny instalacji elektrycznej" },
        { S::RIURZ, "RIURZ", "RIURZ", 16,
          "Wyniki z pomiarów rezystancji izolacji urządzeń elektroenergetycznych",
          "Badanie stanu rezystancji izolacji urządzeń elektroenergetycznych" },
        { S::RIINST, "RIINST", "RIINST", -1, "Wyniki z pomiarów rezystancji izolacji instalacji",
          "Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej" },
        { S::RITNS, "RITNS", "RITNS", 3, "Wyniki z pomiarów rezystancji izolacji instalacji TNS",
          "Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNS" },
        { S::RITNC, "RITNC", "RITNC", 2, "Wyniki z pomiarów rezystancji izolacji instalacji TNC",
          "Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNC" },
        { S::RIIT, "RIIT", "RIIT", -1, "Wyniki z pomiarów rezystancji izolacji instalacji IT",
          "Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej IT" },
        { S::SWZ, "SWZ", "SSW", 4, "Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania",
          "Badanie skuteczności ochrony przeciwporażeniowej przez samoczynne wyłączenie zasilania" },
        { S::RCD, "RCD", "RCD", 5, "Wyniki z badania wyłączników różnicowoprądowych",
          "Badanie wyłączników różnicowoprądowych" },
        { S::KABLE, "KABLE", "KABLE", 7, "Wyniki pomiarów z badania kabli", "Badanie linii kablowych" },
        { S::ODBRCD, "ODBRCD", "ODBRCD", 12,
          "Wyniki badania odbiorników chronionych wyłącznikami róznicowoprądowymi",
          "Badanie urządzeń chronionych wyłącznikami różnicowoprądowymi" },
        { S::ODGR, "ODGR", "ODGR", 6, "Wyniki z pomiarów obwodów piorunochronnych i uziomów",
          "Badanie urządzeń piorunochronnych i uziomów" },
        { S::UZIOM, "UZIOM", "UZIOM", 14, "Wyniki z pomiarów uziomów", "Badanie rezystancji uziemienia" },
        { S::POCHR, "POCHR", "POCHR", 11,
          "Wyniki sprawdzenia ciągłości przewodów ochronnych oraz połączeń wyrównawczych",
          "Sprawdzenie ciągłości przewodów ochronnych w tym połączeń wyrównawczych" },
        { S::OSW, "OSW", "OSW", 8, "Wyniki z pomiarów natężenia oświetlenia", "Badanie natężenia oświetlenia" },
        { S::ENARZ, "ENARZ", "ENARZ", 9, "Wyniki z pomiarów elektronarzędzi",
          "Badanie narzędzi ręcznych o napędzie elektrycznym" },
        { S::SPAW, "SPAW", "SPAW", 10, "Wyniki z badań spawarek", "Badanie spawarek elektrycznych" },
        { S::LAN, "LAN", "LAN", 13, "Wyniki z pomiarów sieci LAN", "Badanie instalacji strukturalnych LAN" },
        { S::RWEZY, "RWEZY", "RWEZY", 17, "Wyniki z pomiarów rezystancji węży nalewczych",
          "Badanie rezystancji węży nalewczych" },
        { S::STYCZ, "STYCZ", "STYCZ", 18, "Wyniki z badania styczników i przekaźników",
          "Badanie styczników i przekaźników" },
        { S::WYL, "WYL", "WYL", 19, "Wyniki z badania wyłączników", "Badanie wyłączników" },
        { S::RIZWARTE, "RIZWARTE", "RIZWARTE", 20, "Wyniki z pomiarów rezystancji izolacji",
          "Badanie stanu rezystancji izolacji" },
        { S::RIPODLOG, "RIPODLOG", "RIPODLOG", 21, "Wyniki z pomiarów rezystancji podłóg i ścian",
          "Badanie rezystancji izolacji podłóg i ścian" },
        { S::PAT, "PAT", "PAT", 22, "Wyniki z pomiarów urządzeń elektrycznych", "Badanie urządzeń elektrycznych" },
        { S::PPE, "PPE", "PPE", 23, "Wyniki z badania sprzętu ochronnego", "Badanie sprzętu ochronnego" },
        { S::TRRI, "TRRI", "SNTRRI", 26, "Wyniki z badania rezystancji izolacji transformatora",
          "Badanie rezystancji izolacji transformatora" },
        { S::TRRU, "TRRU", "SNTRRU", 27, "Wyniki z badania rezystancji uzwojeń transformatora",
          "Badanie rezystancji uzwojeń transformatora" },
        { S::OSWT, "OSWT", "OSWT", 24, "Wyniki z badania czasu działania oświetlenia awaryjnego",
          "Badanie czasu działania oświetlenia awaryjnego" },
        { S::OSWL, "OSWL", "OSWL", 25, "Wyniki z badania luminancji dróg", "Badanie luminancji dróg" },
        { S::SNUK, "SNUK", "SNUK", 29, "Wyniki z badania napięcia rażenia krokowego",
          "Badanie napięcia rażenia krokowego" },
        { S::SNUR, "SNUR", "SNUR", 30, "Wyniki z badania napięcia rażenia dotykowego",
          "Badanie napięcia rażenia dotykowego" },
        { S::RO, "RO", "RO", 28, "Wyniki z badania rezystywności gruntu", "Badanie rezystywności gruntu" },
        { S::SWZL, "SWZL", "SWZL", 31, "Wyniki z badania impedancji linii", "Badanie impedancji linii" },
        { S::RLO, "RLO", "RLO", 32, "Wyniki z ciągłości przewodów", "Badanie ciągłości przewodów" },
        { S::PNK, "PNK", "PNK", 33, "Wyniki z próby napięciowej", "Próba napięciowa kabla" },
        { S::SPR, "SPR", "SPR", 34, "Wyniki sprawdzenie instalacji elektrycznej",
          "Sprawdzenie instalacji elektrycznej" },
        { S::PV, "PV", "PV", 35, "Wyniki badania instalacji fotowoltaicznej", "Badanie instalacji fotowoltaicznej" },
        { S::AKU, "AKU", "AKU", 37, "Wyniki badania akumulatorów", "Badanie akumulatorów" },
        { S::TRRIS, "TRRIS", "TRRI", 36, "Wyniki z badania rezystancji izolacji", "Badanie rezystancji izolacji" },
        { S::DOC, "DOC", "DOC", 38, "Dokument tekstowy", "Opis badania" },
        { S::BKR, "BKR", "BKR", -1, "", "" },
    } };
    // untranslated to here

    constexpr bool inEnumOrder()
    {
        // Compares each row's slot with its position. A forgotten row is caught too: the array
        // would be filled up with a zeroed row whose slot is INSP, and index 0 does not match
        // position 39.
        for (int i = 0; i < TableSlotCount; ++i)
            if (slotIndex(Slots[size_t(i)].slot) != i)
                return false;
        return true;
    }
    // Stops the build when a row is moved or left out, since tableSlotInfo would otherwise return
    // another slot's keys and titles without any sign. A new slot needs its enum value, its row at
    // the same position and a higher TableSlotCount together.
    static_assert(inEnumOrder());

} // namespace

// Direct access by position: SWZ is 6 and yields the seventh row. A value cast from a number
// outside 0 to 39 makes at() throw std::out_of_range rather than read past the table. The
// reference points into static storage, so callers may keep it.
const TableSlotInfo& tableSlotInfo(TableSlot slot) { return Slots.at(size_t(slotIndex(slot))); }

// Kind numbers do not follow the slot order, so position cannot be used here: kind 4 gives SWZ at
// index 6, kind 36 gives TRRIS at index 37 and kind 37 gives AKU at index 36.
std::optional<TableSlot> tableSlotOfKind(int kindId)
{
    // RIINST, RIIT and BKR carry -1 for having no kind. Without this test a search for -1 would
    // match RIINST, the first of them, and an entry cleared to -1 would seem to own a title.
    if (kindId < 0)
        return std::nullopt;
    // Kinds 2 to 38 each stand in exactly one row, so the first match is the only one. A kind
    // entered twice would leave the later row unreachable from here.
    for (const auto& info : Slots)
        if (info.kindId == kindId)
            return info.slot;
    // Reached for a number that no row carries, such as 0, 1 or 39.
    return std::nullopt;
}

TMeasTable::TMeasTable(int kindId)
{
    // Has to come before the assignment, because Clear sets KindId to -1 and would wipe the number
    // just given.
    Clear();
    // Taken as given, without a look at the table; Title and Symbol stay empty until someone fills
    // them.
    KindId = kindId;
}

// Brings an entry back to the values the member initialisers in the header give, so a change to a
// default has to be made in both places.
void TMeasTable::Clear()
{
    // The same -1 the table uses for no kind, so tableSlotOfKind returns nullopt for a cleared
    // entry.
    KindId = -1;
    Number1 = -1;
    Number2 = 0;
    Number3 = -1;
    Number4 = 0;
    Title.clear();
    Symbol.clear();
}

} // namespace vorlix
