#pragma once
// An exchange file as a new protocol of the open database.

#include "shell/messages.h"

#include <QString>

namespace vorlix
{

class TDataProt;
class TSettings;

namespace XmlImportMessages
{
    // Read at each use: the language may change while the program runs.
    inline QString OpenFailed(const QString& file)
    {
        return LoadStrOfText("Błąd otwarcia pliku : %1").arg(file);
    }
    inline QString OtherVersion()
    {
        return LoadStrOfText("Wymiana danych poprzez XML możliwa jest tylko dla tej samej wersji programu! "
                             "Zainstaluj najnowszą wersję programu na stanowiskach z którymi chcesz "
                             "wymieniać dane i dokonaj ponownego eksportu.");
    }
    inline QString ImportError(const QString& file)
    {
        return LoadStrOfText("Błąd importu: %1").arg(file);
    }
    inline const QString MobileStatus = QStringLiteral("VorlixMobile");
    inline QString AlreadyThere(const QString& number, const QString& file)
    {
        return LoadStrOfText("W bazie jest już protokół nr %1 tego klienta i obiektu z tą samą datą "
                             "pomiarów.\nZaimportować plik %2 jako drugi, nowy protokół?")
            .arg(number, file);
    }
} // namespace XmlImportMessages

// The whole import is one transaction: the new protocol with its rows and
// whatever the file adds to the catalogues, or nothing. Returns the new
// protocol's id; 0 when the file is a protocol the database holds already
// and the user chose not to add it again; or -1 with the reason in *error
// (empty when the save already showed it).
int ImportProtocolXml(TDataProt& dataProt, TSettings& settings, const QString& fileName, QString* error);

} // namespace vorlix
