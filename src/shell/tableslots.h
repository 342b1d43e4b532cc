#pragma once
// The forty table slots under which the settings keep per-kind table titles
// and feet, and the list of measurement kinds with their symbols.

#include <QString>

#include <optional>

namespace vorlix {

// Named by the keys of their feet in the store; order matters (it is the
// order of the options dialog and of the stored values).
enum class TableSlot : int {
    INSP, RIURZ, RIINST, RITNS, RITNC, RIIT, SWZ, RCD, KABLE, ODBRCD,
    ODGR, UZIOM, POCHR, OSW, ENARZ, SPAW, LAN, RWEZY, STYCZ, WYL,
    RIZWARTE, RIPODLOG, PAT, PPE, TRRI, TRRU, OSWT, OSWL, SNUK, SNUR,
    RO, SWZL, RLO, PNK, SPR, PV, AKU, TRRIS, DOC, BKR,
};

inline constexpr int TableSlotCount = 40;

inline constexpr int slotIndex(TableSlot s) { return static_cast<int>(s); }

struct TableSlotInfo {
    TableSlot slot;
    const char* footKey; // value "TableFoot_" + footKey
    const char* flagKey; // value "TableFoot_" + flagKey + "_Custom"
    int kindId; // kind whose title lives here; -1 for none
    const char* standardTitle; // UTF-8; empty for BKR
    const char* description; // UTF-8; empty for BKR
};

const TableSlotInfo& tableSlotInfo(TableSlot slot);
// The slot holding the titles of a kind; nullopt for a kind without one.
std::optional<TableSlot> tableSlotOfKind(int kindId);

// One entry of the measurement-kind list.
class TMeasTable {
public:
    explicit TMeasTable(int kindId);
    void Clear();

    int KindId = -1;
    // Bookkeeping numbers of an entry; the list itself never sets them.
    int Number1 = -1;
    int Number2 = 0;
    int Number3 = -1;
    int Number4 = 0;
    QString Title;
    QString Symbol;
};

} // namespace vorlix
