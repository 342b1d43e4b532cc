#pragma once
// A prompt for tests: every question and notice must have been announced
// with expect...(); anything else fails the test. Installs itself while alive.

#include "base/prompt.h"

#include <QList>

namespace vorlix::test {

class ScriptedPrompt : public Prompt {
public:
    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // The next question whose text contains `contains` gets `answer`
    // (a Button for ask(), an index for choose()).
    ScriptedPrompt& expectAsk(const QString& contains, int answer);
    ScriptedPrompt& expectChoose(const QString& contains, int index);
    // The next notice must contain `contains`.
    ScriptedPrompt& expectNotice(const QString& contains);
    // The next file, folder or text request gets `value` (empty: cancelled).
    ScriptedPrompt& expectInput(const QString& value);
    // The next open-file request gets `path`, chosen through filter entry `entry`.
    ScriptedPrompt& expectOpenFile(const QString& path, int entry);
    // Accept any number of notices without failing (they are still logged).
    void allowNotices(bool allow) { m_allowNotices = allow; }

    // Everything shown so far, texts and details, in order.
    const QStringList& log() const { return m_log; }
    bool allConsumed() const { return m_script.isEmpty(); }

    int ask(Icon icon, const QString& text, int buttons, int defaultButton) override;
    int choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex) override;
    void notify(Icon icon, const QString& text, const QString& detail) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString openFileNameAndFilter(
        const QString& caption, const QString& dir, const QString& filter, int* entry) override;
    // Folder and filter of the last file request.
    QString lastDir() const { return m_lastDir; }
    QString lastFilter() const { return m_lastFilter; }
    QString saveFileName(const QString& caption, const QString& path, const QString& filter) override;
    // Answered by expectOpenFile(path, entry).
    QString saveFileNameAndFilter(const QString& caption, const QString& path, const QString& filter,
        int* entry, bool confirmOverwrite = true) override;
    // The buttons of the last choice, and the one it offered as default.
    const QStringList& lastCaptions() const { return m_lastCaptions; }
    int lastDefault() const { return m_lastDefault; }
    // Whether the last save dialog was to ask about overwriting an existing file.
    bool lastConfirmOverwrite() const { return m_lastConfirmOverwrite; }
    QString folderName(const QString& caption, const QString& dir) override;
    // One expected input; several names separated by line feeds.
    QStringList openFileNames(const QString& caption, const QString& dir, const QString& filter) override;
    std::optional<QString> inputText(const QString& caption, const QString& label, const QString& value) override;

private:
    enum class Kind { Ask, Choose, Notice, Input };
    struct Step {
        Kind kind;
        QString text;
        int answer = 0;
    };
    bool take(Kind kind, const QString& text, Step* step);
    QString takeInput(const QString& what);

    QList<Step> m_script;
    QStringList m_log;
    bool m_allowNotices = false;
    QString m_lastDir;
    QString m_lastFilter;
    bool m_lastConfirmOverwrite = true;
    QStringList m_lastCaptions;
    int m_lastDefault = -1;
    Prompt* m_previous = nullptr;
};

} // namespace vorlix::test
