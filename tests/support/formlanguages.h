#pragma once
// The forms in the program's other languages: runs a check once in English
// and once in German, each with the forms' translations and the message
// catalogue switched as the main window's language entries switch them.
// Polish is back afterwards, also when the check fails.
//
//   ForEachTranslation([&](const char* language) {
//       TMyDlg dialog(...);
//       EXPECT_EQ(dialog.windowTitle(), ...);
//       EXPECT_TRUE(FormIsClean(dialog));
//   });
//
// Header only: for test binaries that link the shell's forms library.

#include "shell/messages.h"
#include "shell/ui/translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBox>

#include <gtest/gtest.h>

#include <functional>

namespace vorlix::test
{

inline void ForEachTranslation(const std::function<void(const char* language)>& check)
{
    struct BackToPolish {
        ~BackToPolish()
        {
            SetCurrentLanguage(Language::Polish);
            InstallFormTranslations(Language::Polish);
        }
    } back;
    const std::pair<Language, const char*> languages[]
        = { { Language::English, "English" }, { Language::German, "German" } };
    for (const auto& [language, name] : languages) {
        SCOPED_TRACE(name);
        SetCurrentLanguage(language);
        ASSERT_TRUE(InstallFormTranslations(language));
        check(name);
    }
}

// The text expected in a language: English or German after ForEachTranslation's name.
inline QString InLanguage(const char* language, const char* english, const char* german)
{
    return QString::fromUtf8(qstrcmp(language, "English") == 0 ? english : german);
}

// A letter only Polish has among the program's languages.
inline const QRegularExpression& PolishLetter()
{
    static const QRegularExpression letter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return letter;
}

// The captions, titles, tooltips and column titles of form and its children
// that still hold a Polish letter: texts a translation has missed. Texts
// that are data (from the database, typed by a user) are the caller's to
// leave out.
inline QStringList PolishTextsIn(const QWidget& form)
{
    const QRegularExpression& polish = PolishLetter();
    QStringList found;
    auto look = [&](const QObject* where, const QString& text) {
        if (!text.contains(polish))
            return;
        // Unnamed parts (a grid's header) go by their parent's name.
        const QObject* named = where;
        while (named->objectName().isEmpty() && named->parent())
            named = named->parent();
        found << named->objectName() + QStringLiteral(": ") + text;
    };
    QList<const QWidget*> widgets { &form };
    for (const QWidget* w : form.findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        look(w, w->toolTip());
        if (w->isWindow())
            look(w, w->windowTitle());
        if (auto* label = qobject_cast<const QLabel*>(w))
            look(w, label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            look(w, button->text());
        else if (auto* group = qobject_cast<const QGroupBox*>(w))
            look(w, group->title());
        else if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                look(w, tabs->tabText(i));
        else if (auto* box = qobject_cast<const QToolBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                look(w, box->itemText(i));
        else if (auto* header = qobject_cast<const QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    look(w, header->model()->headerData(i, header->orientation()).toString());
    }
    return found;
}

// The same for the actions of form's menus and tool bars, shown or not. A
// quoted name in a tooltip (a group the user named) is data.
inline QStringList PolishActionTextsIn(const QWidget& form)
{
    const QRegularExpression& polish = PolishLetter();
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|„[^“]*“"));
    QStringList found;
    for (const QAction* a : form.findChildren<QAction*>())
        if (a->text().contains(polish) || QString(a->toolTip()).remove(quoted).contains(polish))
            found << a->objectName() + QStringLiteral(": ") + a->text() + QStringLiteral(" / ")
                    + a->toolTip();
    return found;
}

} // namespace vorlix::test
