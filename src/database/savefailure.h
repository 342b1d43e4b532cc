#pragma once
// A failed save in the program's words: a full disk, a server that did not
// answer in time, a wait for the server the user stopped, a lost server
// connection, or the general save error. The
// driver's own text is shown beneath it, never a dataset's name.

#include "shell/messages.h"

#include <QSqlDatabase>
#include <QString>

namespace vorlix
{

namespace SaveFailure
{
    // Read at each use: the language may change while the program runs.
    inline QString General()
    {
        return LoadStrOfText("Wystąpił błąd podczas zapisywania protokołu.");
    }
    inline QString DiskFull()
    {
        return LoadStrOfText(
            "Brak miejsca na dysku. Protokół nie został zapisany, zmiany pozostają w edytorze.\n"
            "Zwolnij miejsce na dysku i zapisz protokół ponownie.");
    }
    inline QString TimedOut()
    {
        return LoadStrOfText(
            "Serwer bazy danych nie odpowiedział w wyznaczonym czasie. Protokół nie został zapisany, zmiany "
            "pozostają w edytorze.\nSpróbuj zapisać protokół ponownie.");
    }
    inline QString Stopped()
    {
        return LoadStrOfText(
            "Zapis przerwany: serwer bazy danych nie odpowiadał. Protokół nie został zapisany, zmiany "
            "pozostają w edytorze.\nZapisz protokół ponownie, gdy serwer znów odpowiada.");
    }
    inline QString Unconfirmed()
    {
        return LoadStrOfText(
            "Serwer bazy danych nie potwierdził zapisu protokołu: nie wiadomo, czy protokół został zapisany. "
            "Zmiany pozostają w edytorze.\nPrzy następnym zapisie program sprawdzi, czy serwer przyjął "
            "poprzedni zapis.");
    }
    inline QString StoredBefore()
    {
        return LoadStrOfText(
            "Serwer bazy danych przyjął jednak poprzedni, niepotwierdzony zapis protokołu. Aby nie zapisać "
            "tych samych zmian dwa razy, protokół nie został zapisany ponownie.\nZamknij protokół bez "
            "zapisywania i otwórz go ponownie; zmiany wprowadzone po tamtym zapisie trzeba powtórzyć.");
    }
    inline QString ConnectionLost()
    {
        return LoadStrOfText(
            "Utracono połączenie z serwerem bazy danych. Protokół nie został zapisany, zmiany pozostają w "
            "edytorze.\nSprawdź połączenie z serwerem i zapisz protokół ponownie.");
    }
} // namespace SaveFailure

// Which of the texts above fits the driver's text; on the server a failed
// probe of the connection tells a lost connection.
QString SaveFailureText(const QSqlDatabase& db, const QString& driverText);

} // namespace vorlix
