/*
 * Turns the database dialog into a prompt with four buttons and translates the button pressed into
 * a DBOpenChoice. The choice starts as a copy of the shown settings, and only the result code and
 * a picked file name are changed, so the caller gets the other connection values back untouched.
 * Nothing is opened, created or copied here; that is left to the caller.
 */
#include "database/dbopendialog.h"

#include "base/prompt.h"
#include "shell/messages.h"

#include <QFileInfo>

namespace vorlix
{

DBOpenChoice PromptDBOpenDialog::Execute(const DBOpenChoice& shown)
{
    Prompt& prompt = Prompt::current();
    const QString target
        = shown.connectionType == 1 ? shown.server + QLatin1Char('\\') + shown.catalog : shown.file;
    const QStringList captions { LoadStrOfText("Połącz z bazą"),
        LoadStrOfText("> Utwórz pustą bazę danych .."), LoadStrOfText("> Zapisz aktywną bazę jako kopię..."),
        LoadStrOfText("Zamknij") };
    for (;;) {
        // A fresh copy for each round, so nothing from an abandoned save question reaches the next
        // answer.
        DBOpenChoice choice = shown;
        const int index = prompt.choose(Prompt::Icon::Question,
            LoadStrOfText("VORLIX+ Otwieranie bazy danych\n%1").arg(target), captions, 3);
        switch (index) {
        case 0:
            choice.result = DBOpenChoice::Connect;
            if (shown.connectionType == 0) {
                const QString file = prompt.openFileName(LoadStrOfText("Wybierz plik bazy danych..."),
                    QFileInfo(shown.file).path(), LoadStrOfText("Pliki bazy danych VORLIX+ (*.mdb)"));
                // Cancelling the file question still answers Connect, with the file that was
                // shown.
                if (!file.isEmpty())
                    choice.file = file;
            }
            return choice;
        case 1:
            choice.result = DBOpenChoice::Create;
            return choice;
        case 2:
            choice.copyFileName
                = prompt.saveFileName(LoadStrOfText("Wybierz nazwę pliku dla zapisywanej kopii bazy danych"),
                    QStringLiteral("vorlix.mdb"), LoadStrOfText("Pliki bazy danych VORLIX+ (*mdb)"));
            if (choice.copyFileName.isEmpty())
                continue; // no name: the dialog stays
            // "kopia" becomes "kopia.mdb", while "KOPIA.MDB" is left alone.
            if (!choice.copyFileName.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
                choice.copyFileName += QStringLiteral(".mdb");
            choice.result = DBOpenChoice::SaveCopy;
            return choice;
        default:
            choice.result = DBOpenChoice::Closed;
            return choice;
        }
    }
}

} // namespace vorlix
