#pragma once
// The makers the download thread knows, by the wizard's producer index, and
// what it needs of each: a fresh driver per run, the driver's names for new
// memory nodes and the maker's download. The scan probes the makers in a
// fixed order; a found meter's model code becomes the wizard's model index.

#include "meters/meter.h"

#include <array>
#include <functional>
#include <memory>

namespace vorlix
{

class TCommThread;

namespace MakerIndex
{
    inline constexpr int Any = 0; // "(Auto) - wyszukiwanie miernika"
    inline constexpr int Kyoritsu = 1;
    inline constexpr int Metrel = 2;
    inline constexpr int Megger = 3;
    inline constexpr int Fluke = 4;
    inline constexpr int HtItalia = 5; // "HT"
    inline constexpr int Sonel = 6; // "Inna firma"
    inline constexpr int Count = 7;
} // namespace MakerIndex

// Kyoritsu, Megger, Metrel, Fluke, Sonel, HT Italia.
inline constexpr std::array<int, 6> ProbeOrder { MakerIndex::Kyoritsu, MakerIndex::Megger, MakerIndex::Metrel, MakerIndex::Fluke,
    MakerIndex::Sonel, MakerIndex::HtItalia };

// The wizard's model index of a maker's model code; current when the code has none.
int ModelIndexFor(int maker, int modelCode, int current);

// The description of a download's transfer: the maker's text, the model
// name and the serial number (the Megger's without its model name).
QString TransferHeaderText(int maker, const QString& modelName, const QString& serialNumber);

struct MakerEntry {
    // thread: the run the driver serves (the Megger's identification goes to its log).
    std::function<std::unique_ptr<TMeter>(TCommThread& thread)> create;
    // The driver's name of a new memory node (type -1: the root).
    std::function<QString(const TMeter& meter, int type, int number)> levelName;
    // Reads the found meter's memory into the run's transfer; unset: the
    // meter is recognised and nothing is read.
    std::function<void(TCommThread& thread)> download;
};

struct MakerTable {
    std::array<MakerEntry, MakerIndex::Count> entries; // by producer index; 0 is unused

    MakerEntry& operator[](int maker) { return entries[size_t(maker)]; }
    const MakerEntry& operator[](int maker) const { return entries[size_t(maker)]; }

    // The real drivers with the program's meter time-outs and their downloads.
    static MakerTable Standard(const std::array<int, 8>& meterTimeouts);
};

} // namespace vorlix
