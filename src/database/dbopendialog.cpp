#include "database/dbopendialog.h"

#include "base/prompt.h"

#include <QFileInfo>

namespace vorlix
{

DBOpenChoice PromptDBOpenDialog::Execute(const DBOpenChoice& shown)
{
    Prompt& prompt = Prompt::current();
    const QString target
        = shown.connectionType == 1 ? shown.server + QLatin1Char('\\') + shown.catalog : shown.file;
    const QStringList captions { QStringLiteral("Połącz z bazą"),
        QStringLiteral("> Utwórz pustą bazę danych .."),
        QStringLiteral("> Zapisz aktywną bazę jako kopię..."), QStringLiteral("Zamknij") };
    for (;;) {
        DBOpenChoice choice = shown;
        const int index = prompt.choose(
            Prompt::Icon::Question, QStringLiteral("VORLIX+ Otwieranie bazy danych\n") + target, captions, 3);
        switch (index) {
        case 0:
            choice.result = DBOpenChoice::Connect;
            if (shown.connectionType == 0) {
                const QString file = prompt.openFileName(QStringLiteral("Wybierz plik bazy danych..."),
                    QFileInfo(shown.file).path(), QStringLiteral("Pliki bazy danych VORLIX+ (*.mdb)"));
                if (!file.isEmpty())
                    choice.file = file;
            }
            return choice;
        case 1:
            choice.result = DBOpenChoice::Create;
            return choice;
        case 2:
            choice.copyFileName
                = prompt.saveFileName(QStringLiteral("Wybierz nazwę pliku dla zapisywanej kopii bazy danych"),
                    QStringLiteral("vorlix.mdb"), QStringLiteral("Pliki bazy danych VORLIX+ (*mdb)"));
            if (choice.copyFileName.isEmpty())
                continue; // no name: the dialog stays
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
