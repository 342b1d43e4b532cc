#include "scriptedprompt.h"

#include <gtest/gtest.h>

namespace vorlix::test {

ScriptedPrompt::ScriptedPrompt() : m_previous(Prompt::install(this)) {}

ScriptedPrompt::~ScriptedPrompt()
{
    Prompt::install(m_previous);
    for (const Step& s : m_script)
        ADD_FAILURE() << "expected prompt never came: " << s.text.toStdString();
}

ScriptedPrompt& ScriptedPrompt::expectAsk(const QString& contains, int answer)
{
    m_script.append({Kind::Ask, contains, answer});
    return *this;
}

ScriptedPrompt& ScriptedPrompt::expectChoose(const QString& contains, int index)
{
    m_script.append({Kind::Choose, contains, index});
    return *this;
}

ScriptedPrompt& ScriptedPrompt::expectNotice(const QString& contains)
{
    m_script.append({Kind::Notice, contains, 0});
    return *this;
}

ScriptedPrompt& ScriptedPrompt::expectInput(const QString& value)
{
    m_script.append({Kind::Input, value, 0});
    return *this;
}

bool ScriptedPrompt::take(Kind kind, const QString& text, Step* step)
{
    if (m_script.isEmpty() || m_script.first().kind != kind
        || (kind != Kind::Input && !text.contains(m_script.first().text))) {
        return false;
    }
    *step = m_script.takeFirst();
    return true;
}

int ScriptedPrompt::ask(Icon, const QString& text, int buttons, int)
{
    m_log.append(text);
    Step s;
    if (take(Kind::Ask, text, &s))
        return s.answer;
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return (buttons & Cancel) ? Cancel : No;
}

int ScriptedPrompt::choose(Icon, const QString& text, const QStringList& captions, int defaultIndex)
{
    m_log.append(text);
    m_lastCaptions = captions;
    m_lastDefault = defaultIndex;
    Step s;
    if (take(Kind::Choose, text, &s))
        return s.answer;
    ADD_FAILURE() << "unexpected choice: " << text.toStdString();
    return -1;
}

void ScriptedPrompt::notify(Icon, const QString& text, const QString& detail)
{
    m_log.append(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
    Step s;
    if (take(Kind::Notice, text + QLatin1Char('\n') + detail, &s) || m_allowNotices)
        return;
    ADD_FAILURE() << "unexpected notice: " << text.toStdString() << " / " << detail.toStdString();
}

QString ScriptedPrompt::takeInput(const QString& what)
{
    m_log.append(what);
    Step s;
    if (take(Kind::Input, what, &s))
        return s.text;
    ADD_FAILURE() << "unexpected request: " << what.toStdString();
    return {};
}

ScriptedPrompt& ScriptedPrompt::expectOpenFile(const QString& path, int entry)
{
    m_script.append({Kind::Input, path, entry});
    return *this;
}

QString ScriptedPrompt::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    m_lastDir = dir;
    m_lastFilter = filter;
    return takeInput(caption);
}

QStringList ScriptedPrompt::openFileNames(const QString& caption, const QString&, const QString&)
{
    return takeInput(caption).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ScriptedPrompt::openFileNameAndFilter(
    const QString& caption, const QString& dir, const QString& filter, int* entry)
{
    m_lastDir = dir;
    m_lastFilter = filter;
    m_log.append(caption);
    Step s;
    if (take(Kind::Input, caption, &s)) {
        *entry = s.text.isEmpty() ? -1 : s.answer;
        return s.text;
    }
    ADD_FAILURE() << "unexpected request: " << caption.toStdString();
    *entry = -1;
    return {};
}

QString ScriptedPrompt::saveFileName(const QString& caption, const QString& path, const QString&)
{
    m_lastDir = path; // the name offered, with its folder
    return takeInput(caption);
}

QString ScriptedPrompt::saveFileNameAndFilter(
    const QString& caption, const QString& path, const QString& filter, int* entry, bool confirmOverwrite)
{
    m_lastConfirmOverwrite = confirmOverwrite;
    return openFileNameAndFilter(caption, path, filter, entry);
}

QString ScriptedPrompt::folderName(const QString& caption, const QString& dir)
{
    m_lastDir = dir;
    return takeInput(caption);
}

std::optional<QString> ScriptedPrompt::inputText(const QString& caption, const QString& label, const QString&)
{
    const QString v = takeInput(caption + QLatin1Char(' ') + label);
    if (v.isEmpty())
        return std::nullopt;
    return v;
}

} // namespace vorlix::test
