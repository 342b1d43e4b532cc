#pragma once
// Services of the main window that logic calls: status-bar progress that
// Esc stops, balloon notices, status texts. The main window installs its
// implementation; without one, progress never stops and notices vanish.

#include <QString>

namespace vorlix {

class AppServices {
public:
    virtual ~AppServices() = default;

    // mode 1 starts a progress of count steps with text; mode 0 steps it and
    // returns false once the user asked to stop (Esc); any other mode ends it.
    virtual bool showStatusProgress(int mode, const QString& text = {}, int count = 0) = 0;
    // A short notice near the tray/status bar, hidden after timeoutMs.
    virtual void showNotice(const QString& title, const QString& text, int timeoutMs = 2000) = 0;

    static AppServices& current();
    static AppServices* install(AppServices* s);
};

class NullAppServices : public AppServices {
public:
    bool showStatusProgress(int, const QString&, int) override { return true; }
    void showNotice(const QString&, const QString&, int) override {}
};

} // namespace vorlix
