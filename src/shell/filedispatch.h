#pragma once
// What the main window does with a file that reaches it while it runs
// (handed over by a second start or dropped), chosen by the extension in
// lower case, and the messages of the dispatcher.

#include "shell/messages.h"

#include <QString>
#include <QStringList>

namespace vorlix
{

enum class FileAction {
    ImportProtocol, // ".mxml", ".xml"
    SwitchDatabase, // ".mdb"
    ImportTransfer, // ".padfx", ".csv", ".txt", ".ser", ".xls", ".zst"
    BenningImport, // ".sdf"
    Attachment, // ".jpg", ".pdr", ".pdf"
    Refuse, // any other
};

FileAction FileActionOf(const QString& path);

// The database file named on the command line: the last argument whose
// extension is exactly ".mdb", as an absolute path; empty when there is none.
QString DatabaseArgumentOf(const QStringList& arguments);

namespace FileMessages
{
    // Read at each use: the language may change while the program runs.
    inline QString Missing()
    {
        return LoadStrOfText("Plik nie istnieje!");
    }
    inline QString OtherDatabase()
    {
        return LoadStrOfText("Czy chczesz otworzyć plik bazy danych:");
    }
    inline QString SameDatabase()
    {
        return LoadStrOfText("Ten plik już jest otwarty:");
    }
    inline QString AddAttachment(const QString& number, const QString& path)
    {
        return LoadStrOfText("Czy chcesz dodać załącznik do protokołu nr: %1\nNazwa pliku: %2")
            .arg(number, path);
    }
    inline QString Refused()
    {
        return LoadStrOfText("Ten plik nie może być wczytany w ten sposób.");
    }
    inline QString TransfersClosed()
    {
        return LoadStrOfText("Kartoteka transferów nie jest dostępna (brak bazy danych lub uprawnień), plik "
                             "nie został zaimportowany:");
    }
} // namespace FileMessages

} // namespace vorlix
