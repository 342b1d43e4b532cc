#include "meterlink/makertable.h"

#include "meterlink/commthread.h"
#include "meterlink/makerdownloads.h"
#include "meters/fluke.h"
#include "meters/htitalia.h"
#include "meters/kyoritsu.h"
#include "meters/megger.h"
#include "meters/metrel.h"
#include "meters/sonel.h"
#include "shell/messages.h"

namespace vorlix
{

int ModelIndexFor(int maker, int modelCode, int current)
{
    struct Entry {
        int maker, code, index;
    };
    using namespace MakerIndex;
    static const Entry entries[] = { { Kyoritsu, 101, 1 }, { Kyoritsu, 102, 2 }, { Kyoritsu, 103, 3 },
        { Kyoritsu, 104, 4 }, { Kyoritsu, 105, 5 }, { Kyoritsu, 106, 6 }, { Kyoritsu, 107, 7 }, { Megger, 1, 1 },
        { Megger, 2, 2 }, { Metrel, 201, 1 }, { Metrel, 112, 2 }, { Metrel, 110, 3 }, { Metrel, 107, 4 },
        { Metrel, 108, 5 }, { Metrel, 116, 6 }, { Metrel, -1, 7 }, { Metrel, 1002, 9 }, { Metrel, 1001, 10 },
        { Metrel, 1004, 11 }, { Metrel, 1003, 14 }, { Metrel, 1005, 15 }, { Metrel, 1006, 16 },
        { Metrel, 1007, 17 }, { Metrel, 1009, 18 }, { Fluke, 1, 1 }, { Fluke, 2, 2 }, { Sonel, 6, 1 },
        { Sonel, 7, 2 }, { Sonel, 9, 3 }, { Sonel, 10, 4 }, { Sonel, 12, 5 }, { Sonel, 5, 6 }, { Sonel, 15, 7 },
        { Sonel, 16, 8 }, { Sonel, 14, 9 }, { Sonel, 20, 10 }, { HtItalia, 101, 1 } };
    for (const Entry& e : entries)
        if (e.maker == maker && e.code == modelCode)
            return e.index;
    return current;
}

QString TransferHeaderText(int maker, const QString& modelName, const QString& serialNumber)
{
    int id = 0;
    switch (maker) {
    case MakerIndex::Megger:
        return LoadStr(22010) + serialNumber;
    case MakerIndex::Kyoritsu:
        id = 22140;
        break;
    case MakerIndex::Metrel:
        id = 22090;
        break;
    case MakerIndex::Fluke:
        id = 22060;
        break;
    case MakerIndex::Sonel:
        id = 22160;
        break;
    default:
        return {};
    }
    return LoadStr(id) + QStringLiteral(": ") + modelName + QLatin1Char(' ') + serialNumber;
}

MakerTable MakerTable::Standard(const std::array<int, 8>& meterTimeouts)
{
    MakerTable table;
    table[MakerIndex::Kyoritsu].create = [meterTimeouts](TCommThread&) { return std::make_unique<TKyoritsu>(meterTimeouts); };
    table[MakerIndex::Kyoritsu].levelName = [](const TMeter& m, int type, int number) {
        return static_cast<const TKyoritsu&>(m).GetLevelName(type, number);
    };
    // The identification reply goes to the log: a box would hold up every probe of the scan.
    table[MakerIndex::Megger].create = [meterTimeouts](TCommThread& thread) {
        return std::make_unique<TMegger>(
            meterTimeouts, [&thread](const QString& text) { thread.AddLogLine(text); });
    };
    table[MakerIndex::Megger].levelName = [](const TMeter& m, int type, int number) {
        return static_cast<const TMegger&>(m).GetLevelName(type, number);
    };
    table[MakerIndex::Metrel].create = [](TCommThread&) { return std::make_unique<TMetrel>(); };
    table[MakerIndex::Metrel].levelName = [](const TMeter&, int type, int number) {
        return TMetrel::GetLevelName(type, number);
    };
    table[MakerIndex::Fluke].create = [](TCommThread&) { return std::make_unique<TFluke>(); };
    table[MakerIndex::Fluke].levelName = [](const TMeter& m, int type, int number) {
        return static_cast<const TFluke&>(m).GetLevelName(type, number);
    };
    table[MakerIndex::Sonel].create = [](TCommThread&) { return std::make_unique<TSonel>(); };
    table[MakerIndex::Sonel].levelName = [](const TMeter&, int type, int number) {
        return TSonel::GetLevelName(type, number);
    };
    table[MakerIndex::Kyoritsu].download = KyoritsuDownload;
    table[MakerIndex::Megger].download = MeggerDownload;
    table[MakerIndex::Metrel].download = MetrelDownload;
    table[MakerIndex::Fluke].download = FlukeDownload;
    table[MakerIndex::Sonel].download = SonelDownload;
    table[MakerIndex::HtItalia].create = [](TCommThread&) { return std::make_unique<THtitalia>(); };
    return table;
}

} // namespace vorlix
