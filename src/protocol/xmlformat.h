#pragma once
// The protocol exchange file: its names, the columns each section carries
// (in the writer's order; the reader copies only these), value texts and
// device tags.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <span>

namespace vorlix::xmlformat
{

// The schema version both sides must carry to exchange whole protocols.
inline constexpr int ProgramVersion = 772;
inline const QString ProgramType = QStringLiteral("VORLIX");
inline const QString MobileProgramType = QStringLiteral("VORLIXMOBILE");

// untranslated from here: the element names of the exchange files
inline const QString Root = QStringLiteral("Protokół");
inline const QString Settings = QStringLiteral("Ustawienia");
inline const QString Header = QStringLiteral("Nagłówek");
inline const QString Customer = QStringLiteral("Zleceniodawca");
inline const QString Object = QStringLiteral("Obiekt");
inline const QString Meters = QStringLiteral("Mierniki");
inline const QString Structure = QStringLiteral("Struktura");
inline const QString Users = QStringLiteral("Wykonawcy");
inline const QString NextDates = QStringLiteral("Daty");
inline const QString Documents = QStringLiteral("Dokumenty");
inline const QString Results = QStringLiteral("Wyniki");
inline const QString Devices = QStringLiteral("Zabezpieczenia");
// untranslated to here

enum class ColumnType { Integer, Float, DateTime, Text };

struct Column {
    const char* name;
    ColumnType type;
};

// The columns of each section and entry kind.
std::span<const Column> HeaderColumns();
std::span<const Column> CustomerColumns();
std::span<const Column> ObjectColumns();
std::span<const Column> MeterColumns();
std::span<const Column> NodeColumns();
std::span<const Column> UserColumns();
std::span<const Column> NextDateColumns();
std::span<const Column> DocumentColumns();
std::span<const Column> ResultColumns();
std::span<const Column> DeviceColumns();
std::span<const Column> DevicePointColumns();
// The column of that name in the list, or nullptr.
const Column* FindColumn(std::span<const Column> columns, const QString& name);

// A value as the file writes it: integers in decimal, numbers in the fewest
// digits that read back as the same double and a decimal comma, date-times "dd.mm.yyyy hh:nn:ss"
// (the time left out at midnight), texts as they are; empty for NULL.
QString ValueText(const QVariant& value, ColumnType type);
// The value of a text of the file; an empty text gives NULL (an invalid
// QVariant), an unreadable one nullopt. Numbers take "," or ".".
std::optional<QVariant> ParseValue(QStringView text, ColumnType type);
// Stored date-times come as QDateTime or as "yyyy-MM-dd HH:mm:ss" text.
QDateTime StoredDateTime(const QVariant& value);

// The element name of a protective device: every character outside A-Z,
// a-z and 0-9 becomes one "_", a run of "c" one "_", a leading digit "_".
QString DeviceTag(const QString& description);

} // namespace vorlix::xmlformat
