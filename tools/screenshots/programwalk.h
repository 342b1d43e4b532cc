#pragma once
// A walk through the whole program on its main window: every page, the
// editor's panels with the tools of its tables, the print dialog, the
// imports pages, and every dialog and box the menus and tools open, each
// closed again as a user would cancel it (a question is answered "No").
// The screenshot tool draws what it is shown; the program's tests check it.
//
//   ProgramWalk walk(form, [](QWidget& shown, const QString& name) { ... });
//   walk.WalkAll();

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QWidget;

namespace vorlix
{

class TAppForm;

// A fresh database file for the walk with a transfer of an RCD tester, as
// a download stores it. Nothing is written when it fails.
bool MakeWalkDatabase(const QString& path, QString* error = nullptr);

class ProgramWalk : public QObject
{
public:
    // shown: a dialog while it is open, or the main window on a page; name
    // says where the walk is (the action's name, or the page's).
    using Visit = std::function<void(QWidget& shown, const QString& name)>;

    ProgramWalk(TAppForm& form, Visit visit);
    ~ProgramWalk() override;
    void SetVisit(Visit visit) { m_visit = std::move(visit); }

    // The walk's protocol, made as the program makes a new one, with tables
    // of the kinds whose tools and dialogs differ; once the list is shown.
    bool AddWalkProtocol();
    // Everything on a protocol of its own, in this order: the pages with their menus, the editor, the
    // print dialog and previews, the transfer viewer, the import dialogs and
    // the database dialog last.
    void WalkAll();
    // Each page with every entry of its menus.
    void WalkPages();
    // The editor on the walk's protocol: its panels, then on each table the
    // tools that table offers, then its other actions.
    void WalkEditor();
    void WalkPrinting();
    void WalkImports();
    // Triggers action; every dialog it opens is visited and then closed.
    // The main window is visited when the action changed its page.
    void Run(QAction* action, const QString& name = {});
    // The same for any work, under name.
    void Watch(const QString& name, const std::function<void()>& work);
    // Makes the page current (leaving the editor without saving).
    bool Open(int page, int id = -1);

    int ProtocolId() const { return m_protocolId; }

    // A Metrel ES Manager file the import dialog is shown on; none, no dialog.
    QString MetrelFile;
    // Off while the caller shows a menu itself.
    bool CloseMenus = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandleShown();
    void Close(QDialog* dialog);
    void VisitForm(const QString& name);

    TAppForm& m_form;
    Visit m_visit;
    QString m_name;
    int m_shown = 0;
    int m_protocolId = -1;
    bool m_handling = false;
    QList<QPointer<QDialog>> m_pending;
    QSet<QString> m_ran;
};

} // namespace vorlix
