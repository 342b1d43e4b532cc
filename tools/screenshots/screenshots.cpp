// Starts the main window on a fresh database and writes a PNG of it, of each
// page its menus open and of every dialog or box its menu actions show, in
// menu order. Each dialog is drawn once it is on screen and then cancelled.
// usage: vorlix_screenshots <folder> [pl|en|de] [width x height of the main window]

#include "pattools.h"
#include "pat/ui/testerindlg.h"
#include "base/constants.h"
#include "base/ui/screenfit.h"
#include "base/ui/widgetprompt.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "databasetools.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "protocoltools.h"
#include "registers/ui/objectpages.h"
#include "registers/ui/registerpages.h"
#include "reports/ui/protprintdlg.h"
#include "reports/ui/templateui.h"
#include "reportengine/ui/previewwindow.h"
#include "settingstools.h"
#include "lightnormstools.h"
#include "templatetools.h"
#include "cataloguetools.h"
#include "meterlinktools.h"
#include "outsideimporttools.h"
#include "transferstools.h"
#include "transfers/datatransfers.h"
#include "transfers/ui/metrelindlg.h"
#include "updatetools.h"
#include "shell/ui/appform.h"
#include "shell/ui/imagesform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>

using namespace vorlix;

namespace
{

// A protocol with tables of three kinds, for the editor's picture.
bool SeedProtocol(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const QStringList steps {
        "INSERT INTO prot (id, number_text, print_date, meas_date, kind_id, type_id, net_id, voltage_uo, "
        "voltage_ul, customer_firm, object_description, object_address) VALUES (1, '1/2024', "
        "'2024-03-05 00:00:00', '2024-03-05 00:00:00', 1, 1, 2, 230, 50, 'Zakład Energetyczny', "
        "'Hala produkcyjna', 'ul. Polna 1')",
        "INSERT INTO prot_struct (id, node_id, prot_id, type, description, sort) VALUES (1, 1, 1, 1000, "
        "'Wyniki pomiarów', 1)",
        "INSERT INTO prot_struct (id, node_id, prot_id, type, description, parent_node_id, parent_node_type, "
        "sort) VALUES (2, 2, 1, 4, 'SWZ', 1, 1000, 2), (3, 3, 1, 5, 'RCD', 1, 1000, 3), "
        "(4, 4, 1, 2, 'Izolacja', 1, 1000, 4)",
        "INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, symbol, result) VALUES "
        "(1, 4, 10000, '1', 0, 'Gniazda kuchnia', 'L1', 'Tak'), (1, 4, 20000, '2', 0, 'Oświetlenie', 'L2', "
        "'Tak'), (1, 5, 10000, '1', 0, 'Wyłącznik RCD', '', 'Tak'), (1, 2, 10000, '1', 0, 'Obwód 1', '', "
        "'Tak')",
        "UPDATE prot SET kind_filter = 4 WHERE id = 1",
    };
    for (const QString& step : steps)
        if (!q.exec(step)) {
            std::fprintf(stderr, "vorlix_screenshots: %s\n", qPrintable(step));
            return false;
        }
    return true;
}

// A transfer of an RCD tester with a switchboard and two circuits, for the imports pages.
bool SeedTransfer(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const QStringList steps {
        "INSERT INTO transfers (id, type_id, description, transfer_time) VALUES (1, 10, "
        "'Fluke 1664FC: rozdzielnica główna', '2024-03-05 10:15:00')",
        "INSERT INTO transfers_struct (id, transfer_id, parent_node_id, description) VALUES (1, 1, -1, 'Pamięć')",
        "INSERT INTO transfers_struct (id, transfer_id, parent_node_id, level1_num, description) VALUES "
        "(2, 1, 1, 1, 'Rozdzielnica RG')",
        "INSERT INTO transfers_struct (id, transfer_id, parent_node_id, level1_num, level2_num, description) "
        "VALUES (3, 1, 2, 1, 1, 'Obwód 1'), (4, 1, 2, 1, 2, 'Obwód 2')",
        "INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, description, Value_Idn, "
        "Value_Id, Value_td, value1, value2, struct_level1_num, struct_level2_num) VALUES "
        "(1, 5, 'RCD', 'RCD', 'Gniazda kuchnia', 30, 21, 18, 30, 50, 1, 1), "
        "(1, 5, 'RCD', 'RCD', 'Oświetlenie', 30, 19, 22, 30, 50, 1, 2), "
        "(1, -1, 'BRAK', '', 'Pomiar bez rodzaju', NULL, NULL, NULL, NULL, NULL, 1, 2)",
    };
    for (const QString& step : steps)
        if (!q.exec(step)) {
            std::fprintf(stderr, "vorlix_screenshots: %s\n", qPrintable(step));
            return false;
        }
    return true;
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

bool MakeDatabase(const QString& path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("screenshots"));
        db.setDatabaseName(path);
        QString error;
        ok = db.open() && RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error) && SeedProtocol(db) && SeedTransfer(db);
        if (!ok)
            std::fprintf(stderr, "vorlix_screenshots: %s\n", qPrintable(error));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("screenshots"));
    return ok;
}

