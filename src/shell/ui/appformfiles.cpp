// Files that reach the running main window: handed over by a later start,
// dropped on the window, or named on the command line at start.

#include "base/prompt.h"
#include "shell/appformrules.h"
#include "shell/filedispatch.h"
#include "shell/ui/appform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QTimer>

namespace vorlix
{

// Sends each incoming path through OpenFile, which acts on what FileActionOf makes of it: an
// import on a page, a change of database, an attachment or a refusal. HandOver brings the window
// forward and feeds in a whole list; a drop feeds in one file. SwitchDatabase and OpenAttachment
// do the steps that depend on the page now open, and both work on m_database, which may be null.
// Questions go through Prompt, so a path can wait on the user before the next is taken.
void TAppForm::HandOver(const QStringList& arguments)
{
    // A question already open is answered first; the files wait for it.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        // The list is copied into the lambda and tried again every 300 ms; the timer is bound to
        // this window and dies with it.
        QTimer::singleShot(300, this, [this, arguments] { HandOver(arguments); });
        return;
    }
    // Only the minimized bit is cleared, so a window that was maximized before it was minimized
    // comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    for (const QString& argument : arguments)
        if (!argument.isEmpty())
            OpenFile(argument);
}

void TAppForm::OpenFile(const QString& path)
{
    Prompt& prompt = Prompt::current();
    if (!QFileInfo::exists(path)) {
        prompt.notify(Prompt::Icon::Information, FileMessages::Missing() + QLatin1Char('\n') + path);
        return;
    }
    switch (FileActionOf(path)) {
    case FileAction::ImportProtocol:
        OpenPage(Page::Protocols, -1);
        if (m_database) {
            if (m_database->ImportProtocolXml(path))
                ShowNotice(tr("Zaimportowano protokół z pliku %1").arg(QFileInfo(path).fileName()), 5000);
            // Runs after a failed import too, whatever ImportProtocolXml returned.
            m_database->ReopenProtocolList();
        }
        break;
    case FileAction::SwitchDatabase:
        if (path != Settings.DataFile) {
            if (prompt.ask(Prompt::Icon::Question, FileMessages::OtherDatabase() + QLatin1Char('\n') + path,
                    Prompt::Yes | Prompt::No, Prompt::Yes)
                == Prompt::Yes)
                SwitchDatabase(path);
        } else {
            prompt.notify(Prompt::Icon::Information, FileMessages::SameDatabase() + QLatin1Char('\n') + path);
        }
        break;
    case FileAction::ImportTransfer:
        OpenPage(Page::Transfers, -1);
        // The page is called by method name, so renaming ImportFileActExecute there still compiles
        // but breaks this call at run time.
        if (QWidget* page = FindPageForm(QStringLiteral("TTransfersListForm")))
            QMetaObject::invokeMethod(page, "ImportFileActExecute", Q_ARG(QString, path));
        else
            prompt.notify(Prompt::Icon::Warning, FileMessages::TransfersClosed() + QLatin1Char('\n') + path);
        break;
    case FileAction::BenningImport:
        OpenPage(Page::Protocols, -1);
        // BenningImport can be unset; then the page is opened and nothing is imported.
        if (FindPageForm(QStringLiteral("TProtListForm")) && BenningImport)
            BenningImport(path);
        break;
    case FileAction::Attachment:
        OpenAttachment(path);
        break;
    case FileAction::Refuse:
        prompt.notify(Prompt::Icon::Information, FileMessages::Refused());
        break;
    }
}

void TAppForm::SwitchDatabase(const QString& path)
{
    // The settings change only after OpenPage has agreed to leave the current page; a false keeps
    // the old database.
    if (!OpenPage(Page::None, -1))
        return;
    QCoreApplication::processEvents();
    Settings.DataFile = path;
    Settings.LastConnectionType = 0;
    if (m_database && m_database->ConnectDatabase(true) == 1)
        DatabaseOpened();
}

void TAppForm::OpenAttachment(const QString& path)
{
    // An attachment needs a protocol list or editor on show; otherwise the file is dropped without
    // a message.
    if (!isVisible() || !(IsListShown() || IsEditorShown()))
        return;
    const QString number
        = m_database ? m_database->CurrentProtocolText(QStringLiteral("number_calc")) : QString();
    if (Prompt::current().ask(Prompt::Icon::Question, FileMessages::AddAttachment(number, path),
            Prompt::Yes | Prompt::No, Prompt::Yes)
        != Prompt::Yes)
        return;
    // From the list the editor has to be opened first. The trigger runs its handlers at once, so
    // the test below sees the new page, and nothing is attached if the editor did not open.
    if (IsListShown()) {
        if (auto* edit = CurrentPage()->findChild<QAction*>(QStringLiteral("ProtEditAction")))
            edit->trigger();
    }
    if (IsEditorShown())
        QMetaObject::invokeMethod(CurrentPage(), "AddAttachment", Q_ARG(QString, path));
}

void TAppForm::MarkProtocolPrinted(int protId)
{
    if (!(IsListShown() || IsEditorShown()) || !m_database)
        return;
    // The printout itself went well; a refused mark is told without stopping anyone.
    if (!m_database->MarkProtocolPrinted(protId))
        ShowNotice(tr("Nie można oznaczyć protokołu jako wydrukowanego."), 4000);
}

void TAppForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags of the program's own that pass over the window are accepted too; they drop to no effect.
    event->acceptProposedAction();
}

void TAppForm::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void TAppForm::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first entry counts: of three dropped files one is opened, and a web link is
    // ignored.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString path = urls.first().toLocalFile();
    // Opened once the drop has ended, so the dragging program is not held by our questions.
    QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

} // namespace vorlix
