// The print places and the exchange import's question in English and German.

#include "formlanguages.h"
#include "protocol/docprintplace.h"
#include "protocol/xmlimport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

// Every place reads in the language, each table by its kind's title, and the
// question keeps its values.
TEST(PrintPlaces, OtherLanguagesReadTheListAndTheImportQuestionInThemselves)
{
    // These letters are not part of English or German spelling (the ó here is not the German ö),
    // so a single match shows a text left in Polish.
    const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    ForEachTranslation([&](const char* language) {
        const QStringList entries = DocPrintPlaces::entries();
        // Fatal, because the lines below index into the list.
        ASSERT_EQ(entries.size(), DocPrintPlaces::count());
        EXPECT_EQ(entries[0],
            InLanguage(language, "AT THE BEGINNING - as the title page", "AM ANFANG - als Titelseite"));
        const QString under = InLanguage(language, "Under the table: ", "Unter der Tabelle: ");
        // The first four entries are not tied to a table and carry no such prefix, so the check
        // starts at index 4.
        for (int i = 4; i < entries.size(); ++i) {
            EXPECT_TRUE(entries[i].startsWith(under)) << entries[i].toStdString();
            EXPECT_FALSE(entries[i].contains(polish)) << entries[i].toStdString();
        }
        // The number and the file name must come through unchanged, each in its own place in the
        // sentence, in both languages.
        EXPECT_EQ(XmlImportMessages::AlreadyThere(QStringLiteral("7/2026"), QStringLiteral("a.mxml")),
            InLanguage(language,
                "The database already holds protocol no. 7/2026 of this customer and object with the same "
                "measurement date.\nImport the file a.mxml as a second, new protocol?",
                "Die Datenbank enthält bereits das Protokoll Nr. 7/2026 dieses Auftraggebers und Objekts mit "
                "demselben Messdatum.\nDie Datei a.mxml als zweites, neues Protokoll importieren?"));
    });
}
