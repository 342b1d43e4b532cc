// The printing's messages under the interface's other languages: translated,
// with the values filled into them kept.

#include "printouttestsupport.h"

#include "formlanguages.h"
#include "printout/printoutrunner.h"
#include "reportengine/printoptions.h"
#include "richtext/rtf.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace vorlix
{
namespace
{

    // Provokes error messages from three places, the page range parser, the RTF reader and the
    // opening of a protocol, and checks their wording in English and German. Each case holds a
    // function and not a finished text, because the message has to be made anew while
    // ForEachTranslation has the language in force.
    class PrintMessages : public test::PrintoutTest
    {
    };

    TEST_P(PrintMessages, InEnglishAndGermanTheyAreTranslatedAndKeepTheirValues)
    {
        printout::PrintoutRunner runner(*module, settings);
        struct Case {
            const char* what;
            std::function<QString()> message;
            const char* english;
            const char* german;
            QStringList values;
        };
        const Case cases[] = {
            { "page range",
                [] {
                    // "7-2" runs backwards and also starts past the third and last page. Both the
                    // text typed and the page count must turn up in the message.
                    QString error;
                    report::pagesOfRange(QStringLiteral("7-2"), 3, &error);
                    return error;
                },
                "Invalid page range", "Ungültiger Seitenbereich",
                { QStringLiteral("7-2"), QStringLiteral("3") } },
            { "RTF text",
                [] {
                    QTextDocument doc;
                    // Lacks the opening "{\rtf" group, so the reader has to refuse it.
                    return Rtf::read(QByteArrayLiteral("plain text"), &doc).error;
                },
                "Invalid RTF file", "Ungültige RTF-Datei", {} },
            { "missing protocol",
                [&] {
                    // The id must not belong to any protocol the fixture stores.
                    QString error;
                    runner.Open(987654, &error);
                    return error;
                },
                "does not exist in the database", "existiert nicht in der Datenbank",
                { QStringLiteral("987654") } },
        };
        test::ForEachTranslation([&](const char* language) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                const QString text = c.message();
                EXPECT_TRUE(text.contains(test::InLanguage(language, c.english, c.german)))
                    << text.toStdString();
                // Catches a message translated only in part, where the expected phrase is present
                // beside Polish words.
                EXPECT_FALSE(text.contains(test::PolishLetter())) << text.toStdString();
                for (const QString& value : c.values)
                    EXPECT_TRUE(text.contains(value)) << text.toStdString();
            }
        });
    }

    VORLIX_ON_BOTH_DIALECTS(PrintMessages);

} // namespace
} // namespace vorlix
