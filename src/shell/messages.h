#pragma once
// The message catalogue: interface texts by numeric id, in Polish with
// English and German beside them (resources/messages.tsv, and the printouts'
// texts in resources/messages-print.tsv). The language in
// force is switched at run time; a text missing in it falls back to Polish.

#include <QString>

namespace vorlix {

enum class Language { Polish, English, German };

// The catalogue text of id in the current language; empty when the id has none.
QString LoadStr(int id);
QString LoadStr(int id, Language language);
// The catalogue text, or def when it is missing or empty.
QString LoadStringOrDefault(int id, const QString& def);

// A text the program writes in Polish, in the language given: the
// translation of the catalogue entry whose Polish text it is (the lowest id
// when several are), the text itself when no entry has it. Printouts keep
// their shipped texts in Polish in the code and print them this way.
QString LoadStrOfText(const QString& polish, Language language);
QString LoadStrOfText(const QString& polish);
QString LoadStrOfText(const char* polishUtf8);
// A verdict word as the program stores it ("Tak", "Nie", "Uwagi", "Nie
// dotyczy", "Brak wymogu", "Brak", and the options' "Pozytywna", "Negatywna"
// and "Inna") in the language in force; any other text, such as a verdict
// typed in the options, as it is.
QString VerdictWord(const QString& stored);

// Process-wide like the translators of the forms; safe to read from any thread.
void SetCurrentLanguage(Language language);
Language CurrentLanguage();
// 1033 and 2057 English, 1031 German, anything else Polish.
Language LanguageOfLocale(int localeId);

} // namespace vorlix
