// Starts the main window on a fresh database and writes a PNG of it, of each
// page its menus open and of every dialog or box its menus and the editor's
// tools show (programwalk.h), in the walk's order. Each dialog is drawn once
// it is on screen and then cancelled.
// usage: vorlix_screenshots <folder> [pl|en|de] [width x height of the main window]

#include "base/constants.h"
#include "base/ui/screenfit.h"
#include "base/ui/widgetprompt.h"
#include "database/database.h"
#include "editor/ui/proteditform.h"
#include "programtools.h"
#include "programwalk.h"
#include "shell/ui/appform.h"
#include "shell/ui/imagesform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <cstdio>
#include <vector>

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

// With VORLIX_SHOTS_DAMAGED set: many more protocols and rows, then the
// page header of a leaf in the middle of prot and of m_values written over,
// as a disk damages a file (past the check at opening). The protocol whose
// rows the damage took, for the editor's picture; 0 when none was found.
int DamageDatabase(const QString& path)
{
    std::vector<int> leaves[2];
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 3001)"
                " INSERT INTO prot (id, number_text, number_sort, print_date, kind_id,"
                " customer_firm, object_description, object_address) SELECT i, i || '/2024', i,"
                " '2024-03-05 00:00:00', 1, 'Spółdzielnia Mieszkaniowa Zorza', 'Budynek ' || i,"
                " 'ul. Lipowa ' || i FROM n"));
            q.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999)"
                " INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, result)"
                " SELECT 2 + i / 20, 4, 10000 * (1 + i % 20), 1 + i % 20, 0, 'Obwód ' || i, 'Tak'"
                " FROM n"));
            if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
                pageSize = q.value(0).toInt();
            const char* trees[] = { "prot", "m_values" };
            for (int t = 0; t < 2; ++t)
                if (q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = 'leaf'")
                               .arg(QLatin1String(trees[t]))))
                    while (q.next())
                        leaves[t].push_back(q.value(0).toInt());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QFile file(path);
    if (pageSize == 0 || leaves[0].empty() || leaves[1].empty() || !file.open(QIODevice::ReadWrite))
        return 0;
    for (const auto& pages : leaves) {
        file.seek(qint64(pages[pages.size() / 2] - 1) * pageSize);
        file.write("\xde\xad\xbe\xef", 4);
    }
    file.close();
    int victim = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        for (int id = 2; db.open() && victim == 0 && id <= 301; ++id)
            if (!q.exec(QStringLiteral("SELECT * FROM m_values WHERE p_id = %1").arg(id))
                || (q.last(), q.lastError().isValid()))
                victim = id;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    return victim;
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
    const bool damaged = qEnvironmentVariableIsSet("VORLIX_SHOTS_DAMAGED");
    const int victim = damaged ? DamageDatabase(database) : 0;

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
    Shooter shooter(folder);
    ProgramWalk walk(form, [&shooter](QWidget& shown, const QString& name) { shooter.Save(shown, name); });
    // What the start says of a damaged file is drawn too.
    walk.Watch(QStringLiteral("start"), [&form] {
        form.show();
        for (int i = 0; i < 100 && !form.DataProt(); ++i)
            Settle(50);
        Settle(500);
    });
    if (damaged) {
        // The list of what could be read, a protocol the damage took, and the repair's report;
        // in another language when asked, the list read again in it.
        const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("pl");
        if (QAction* to = language == QLatin1String("en") ? form.LanguageActionEN
                : language == QLatin1String("de")         ? form.LanguageActionDE
                                                          : nullptr) {
            to->trigger();
            walk.Watch(QStringLiteral("start-again"), [&form] {
                form.DataProt()->ConnectDatabase(true);
                form.OpenPage(0, -1);
                Settle(500);
            });
        }
        shooter.Save(form, QStringLiteral("damaged-list"));
        walk.Watch(QStringLiteral("damaged-open"), [&form, victim] {
            form.OpenPage(0, victim);
            Settle(500);
        });
        Settle(300);
        walk.Run(form.JetCompAction);
        form.SkipBackupOnExit = true;
        form.BackupOnExit = nullptr;
        QFile::remove(database);
        return 0;
    }
    // A small screen's window when asked for ("800x600"), once the window has restored its own state.
    const QStringList size
        = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x')) : QStringList();
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
        form.showNormal();
        form.resize(size[0].toInt(), size[1].toInt());
        Settle(300);
    }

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
