#pragma once
// The port box of the download wizard and of the structure upload: an item
// of the port list, or a device path typed in (a pseudo-terminal, a
// Bluetooth /dev/rfcomm0), which is used and remembered.

#include <QString>
#include <QStringList>

class QComboBox;

namespace vorlix
{

// Lets the box take a typed path; typing alone adds no item.
void MakePortBox(QComboBox& box);
// The item the box names. A typed device path joins the box, the list and
// extraPorts (the setting that keeps it); -1, after a warning, when the
// text names no port.
int ChosenPortItem(QComboBox& box, QStringList& ports, QString& extraPorts);

} // namespace vorlix
