#include "base/constants.h"
#include "base/ui/widgetprompt.h"
#include "shell/settings.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brindlewerk"));
    QApplication::setApplicationName(QStringLiteral("Vorlix"));
    QApplication::setApplicationDisplayName(vorlix::ProgramTitle);

    vorlix::TSettings settings;
    settings.LoadFromRegistry();
    settings.SwitchLanguage(settings.LangId);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VORLIX+ wersja ") + vorlix::ProgramVersion);
    vorlix::WidgetPrompt prompt(&window);
    vorlix::ScopedPrompt installed(&prompt);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
