// Starts the main window on a fresh database and writes a PNG of it, of each
// page its menus open and of every dialog or box its menus and the editor's
// tools show (programwalk.h), in the walk's order. Each dialog is drawn once
// it is on screen and then cancelled.
// usage: vorlix_screenshots <folder> [pl|en|de] [width x height of the main window]

#include "base/constants.h"
#include "base/ui/screenfit.h"
#include "base/ui/widgetprompt.h"
#include "editor/ui/proteditform.h"
#include "programtools.h"
#include "programwalk.h"
#include "shell/ui/appform.h"
#include "shell/ui/imagesform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QSet>
#include <QUrl>

#include <cstdio>

using namespace vorlix;

namespace
{

// Waits without blocking the windows: they are drawn before they are taken.
void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Shooter
{
public:
    explicit Shooter(const QString& folder)
        : m_folder(folder)
    {
    }

    // Off: every window is still opened and cancelled, but nothing is drawn.
    void SetSaving(bool on) { m_saving = on; }

    // One picture per place: a tool the walk opens on every table is drawn once.
    void Save(QWidget& widget, const QString& name)
    {
        if (!m_saving || m_saved.contains(name))
            return;
        m_saved.insert(name);
        Settle(name == QLatin1String("template-preview") ? 600 : 300);
        const QString file = QDir(m_folder).filePath(
            QStringLiteral("%1-%2.png").arg(m_number++, 2, 10, QLatin1Char('0')).arg(name));
        if (widget.grab().save(file))
            std::printf("%s\n", qPrintable(file));
        else
            std::fprintf(stderr, "vorlix_screenshots: cannot write %s\n", qPrintable(file));
    }

private:
    QString m_folder;
    QSet<QString> m_saved;
    int m_number = 0;
    bool m_saving = true;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brindlewerk"));
    QApplication::setApplicationName(QStringLiteral("Vorlix"));
    // As the program does: windows open within the screen.
    vorlix::KeepWindowsOnScreen(app);
    QApplication::setApplicationDisplayName(ProgramTitle);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorlix_screenshots <folder> [pl|en|de] [WxH]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const QString database = QDir(folder).filePath(QStringLiteral("vorlix.mdb"));
    QFile::remove(database);
    QString error;
    if (!MakeWalkDatabase(database, &error)) {
        std::fprintf(stderr, "vorlix_screenshots: %s\n", qPrintable(error));
        return 1;
    }

    TImagesForm::Instance();
    TAppForm form({ database });
    WidgetPrompt prompt(&form);
    ScopedPrompt installed(&prompt);
    InstallProgram(form);
    // Nothing leaves the machine: the update site "does not answer", so the
    // update dialog shows the shipped definitions.
    form.OpenUrl = [](const QUrl&) { return true; };
    form.OnlineVersion = [] { return -1; };
    form.resize(1280, 800);
    form.show();
    for (int i = 0; i < 100 && !form.DataProt(); ++i)
        Settle(50);
    Settle(500);
    // A small screen's window when asked for ("800x600"), once the window has restored its own state.
    const QStringList size
        = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x')) : QStringList();
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
        form.showNormal();
        form.resize(size[0].toInt(), size[1].toInt());
        Settle(300);
    }

    Shooter shooter(folder);
    ProgramWalk walk(form, [&shooter](QWidget& shown, const QString& name) { shooter.Save(shown, name); });
    walk.MetrelFile = QStringLiteral(VORLIX_TRANSFER_FIXTURES "/metrel.padfx");
    if (!walk.AddWalkProtocol()) {
        std::fprintf(stderr, "vorlix_screenshots: the walk's protocol was not made\n");
        return 1;
    }
    // Another language is switched to while the program runs, after every page and dialog
    // was made once in Polish: the pictures show what a switch without a restart leaves.
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("pl");
    QAction* switchTo = language == QLatin1String("en") ? form.LanguageActionEN
        : language == QLatin1String("de")               ? form.LanguageActionDE
                                                        : nullptr;
    if (switchTo) {
        shooter.SetSaving(false);
        walk.WalkAll();
        // The switch comes while the editor is open: its whole window follows at once.
        shooter.SetSaving(true);
        if (walk.Open(0, walk.ProtocolId())) {
            Settle(500);
            if (auto* editor
                = qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm"))))
                editor->CategoryPanelExpand(1);
            Settle(200);
            switchTo->trigger();
            Settle(500);
            shooter.Save(form, QStringLiteral("editor-switched"));
            if (auto* editor
                = qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm"))))
                if (QMenu* menu = form.PageMenu) {
                    walk.CloseMenus = false;
                    menu->popup(editor->mapToGlobal(QPoint(40, 40)));
                    shooter.Save(*menu, QStringLiteral("editor-switched-menu"));
                    menu->hide();
                    walk.CloseMenus = true;
                }
            walk.Open(0);
            Settle(300);
        }
    }
    walk.WalkAll();

    form.SkipBackupOnExit = true;
    form.BackupOnExit = nullptr;
    QFile::remove(database);
    return 0;
}
