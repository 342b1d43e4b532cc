#pragma once
// The default table feet: the legend of symbols printed under a result
// table of a kind when the user keeps no foot text of their own, and the
// text the rich-text editor inserts as a table's legend.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorlix
{

// The legend of the item name (INSP, SSW, RCD, ... RIPODLOG; case counts) as
// an RTF document, one paragraph in Tahoma 7 pt; empty for another name.
QByteArray DefaultTableFoot(const QString& name);
// The names that have a legend, in their order.
QStringList DefaultTableFootNames();

} // namespace vorlix
