#pragma once
// Dialogs made on first use and kept for the run. One made under another
// language is made anew when it is asked for again while hidden, so every
// caption, list and grid title follows a switch of the language at once;
// nothing of the old texts has to be known by the dialog itself.

#include "shell/messages.h"

#include <QPointer>
#include <QWidget>

namespace vorlix
{

inline const char* const KeptLanguageProperty = "vorlixLanguage";

// The kept dialog, made (again) by make() when missing or of another language.
template <class Dialog, class Make>
Dialog* KeptDialog(QPointer<Dialog>& kept, Make make)
{
    const int language = int(CurrentLanguage());
    if (kept && kept->property(KeptLanguageProperty).toInt() != language && !kept->isVisible())
        delete kept.data();
    if (!kept) {
        kept = make();
        if (kept)
            kept->setProperty(KeptLanguageProperty, language);
    }
    return kept.data();
}

} // namespace vorlix