// Waits without blocking the windows.
void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Shooter : public QObject
{
public:
    Shooter(TAppForm& form, const QString& folder)
        : m_form(form)
        , m_folder(folder)
    {
        // A dialog or box shown by an action is drawn and cancelled from this timer.
        m_timer.setInterval(250);
        connect(&m_timer, &QTimer::timeout, this, &Shooter::Poll);
    }

    // Off: every window is still opened and cancelled, but nothing is drawn.
    void SetSaving(bool on) { m_saving = on; }

    void Save(QWidget* widget, const QString& name)
    {
        if (!m_saving)
            return;
        const QString file = QDir(m_folder).filePath(
            QStringLiteral("%1-%2.png").arg(m_number++, 2, 10, QLatin1Char('0')).arg(name));
        if (widget->grab().save(file))
            std::printf("%s\n", qPrintable(file));
        else
            std::fprintf(stderr, "vorlix_screenshots: cannot write %s\n", qPrintable(file));
    }

    void Run(QAction* action)
    {
        Watch(action->objectName().isEmpty() ? action->text().remove(QLatin1Char('&')) : action->objectName(),
            [action] { action->trigger(); });
    }

    // Draws and cancels every dialog or box that work shows, under name.
    void Watch(const QString& name, const std::function<void()>& work)
    {
        m_name = name;
        m_shots = 0;
        // A dialog kept for the run (the download wizard) comes back in a later action.
        m_closing.clear();
        const QString title = m_form.windowTitle();
        m_timer.start();
        work();
        m_timer.stop();
        Settle(200);
        if (m_form.windowTitle() != title)
            Save(&m_form, m_name);
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_form.window() || m_closing.contains(modal))
            return;
        m_closing << modal;
        Settle(300);
        Save(modal, m_shots++ == 0 ? m_name : QStringLiteral("%1-%2").arg(m_name).arg(m_shots));
        const QPointer<QWidget> closed(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // A dialog kept for the run comes again in the next pass.
        m_closing.removeAll(closed);
        m_closing.removeAll(nullptr);
    }

    TAppForm& m_form;
    QString m_folder;
    QTimer m_timer;
    QString m_name;
    int m_number = 0;
    int m_shots = 0;
    bool m_saving = true;
    QList<QPointer<QWidget>> m_closing;
};

void CollectActions(QMenu* menu, QList<QAction*>& actions)
{
    for (QAction* action : menu->actions()) {
        if (action->menu())
            CollectActions(action->menu(), actions);
        else if (!action->isSeparator())
            actions << action;
    }
}

