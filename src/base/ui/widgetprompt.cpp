#include "base/ui/widgetprompt.h"

#include "base/constants.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vorlix {

namespace {

QMessageBox::Icon boxIcon(Prompt::Icon icon)
{
    switch (icon) {
    case Prompt::Icon::Information: return QMessageBox::Information;
    case Prompt::Icon::Warning: return QMessageBox::Warning;
    case Prompt::Icon::Error: return QMessageBox::Critical;
    case Prompt::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonMap {
    int ours;
    QMessageBox::StandardButton theirs;
};

constexpr ButtonMap kButtons[] = {
    {Prompt::Ok, QMessageBox::Ok},       {Prompt::Cancel, QMessageBox::Cancel},
    {Prompt::Yes, QMessageBox::Yes},     {Prompt::No, QMessageBox::No},
    {Prompt::Abort, QMessageBox::Abort}, {Prompt::Retry, QMessageBox::Retry},
    {Prompt::Ignore, QMessageBox::Ignore}, {Prompt::YesToAll, QMessageBox::YesToAll},
    {Prompt::NoToAll, QMessageBox::NoToAll},
};

} // namespace

int WidgetPrompt::ask(Icon icon, const QString& text, int buttons, int defaultButton)
{
    QMessageBox box(boxIcon(icon), ProgramTitle, text, QMessageBox::NoButton, m_parent);
    for (const auto& b : kButtons) {
        if (buttons & b.ours) {
            box.addButton(b.theirs);
            if (b.ours == defaultButton)
                box.setDefaultButton(b.theirs);
        }
    }
    const int pressed = box.exec();
    for (const auto& b : kButtons)
        if (pressed == b.theirs)
            return b.ours;
    return (buttons & Cancel) ? Cancel : No;
}

int WidgetPrompt::choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex)
{
    QMessageBox box(boxIcon(icon), ProgramTitle, text, QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> added;
    for (int i = 0; i < captions.size(); ++i) {
        QPushButton* b = box.addButton(captions[i], QMessageBox::ActionRole);
        added.append(b);
        if (i == defaultIndex)
            box.setDefaultButton(b);
    }
    box.exec();
    return int(added.indexOf(box.clickedButton()));
}

void WidgetPrompt::notify(Icon icon, const QString& text, const QString& detail)
{
    QMessageBox box(boxIcon(icon), ProgramTitle, text, QMessageBox::Ok, m_parent);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.exec();
}

QString WidgetPrompt::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, dir, filter);
}

QString WidgetPrompt::openFileNameAndFilter(
    const QString& caption, const QString& dir, const QString& filter, int* entry)
{
    QString selected;
    const QString name = QFileDialog::getOpenFileName(m_parent, caption, dir, filter, &selected);
    *entry = name.isEmpty() ? -1 : int(filter.split(QStringLiteral(";;")).indexOf(selected));
    return name;
}

QString WidgetPrompt::saveFileName(const QString& caption, const QString& path, const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, path, filter);
}

QString WidgetPrompt::saveFileNameAndFilter(
    const QString& caption, const QString& path, const QString& filter, int* entry, bool confirmOverwrite)
{
    QString selected;
    const QString name = QFileDialog::getSaveFileName(m_parent, caption, path, filter, &selected,
        confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    *entry = name.isEmpty() ? -1 : int(filter.split(QStringLiteral(";;")).indexOf(selected));
    return name;
}

QStringList WidgetPrompt::openFileNames(const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileNames(m_parent, caption, dir, filter);
}

QString WidgetPrompt::folderName(const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(m_parent, caption, dir);
}

std::optional<QString> WidgetPrompt::inputText(const QString& caption, const QString& label, const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, label, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace vorlix
