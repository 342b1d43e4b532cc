#pragma once
// The message catalogue: interface texts by numeric id, in Polish with
// English and German beside them (resources/messages.tsv). The language in
// force is switched at run time; a text missing in it falls back to Polish.

#include <QString>

namespace vorlix {

enum class Language { Polish, English, German };

// The catalogue text of id in the current language; empty when the id has none.
QString LoadStr(int id);
QString LoadStr(int id, Language language);
// The catalogue text, or def when it is missing or empty.
QString LoadStringOrDefault(int id, const QString& def);

// Process-wide like the translators of the forms; safe to read from any thread.
void SetCurrentLanguage(Language language);
Language CurrentLanguage();
// 1033 and 2057 English, 1031 German, anything else Polish.
Language LanguageOfLocale(int localeId);

} // namespace vorlix
