#include "shell/filedispatch.h"
#include "shell/login.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace vorlix;

TEST(Messages, TextsByIdKeepTheirTrailingBlank)
{
    EXPECT_EQ(LoadStr(21370, Language::Polish) + QStringLiteral("C:/b.mdb"),
        QStringLiteral("Baza danych: C:/b.mdb"));
    EXPECT_EQ(LoadStr(26010, Language::Polish), QStringLiteral("Kartoteka protokołów"));
    EXPECT_EQ(LoadStr(21670, Language::Polish).left(26), QStringLiteral("Czy chcesz kontynuować? Br"));
    EXPECT_TRUE(LoadStr(20150, Language::Polish).contains(QStringLiteral("protokołu \nw kartotece")));
    // A row with no translation (kept in the catalogue for this test): the Polish text stands in.
    EXPECT_EQ(LoadStr(99990, Language::German), QStringLiteral("Tylko po polsku"));
    EXPECT_EQ(LoadStr(99990, Language::English), QStringLiteral("Tylko po polsku"));
}

TEST(Messages, MissingIdGivesEmptyTextOrTheDefault)
{
    EXPECT_EQ(LoadStr(12345), QString());
    EXPECT_EQ(LoadStringOrDefault(12345, QStringLiteral("lp.")), QStringLiteral("lp."));
    EXPECT_EQ(LoadStringOrDefault(25140, QStringLiteral("x")), QStringLiteral("Ocena"));
}

// The printouts' texts are read apart, after the program's: an id in both
// would show the program's text where the printout's was meant.
TEST(Messages, TheProgramsAndThePrintoutsTextsShareNoId)
{
    QSet<int> seen;
    for (const char* name : { ":/vorlix/messages.tsv", ":/vorlix/messages-print.tsv" }) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        int ids = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            bool ok = false;
            const int id = line.left(line.indexOf('\t')).toInt(&ok);
            if (!ok)
                continue;
            ++ids;
            EXPECT_FALSE(seen.contains(id)) << id << " in " << name;
            seen.insert(id);
        }
        EXPECT_GT(ids, 100) << name;
    }
    // A printout's text is found as the program's are.
    EXPECT_EQ(LoadStr(95000, Language::English), QStringLiteral(" [°C]"));
}

TEST(Messages, SwitchLanguageChangesTheTextsShown)
{
    TSettings settings;
    settings.SwitchLanguage(2057);
    EXPECT_EQ(settings.LangId, 2057);
    EXPECT_EQ(LoadStr(21260), QStringLiteral("Alarms"));
    settings.SwitchLanguage(1031);
    EXPECT_EQ(LoadStr(21260), QStringLiteral("Alarme"));
    settings.SwitchLanguage(1045);
    EXPECT_EQ(LoadStr(21260), QStringLiteral("Alarmy"));

    EXPECT_EQ(TSettings::LanguageIndexOf(1033), 1);
    EXPECT_EQ(TSettings::LanguageIndexOf(2057), 1);
    EXPECT_EQ(TSettings::LanguageIndexOf(1031), 2);
    EXPECT_EQ(TSettings::LanguageIndexOf(1040), 0);
    EXPECT_EQ(TSettings::LocaleOfLanguageIndex(2), 1031);
    EXPECT_EQ(TSettings::LocaleOfLanguageIndex(7), 1045);
}

TEST(Messages, ATextWrittenInPolishReadsInTheLanguageAsked)
{
    // An entry of the printouts' texts and one of the main catalogue, found by their Polish text.
    EXPECT_EQ(
        LoadStrOfText(QStringLiteral("Nazwa obwodu"), Language::English), QStringLiteral("Circuit name"));
    EXPECT_EQ(LoadStrOfText(QStringLiteral("Ocena"), Language::German), QStringLiteral("Bewertung"));
    // Texts are taken exactly: a trailing blank belongs to the text, and case counts.
    EXPECT_EQ(LoadStrOfText(QStringLiteral("Układ sieci: "), Language::English),
        QStringLiteral("Network system: "));
    EXPECT_EQ(LoadStrOfText(QStringLiteral("ocena"), Language::English), QStringLiteral("ocena"));
    // Polish, a text the catalogue lacks and an entry with no translation give the text itself.
    EXPECT_EQ(
        LoadStrOfText(QStringLiteral("Nazwa obwodu"), Language::Polish), QStringLiteral("Nazwa obwodu"));
    EXPECT_EQ(LoadStrOfText(QStringLiteral("Obwód gniazd kuchni"), Language::German),
        QStringLiteral("Obwód gniazd kuchni"));
    EXPECT_EQ(LoadStrOfText(QStringLiteral("Tylko po polsku"), Language::English),
        QStringLiteral("Tylko po polsku"));

    // Stored verdict words read in the language in force; a verdict typed in the options stays.
    SetCurrentLanguage(Language::German);
    EXPECT_EQ(VerdictWord(QStringLiteral("Tak")), QStringLiteral("Ja"));
    EXPECT_EQ(VerdictWord(QStringLiteral("Brak")), QStringLiteral("Keine"));
    EXPECT_EQ(VerdictWord(QStringLiteral("pozytywna")), QStringLiteral("pozytywna"));
    EXPECT_EQ(VerdictWord(QStringLiteral("Ocena")), QStringLiteral("Ocena"));
    SetCurrentLanguage(Language::Polish);
    EXPECT_EQ(VerdictWord(QStringLiteral("Brak")), QStringLiteral("Brak"));
}

// The shell's own messages in English and German: the catalogue's sentence
// with the values filled in, never the Polish pattern.
TEST(Messages, ShellMessagesReadInTheLanguageInForceWithTheirValues)
{
    struct BackToPolish {
        ~BackToPolish() { SetCurrentLanguage(Language::Polish); }
    } back;
    struct Case {
        Language language;
        const char* attachment;
        const char* password;
    };
    const Case cases[] = {
        { Language::Polish,
            "Czy chcesz dodać załącznik do protokołu nr: 12/2026\nNazwa pliku: /tmp/zdjęcie.pdf",
            "Błędne hasło!" },
        { Language::English,
            "Do you want to add an attachment to protocol no.: 12/2026\nFile name: /tmp/zdjęcie.pdf",
            "Wrong password!" },
        { Language::German,
            "Möchten Sie dem Protokoll Nr. 12/2026 einen Anhang hinzufügen?\nDateiname: /tmp/zdjęcie.pdf",
            "Falsches Passwort!" },
    };
    for (const Case& c : cases) {
        SetCurrentLanguage(c.language);
        EXPECT_EQ(FileMessages::AddAttachment(QStringLiteral("12/2026"), QStringLiteral("/tmp/zdjęcie.pdf")),
            QString::fromUtf8(c.attachment));
        EXPECT_EQ(LoginRefusalText(LoginResult::WrongPassword), QString::fromUtf8(c.password));
    }
}
