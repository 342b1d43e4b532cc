#pragma once
// Services of the main window that logic and the pages of other subsystems
// call: status texts, the status-bar progress that Esc stops, balloon
// notices, page switching, the autosave timer, printed marks, grid search
// keys and record rights. The main window installs its implementation;
// without one, progress never stops, notices vanish and no page opens.

#include <QString>
#include <Qt>

#include <functional>

class QAction;
class QObject;
class QWidget;

namespace vorlix
{

class AppServices
{
public:
    virtual ~AppServices() = default;

    // Alarm count (negative: unchanged), user name and database name ("0": unchanged).
    virtual void SetStatusTexts(int alarmCount, const QString& userName, const QString& databaseName) = 0;
    // Mode 1 starts a progress with text and maximum at value; mode 0 steps
    // to value (a negative one keeps the bar where it is: a wait inside a
    // step) and returns false while Esc is held; any other mode ends it.
    virtual bool ShowStatusProgress(int mode, int value, const QString& text, int max) = 0;
    // A balloon notice for timeMs pointing at control (the status bar when null).
    virtual void ShowNotice(const QString& text, int timeMs, QWidget* control = nullptr) = 0;

    // Switches the page (-1: none); false when no window is shown or a page refused to close.
    virtual bool OpenPage(int page, int id) = 0;
    // The page shown when its class name (without namespace) is className, else null.
    virtual QWidget* FindPageForm(const QString& className) = 0;
    virtual void ResetAutosaveTimer() = 0;
    virtual void MarkProtocolPrinted(int protId) = 0;
    // The list grids' key handler: Enter moves like Tab, letters and digits
    // open the search; key becomes 0 when it was used up.
    virtual void GridSearchKeyDown(
        QWidget* grid, int& key, Qt::KeyboardModifiers shift, QAction* searchAction, QWidget* searchEdit)
        = 0;
    // Whether the logged-in user may change a record created by userId.
    virtual bool CanModifyRecordOf(int userId) = 0;
    // Shows a file the program has just written in the program the system
    // has for it, and says so when none could; without a main window nothing opens.
    virtual void OpenWrittenFile(const QString& path) { Q_UNUSED(path); }

    // A wait the user cannot shorten (a save, an opening). BeginWait starts
    // the clock with text, which holds "%1" for the elapsed seconds; the
    // window shows once the wait has lasted half a second, at the first
    // WaitTick after that, and each tick keeps it drawn. Nested waits keep
    // the outer one's text. By default nothing shows.
    virtual void BeginWait(const QString& text) { Q_UNUSED(text); }
    virtual void WaitTick() { }
    virtual void EndWait() { }

    // A wait for the database server's answer that has lasted a few seconds
    // (base/dataset/serverwait.h). BeginServerWait shows a modal window that
    // says so and offers "Przerwij", which calls stop; ServerWaitSeconds
    // brings its seconds up to date; EndServerWait takes it away. Waits that
    // nest (a timer's statement on another connection) each begin and end;
    // stop ends the innermost. By default nothing shows and only the wait's
    // limit ends it.
    virtual void BeginServerWait(const std::function<void()>& stop) { Q_UNUSED(stop); }
    virtual void ServerWaitSeconds(int seconds) { Q_UNUSED(seconds); }
    virtual void EndServerWait() { }

    // Shorthands of the progress: a step without a value moves one further.
    bool showStatusProgress(int mode, const QString& text = {}, int count = 0);
    // The title is always the program's; it is kept for older callers.
    void showNotice(const QString& title, const QString& text, int timeoutMs = 2000);

    static AppServices& current();
    static AppServices* install(AppServices* s);

private:
    int m_lastStep = 0;
};

// BeginWait / EndWait for the length of a scope.
class LongWait
{
public:
    explicit LongWait(const QString& text)
        : m_services(AppServices::current())
    {
        m_services.BeginWait(text);
    }
    ~LongWait() { m_services.EndWait(); }
    LongWait(const LongWait&) = delete;
    LongWait& operator=(const LongWait&) = delete;

    static void Tick() { AppServices::current().WaitTick(); }

private:
    AppServices& m_services;
};

// Stands in when no main window runs (batch work, logic tests).
class NullAppServices : public AppServices
{
public:
    void SetStatusTexts(int, const QString&, const QString&) override { }
    bool ShowStatusProgress(int, int, const QString&, int) override { return true; }
    void ShowNotice(const QString&, int, QWidget*) override { }
    bool OpenPage(int, int) override { return false; }
    QWidget* FindPageForm(const QString&) override { return nullptr; }
    void ResetAutosaveTimer() override { }
    void MarkProtocolPrinted(int) override { }
    void GridSearchKeyDown(QWidget*, int&, Qt::KeyboardModifiers, QAction*, QWidget*) override { }
    // Nobody is logged in without a main window.
    bool CanModifyRecordOf(int) override { return false; }
};

} // namespace vorlix
