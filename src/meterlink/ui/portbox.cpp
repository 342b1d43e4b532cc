/*
 * Turns the text of an editable combo box into an index that is valid in both the box and the port
 * list.
 */
#include "meterlink/ui/portbox.h"

#include "base/prompt.h"
#include "meterlink/downloadobserver.h"

#include <QComboBox>
#include <QCoreApplication>

namespace vorlix
{

void MakePortBox(QComboBox& box)
{
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
}

int ChosenPortItem(QComboBox& box, QStringList& ports, QString& extraPorts)
{
    const int item = TypedPortItem(box.currentText(), ports, extraPorts);
    if (item < 0) {
        Prompt::current().warning(QCoreApplication::translate("vorlix::PortBox",
            "Wybierz port z listy albo wpisz ścieżkę urządzenia portu, np. /dev/ttyUSB0 lub /dev/rfcomm0."));
        return -1;
    }
    // The item is in ports but not yet in the box, and setCurrentIndex can only select what the
    // box holds.
    if (item >= box.count())
        box.addItem(ports.at(item));
    box.setCurrentIndex(item);
    return item;
}

} // namespace vorlix
