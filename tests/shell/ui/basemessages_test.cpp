// The file readers' and the server driver's messages in English and German,
// read through the forms' translations with their values kept.

#include "base/csvreader.h"
#include "base/dataset/serverdriver.h"
#include "formlanguages.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

TEST(BaseMessages, ReadersAndTheServerDriverSpeakTheLanguageWithTheirValues)
{
    ForEachTranslation([](const char* language) {
        CsvOptions options;
        options.qualifier = QLatin1Char('"');
        TextTable table;
        ReadProblem problem;
        EXPECT_FALSE(ReadCsv("a;b\n1;2\n\"3;4\n", options, &table, &problem));
        EXPECT_EQ(problem.text,
            InLanguage(language, "Unclosed quotation mark in line 3",
                "Nicht geschlossenes Anführungszeichen in Zeile 3"));
        // The header a;b sets the expected count of 2, and the second line brings 3 fields. The
        // same problem object is used again, so its text must be replaced.
        EXPECT_FALSE(ReadCsv("a;b\n1;2;3\n", options, &table, &problem));
        EXPECT_EQ(problem.text,
            InLanguage(language, "Line 2 has 3 fields instead of 2", "Zeile 2 hat 3 Felder statt 2"));
        // The seconds are filled in after translation, so both languages must keep the
        // placeholder.
        EXPECT_EQ(ServerWaitText::TimedOut().arg(30),
            InLanguage(language, "The database server did not answer in time (30 s).",
                "Der Datenbankserver hat nicht rechtzeitig geantwortet (30 s)."));
    });
}
