#pragma once
// A failed save in the program's words: a full disk, a server that did not
// answer in time, a lost server connection, or the general save error. The
// driver's own text is shown beneath it, never a dataset's name.

#include <QSqlDatabase>
#include <QString>

namespace vorlix
{

namespace SaveFailure
{
    inline const QString General = QStringLiteral("Wystąpił błąd podczas zapisywania protokołu.");
    inline const QString DiskFull = QStringLiteral(
        "Brak miejsca na dysku. Protokół nie został zapisany, zmiany pozostają w edytorze.\n"
        "Zwolnij miejsce na dysku i zapisz protokół ponownie.");
    inline const QString TimedOut = QStringLiteral(
        "Serwer bazy danych nie odpowiedział w wyznaczonym czasie. Protokół nie został zapisany, zmiany "
        "pozostają w edytorze.\nSpróbuj zapisać protokół ponownie.");
    inline const QString ConnectionLost = QStringLiteral(
        "Utracono połączenie z serwerem bazy danych. Protokół nie został zapisany, zmiany pozostają w "
        "edytorze.\nSprawdź połączenie z serwerem i zapisz protokół ponownie.");
} // namespace SaveFailure

// Which of the texts above fits the driver's text; on the server a failed
// probe of the connection tells a lost connection.
QString SaveFailureText(const QSqlDatabase& db, const QString& driverText);

} // namespace vorlix
