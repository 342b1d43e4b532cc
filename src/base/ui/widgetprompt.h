/*
 * Puts the questions, notices, file choices and text input of the Prompt interface on screen as
 * widgets. The window pointer is the one piece of state the calls share, so a single object can
 * serve different windows in turn through setParent.
 */
#pragma once
// Message boxes and file dialogs behind the prompt interface.

#include "base/prompt.h"

class QWidget;

namespace vorlix {

class WidgetPrompt : public Prompt {
public:
    // parent: the window the boxes are centred on (may be null).
    explicit WidgetPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    int ask(Icon icon, const QString& text, int buttons, int defaultButton) override;
    int choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex) override;
    void notify(Icon icon, const QString& text, const QString& detail) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString openFileNameAndFilter(
        const QString& caption, const QString& dir, const QString& filter, int* entry) override;
    QString saveFileName(const QString& caption, const QString& path, const QString& filter) override;
    // The default of confirmOverwrite comes from the static type at the call: through a Prompt
    // pointer or reference this one does not apply.
    QString saveFileNameAndFilter(const QString& caption, const QString& path, const QString& filter,
        int* entry, bool confirmOverwrite = true) override;
    QString folderName(const QString& caption, const QString& dir) override;
    QStringList openFileNames(const QString& caption, const QString& dir, const QString& filter) override;
    std::optional<QString> inputText(const QString& caption, const QString& label, const QString& value) override;

private:
    // Held but not owned: set another window or null before the current one is destroyed.
    QWidget* m_parent;
};

} // namespace vorlix