// The main window, the editor, the print dialog, the imports pages and every
// dialog of the menus but the database dialog, in that order.
void ShootAll(TAppForm& form, Shooter& shooter)
{
    shooter.Save(&form, QStringLiteral("main"));
    // The editor on the seeded protocol, each of its three panels.
    if (form.OpenPage(0, 1)) {
        Settle(500);
        if (auto* editor = qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm")))) {
            const char* names[] = { "editor-header", "editor-results", "editor-notes" };
            for (int panel = 0; panel < 3; ++panel) {
                editor->CategoryPanelExpand(panel);
                Settle(200);
                shooter.Save(&form, QString::fromLatin1(names[panel]));
            }
            // The results page on the insulation table as well: its conditions bar is the widest.
            if (editor->StructForm) {
                QAbstractItemView* tree = editor->StructForm->ProtStructTreeView;
                const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                    QStringLiteral("Izolacja"), 1, Qt::MatchRecursive | Qt::MatchFixedString);
                if (!found.isEmpty()) {
                    editor->CategoryPanelExpand(1);
                    tree->setCurrentIndex(found.first());
                    Settle(300);
                    shooter.Save(&form, QStringLiteral("editor-results-insulation"));
                }
            }
            // The insert question, answered "Nie" by the shooter.
            editor->CategoryPanelExpand(1);
            form.Settings.AppendMeas = 0;
            QAction insert(QStringLiteral("MeasAddDlg"));
            QObject::connect(&insert, &QAction::triggered, editor, [editor] {
                editor->GridActions->MeasInsertWithQuestion();
            });
            shooter.Run(&insert);
            if (QAction* setup = editor->findChild<QAction*>(QStringLiteral("MeasRndSetupAct")))
                shooter.Run(setup);
            // The structure upload dialog, no meter attached.
            if (QAction* upload = editor->findChild<QAction*>(QStringLiteral("ExportMetrelAction")))
                shooter.Run(upload);
        }
        // Leaving the editor may ask to save: the pictures change nothing, so "No".
        QTimer answer;
        answer.setInterval(100);
        QObject::connect(&answer, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->reject();
        });
        answer.start();
        form.OpenPage(0, -1);
        answer.stop();
        Settle(300);
    }
    // The print dialog in front of printing, all tables and chosen tables.
    if (auto* db = dynamic_cast<TDataProt*>(form.DataProt())) {
        reports::TProtPrintDlg print(*db, form.Settings, form.PrintKinds, &form);
        print.show();
        Settle(300);
        shooter.Save(&print, QStringLiteral("print-dialog"));
        print.PrintAllTableCheckBox->click();
        Settle(300);
        shooter.Save(&print, QStringLiteral("print-dialog-tables"));
        print.hide();
    }
    // The template printout's preview of the seeded protocol; its notices are closed.
    QTimer notices;
    notices.setInterval(100);
    QObject::connect(&notices, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    notices.start();
    if (auto* db = dynamic_cast<TDataProt*>(form.DataProt()))
        reports::PreviewProtocolWithTemplate(*db, form.Settings, &form, 1, form.PrintKinds,
            [&shooter](report::PreviewWindow& window) {
                window.resize(1000, 760);
                QTimer::singleShot(600, &window, [&shooter, &window] {
                    shooter.Save(&window, QStringLiteral("template-preview"));
                    window.reject();
                });
            });
    notices.stop();
    // The imports register and the viewer on the seeded transfer.
    if (form.OpenPage(3, -1)) {
        Settle(300);
        shooter.Save(&form, QStringLiteral("transfers"));
        // The download wizard on its first page and on its target page, without a meter.
        if (QWidget* page = form.FindPageForm(QStringLiteral("TTransfersListForm")))
            for (const char* name : { "ImportMetersAct", "ImportMakeProtAct" })
                if (auto* action = page->findChild<QAction*>(QLatin1String(name)))
                    shooter.Run(action);
        if (form.OpenPage(3, 1)) {
            Settle(300);
            shooter.Save(&form, QStringLiteral("transfer-viewer"));
        }
        // The Metrel ES Manager import on its fixture, closed without importing.
        if (auto* database = dynamic_cast<TDataProt*>(form.DataProt())) {
            TDataTransfers store(*database);
            TMetrelInDlg metrel(store, form.Settings, &form);
            metrel.FileName = QStringLiteral(VORLIX_TRANSFER_FIXTURES "/metrel.padfx");
            metrel.show();
            Settle(200);
            shooter.Save(&metrel, QStringLiteral("metrel-import"));
            metrel.reject();
        }
        form.OpenPage(0, -1);
        Settle(300);
    }
    // The import from the other program's folders, from the list's entry.
    if (QWidget* list = form.FindPageForm(QStringLiteral("TProtListForm")))
        if (auto* action = list->findChild<QAction*>(QStringLiteral("ProtAddTarveloAct")))
            shooter.Run(action);
    QList<QAction*> actions;
    for (QAction* top : form.ActionMainMenuBar->actions())
        if (top->menu() && top->isVisible())
            CollectActions(top->menu(), actions);
    // Leaving, another language and the database dialog (which may close the database) come last or never.
    const QList<QAction*> skipped { form.FileExitAction, form.LanguageActionPL, form.LanguageActionEN,
        form.LanguageActionDE, form.ToolsDBConnectAction };
    // Menus rebuilt on showing free their old entries: only live ones run.
    QList<QPointer<QAction>> live;
    for (QAction* action : actions)
        live << action;
    for (const QPointer<QAction>& action : live)
        if (action && action->isEnabled() && action->isVisible() && !skipped.contains(action.data()))
            shooter.Run(action);
    // The testers' import dialogs of the protocol list, before a file is read.
    if (auto* database = dynamic_cast<TDataProt*>(form.DataProt())) {
        TAmprobeInDlg amprobe(*database, form.Settings, form, &form);
        TBenningInDlg benning(*database, form.Settings, form, &form);
        TMeggerInDlg megger(*database, form.Settings, form, &form);
        for (QDialog* dialog : std::initializer_list<QDialog*> { &amprobe, &benning, &megger }) {
            dialog->show();
            Settle(200);
            shooter.Save(dialog, dialog->objectName());
            dialog->hide();
        }
    }
}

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
    if (!MakeDatabase(database))
        return 1;
    const bool damaged = qEnvironmentVariableIsSet("VORLIX_SHOTS_DAMAGED");
    const int victim = damaged ? DamageDatabase(database) : 0;

    TImagesForm::Instance();
    TAppForm form({ database });
    WidgetPrompt prompt(&form);
    ScopedPrompt installed(&prompt);
    InstallDatabaseTools(form);
    InstallProtocolTools(form);
    ProtListServices listServices;
    InstallPatServices(form, listServices);
    InstallOutsideImportServices(form, listServices);
    InstallRegisterPages(form, listServices);
    InstallObjectPages(form, MakeObjectListServices(form));
    InstallSettingsTools(form);
    InstallTemplateTools(form);
    InstallLightNormsTools(form);
    InstallCatalogueTools(form);
    InstallMeterLinkTools(form);
    InstallUpdateTools(form);
    // Nothing leaves the machine: the update site "does not answer", so the
    // update dialog shows the shipped definitions.
    form.OpenUrl = [](const QUrl&) { return true; };
    form.OnlineVersion = [] { return -1; };
    form.resize(1280, 800);
    Shooter shooter(form, folder);
    // What the start says of a damaged file is drawn too.
    shooter.Watch(QStringLiteral("start"), [&form] {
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
            shooter.Watch(QStringLiteral("start-again"), [&form] {
                form.DataProt()->ConnectDatabase(true);
                form.OpenPage(0, -1);
                Settle(500);
            });
        }
        shooter.Save(&form, QStringLiteral("damaged-list"));
        shooter.Watch(QStringLiteral("damaged-open"), [&form, victim] {
            form.OpenPage(0, victim);
            Settle(500);
        });
        Settle(300);
        shooter.Run(form.JetCompAction);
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

    // Another language is switched to while the program runs, after every page and dialog
    // was made once in Polish: the pictures show what a switch without a restart leaves.
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("pl");
    QAction* switchTo = language == QLatin1String("en") ? form.LanguageActionEN
        : language == QLatin1String("de")               ? form.LanguageActionDE
                                                        : nullptr;
    if (switchTo) {
        shooter.SetSaving(false);
        ShootAll(form, shooter);
        // The switch comes while the editor is open: its whole window follows at once.
        shooter.SetSaving(true);
        if (form.OpenPage(0, 1)) {
            Settle(500);
            if (auto* editor
                = qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm"))))
                editor->CategoryPanelExpand(1);
            Settle(200);
            switchTo->trigger();
            Settle(500);
            shooter.Save(&form, QStringLiteral("editor-switched"));
            if (auto* editor
                = qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm"))))
                if (QMenu* menu = form.PageMenu) {
                    menu->popup(editor->mapToGlobal(QPoint(40, 40)));
                    Settle(300);
                    shooter.Save(menu, QStringLiteral("editor-switched-menu"));
                    menu->hide();
                }
            form.OpenPage(0, -1);
            Settle(300);
        }
    }
    ShootAll(form, shooter);
    shooter.Run(form.ToolsDBConnectAction);

    form.SkipBackupOnExit = true;
    form.BackupOnExit = nullptr;
    QFile::remove(database);
    return 0;
}
