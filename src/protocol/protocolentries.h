#pragma once
// What a protocol copies from the registers: a meter's or performer's entry
// in its lists and the object's fields of its header. The protocol data
// module and the writer of new protocols fill their rows from here.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

namespace vorlix
{

class TSettings;

// A register row's value by column name (a null QVariant when NULL).
using RegisterValue = std::function<QVariant(const char* column)>;
// Sets a column of the protocol's row.
using EntrySetter = std::function<void(const char* column, const QVariant& value)>;

// The meters and performers a new protocol lists by default.
inline const QString DefaultMetersSql
    = QStringLiteral("SELECT * FROM meters WHERE add2newprot > 0 AND COALESCE(notactive, 0) <> 1 ORDER BY id");
inline const QString DefaultUsersSql
    = QStringLiteral("SELECT * FROM users WHERE add2newprot > 0 AND COALESCE(notactive, 0) <> 1 ORDER BY id");

// p_meters' copies of the meter (p_type, p_description, p_serial, the document).
void FillMeterEntry(const RegisterValue& meter, const EntrySetter& set);
// p_users' copies of the performer (user_func, p_firstname ... p_leg_stamp, the document).
void FillUserEntry(const RegisterValue& user, const EntrySetter& set);
// The header's object_description, object_type, object_address and object_voltage.
void FillObjectHeader(const RegisterValue& object, const EntrySetter& set);

// The description of a result table's node: the kind's symbol and title.
QString KindNodeDescription(int kind, const QSqlDatabase& db, const TSettings& settings);

} // namespace vorlix
