#pragma once
// The translations of the forms (Qt's translator, compiled from
// resources/translations) beside the message catalogue. Installing one
// sends every open window a LanguageChange, on which it sets its texts anew.

#include "shell/messages.h"

namespace vorlix
{

// Polish is the forms' own language: it removes the installed translator.
// False when the language's translations could not be loaded.
bool InstallFormTranslations(Language language);

} // namespace vorlix
