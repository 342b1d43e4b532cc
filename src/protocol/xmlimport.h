#pragma once
// An exchange file as a new protocol of the open database.

#include <QString>

namespace vorlix
{

class TDataProt;
class TSettings;

namespace XmlImportMessages
{
    inline const QString OpenFailed = QStringLiteral("Błąd otwarcia pliku : ");
    inline const QString OtherVersion = QStringLiteral(
        "Wymiana danych poprzez XML możliwa jest tylko dla tej samej wersji programu! Zainstaluj najnowszą "
        "wersję programu na stanowiskach z którymi chcesz wymieniać dane i dokonaj ponownego eksportu.");
    inline const QString ImportError = QStringLiteral("\nBłąd importu: ");
    inline const QString MobileStatus = QStringLiteral("VorlixMobile");
    inline const QString AlreadyThere = QStringLiteral(
        "W bazie jest już protokół nr %1 tego klienta i obiektu z tą samą datą pomiarów.\n"
        "Zaimportować plik %2 jako drugi, nowy protokół?");
} // namespace XmlImportMessages

// The whole import is one transaction: the new protocol with its rows and
// whatever the file adds to the catalogues, or nothing. Returns the new
// protocol's id; 0 when the file is a protocol the database holds already
// and the user chose not to add it again; or -1 with the reason in *error
// (empty when the save already showed it).
int ImportProtocolXml(TDataProt& dataProt, TSettings& settings, const QString& fileName, QString* error);

} // namespace vorlix
