#pragma once
// What the main window does with a file that reaches it while it runs
// (handed over by a second start or dropped), chosen by the extension in
// lower case, and the messages of the dispatcher.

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
    inline const QString Missing = QStringLiteral("Plik nie istnieje!");
    inline const QString OtherDatabase = QStringLiteral("Czy chczesz otworzyć plik bazy danych:");
    inline const QString SameDatabase = QStringLiteral("Ten plik już jest otwarty:");
    inline const QString AddAttachment = QStringLiteral("Czy chcesz dodać załącznik do protokołu nr: ");
    inline const QString AttachmentFile = QStringLiteral("\nNazwa pliku: ");
    inline const QString Refused = QStringLiteral("Ten plik nie może być wczytany w ten sposób.");
    inline const QString TransfersClosed = QStringLiteral(
        "Kartoteka transferów nie jest dostępna (brak bazy danych lub uprawnień), plik nie został zaimportowany:");
} // namespace FileMessages

} // namespace vorlix
