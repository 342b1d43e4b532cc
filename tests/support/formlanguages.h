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

#include "formcatalogue.h"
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

// The captions, titles, tooltips and column titles of form and its
// children, and the texts of its actions, that are still the program's
// Polish texts in the language in force (formcatalogue.h): texts a
// translation has missed. Texts that are data (from the database, typed by
// a user) are the caller's to leave out.
inline QStringList PolishTextsIn(const QWidget& form)
{
    return CatalogueTextsIn(form, CurrentLanguage(), {}, Look::Captions);
}

// The same for the actions of form's menus and tool bars, shown or not. A
// quoted name in a tooltip (a group the user named) is data.
inline QStringList PolishActionTextsIn(const QWidget& form)
{
    const QRegularExpression& polish = PolishLetter();
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|„[^“]*“"));
    const auto missed = [&](const QString& text) {
        return text.contains(polish) || !PolishCatalogueEntry(text, CurrentLanguage()).isEmpty();
    };
    QStringList found;
    for (const QAction* a : form.findChildren<QAction*>())
        if (!a->isSeparator() && (missed(a->text()) || missed(QString(a->toolTip()).remove(quoted))))
            found << a->objectName() + QStringLiteral(": ") + a->text() + QStringLiteral(" / ")
                    + a->toolTip();
    return found;
}

} // namespace vorlix::test
