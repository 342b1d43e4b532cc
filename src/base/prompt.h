#pragma once
// The one way logic asks the user something or tells them something.
// The program installs a message-box implementation; tests install a
// scripted one that fails on any question or notice it was not told about.

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix {

class Prompt {
public:
    enum class Icon { Information, Warning, Error, Question };
    // Standard buttons; combine with |. Answers are one of these values.
    enum Button : int {
        NoButton = 0,
        Ok = 0x1,
        Cancel = 0x2,
        Yes = 0x4,
        No = 0x8,
        Abort = 0x10,
        Retry = 0x20,
        Ignore = 0x40,
        YesToAll = 0x80,
        NoToAll = 0x100,
    };

    virtual ~Prompt() = default;

    // Asks with standard buttons; returns the button pressed, or Cancel
    // (No when there is no Cancel) when the box is closed.
    virtual int ask(Icon icon, const QString& text, int buttons, int defaultButton) = 0;
    // Asks with buttons of its own captions; returns the index pressed, -1 when closed.
    virtual int choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex) = 0;
    // A notice; detail is the technical text shown beneath (SQL error, file and line).
    virtual void notify(Icon icon, const QString& text, const QString& detail = {}) = 0;

    // Empty result: the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    // As openFileName; *entry gets the 0-based entry of the ";;"-separated
    // filter the user chose, -1 when it is not known.
    virtual QString openFileNameAndFilter(
        const QString& caption, const QString& dir, const QString& filter, int* entry)
    {
        *entry = -1;
        return openFileName(caption, dir, filter);
    }
    virtual QString saveFileName(const QString& caption, const QString& path, const QString& filter) = 0;
    // As saveFileName; *entry gets the 0-based filter entry chosen, -1 when it is not known.
    // Without confirmOverwrite the dialog takes an existing file without a
    // word: the caller asks its own question (add to it or replace it).
    virtual QString saveFileNameAndFilter(const QString& caption, const QString& path, const QString& filter,
        int* entry, bool confirmOverwrite = true)
    {
        Q_UNUSED(confirmOverwrite);
        *entry = -1;
        return saveFileName(caption, path, filter);
    }
    virtual QString folderName(const QString& caption, const QString& dir) = 0;
    // Several files at once; empty when cancelled. By default one file.
    virtual QStringList openFileNames(const QString& caption, const QString& dir, const QString& filter)
    {
        const QString one = openFileName(caption, dir, filter);
        return one.isEmpty() ? QStringList() : QStringList { one };
    }
    virtual std::optional<QString> inputText(const QString& caption, const QString& label,
                                             const QString& value) = 0;

    // Shorthands.
    bool confirm(const QString& text, int defaultButton = Yes)
    {
        return ask(Icon::Question, text, Yes | No, defaultButton) == Yes;
    }
    int yesNoCancel(const QString& text, int defaultButton = Yes)
    {
        return ask(Icon::Question, text, Yes | No | Cancel, defaultButton);
    }
    void information(const QString& text) { notify(Icon::Information, text); }
    void warning(const QString& text, const QString& detail = {})
    {
        notifyReviewed(Icon::Warning, text, detail);
    }
    void error(const QString& text, const QString& detail = {}) { notifyReviewed(Icon::Error, text, detail); }

    // Puts a failure into the program's words before it is shown as a warning or an error,
    // wherever it comes from (SQLite's own text for a damaged database file); installed
    // by the database module. Null: shown as given.
    using FailureReview = void (*)(QString& text, QString& detail);
    static void SetFailureReview(FailureReview review);

    // The prompt in force. Never null: without an installed one, a silent
    // prompt answers every question with its default and cancels every choice.
    static Prompt& current();
    // Installs p (nullptr restores the silent one); returns the previous one.
    static Prompt* install(Prompt* p);

private:
    void notifyReviewed(Icon icon, const QString& text, const QString& detail);
};

// Answers with defaults and shows nothing: for batch runs and quiet modes.
class SilentPrompt : public Prompt {
public:
    int ask(Icon, const QString&, int buttons, int defaultButton) override;
    int choose(Icon, const QString&, const QStringList&, int defaultIndex) override { return defaultIndex; }
    void notify(Icon, const QString&, const QString&) override {}
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// Installs a prompt for the lifetime of the guard.
class ScopedPrompt {
public:
    explicit ScopedPrompt(Prompt* p) : m_previous(Prompt::install(p)) {}
    ~ScopedPrompt() { Prompt::install(m_previous); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    Prompt* m_previous;
};

} // namespace vorlix
