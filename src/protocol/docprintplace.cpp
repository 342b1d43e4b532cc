/*
 * Maps the rows of the editor's list of print places to stored codes and back, and gives each code
 * its words. The list is two tables read one after the other, 31 fixed rows and then 10 added
 * kinds, and the texts and the codes both follow that order, so an index into one fits the other.
 * What is stored is the code, while the index serves the list on screen. Unknown input falls back
 * to the end of the document, at index 1.
 */
#include "docprintplace.h"

#include "shell/messages.h"
#include "verdicts/measkind.h"

#include <array>

namespace vorlix::DocPrintPlaces
{

namespace
{

    // The table's size is written out, so a new row needs a larger number too. A size larger than
    // the rows given would leave a row with code 0 and a null text.
    struct Entry {
        const char* text; // UTF-8
        DocPrintPlace code;
    };

    // The list as the editor has always offered it; the separator stands for 1.
    // untranslated from here: shown through entries()
    constexpr std::array<Entry, 31> Fixed { {
        { "NA POCZĄTKU - jako strona tytułowa", TitlePage },
        { "NA KOŃCU - jako dokument dodatkowy", AtEnd },
        { "POD TABELAMI - jako wyniki pomiarów", UnderTables },
        { "- - - - - -", AtEnd },
        { "Pod tabelą: Oględziny instalacji elektrycznej", 15 },
        { "Pod tabelą: Wyniki pomiarów skuteczności samoczynnego wyłączenia", 4 },
        { "Pod tabelą: Wyniki z badania wyłączników różnicowoprądowych", 5 },
        { "Pod tabelą: Wyniki pomiarów z badania kabli", 7 },
        { "Pod tabelą: Wyniki z pomiarów rezystancji izolacji urządzeń elektroenergetycznych", 16 },
        { "Pod tabelą: Wyniki z pomiarów rezystancji izolacji instalacji TNS", 3 },
        { "Pod tabelą: Wyniki z pomiarów rezystancji izolacji instalacji TNC", 2 },
        { "Pod tabelą: Wyniki z pomiarów rezystancji izolacji instalacji, przewody czynne zwarte", 20 },
        { "Pod tabelą: Wyniki z pomiarów rezystancji izolacji podłóg i ścian", 21 },
        { "Pod tabelą: Wyniki z pomiarów obwodów piorunochronnych", 6 },
        { "Pod tabelą: Wyniki z pomiarów uziomów", 14 },
        { "Pod tabelą: Wyniki z pomiarów natężenia oświetlenia", 8 },
        { "Pod tabelą: Wyniki z pomiarów elektronarzędzi", 9 },
        { "Pod tabelą: Wyniki z badań spawarek", 10 },
        { "Pod tabelą: Wyniki sprawdzenia ciągłości przewodów ochronnych", 11 },
        { "Pod tabelą: Wyniki badania obwodów chronionych wyłącznikami róznicowoprądowymi", 12 },
        { "Pod tabelą: Wyniki z pomiarów sieci LAN", 13 },
        { "Pod tabelą: Wyniki badania rezystancji węży nalewczych", 17 },
        { "Pod tabelą: Wyniki badania styczników i przekaźników", 18 },
        { "Pod tabelą: Wyniki badania wyłączników", 19 },
        { "Pod tabelą: Wyniki z badania urządzeń przenośnych", 22 },
        { "Pod tabelą: Wyniki z badania sprzętu ochronnego", 23 },
        { "Pod tabelą: Wyniki z badania czasu działania oświetlenia awaryjnego", 24 },
        { "Pod tabelą: Wyniki z badania luminancji dróg", 25 },
        { "Pod tabelą: Wyniki z badania rezystancji izolacji transformatora", 26 },
        { "Pod tabelą: Wyniki z badania rezystancji uzwojeń transformatora", 27 },
        { "Pod tabelą: Wyniki z próby napięciowej kabla", 33 },
    } };
    // untranslated to here

    // The table kinds the fixed list lacks. 34 and 35 come first: stored
    // codes of those kinds have always been read back at these two places.
    constexpr std::array<DocPrintPlace, 10> Added { 34, 35, 28, 29, 30, 31, 32, 36, 37, 39 };

    // Found by code, so the order here does not matter. It also covers -2, which the list does not
    // offer.
    struct ShortName {
        DocPrintPlace code;
        const char* text;
    };
    // untranslated from here: codes, their words shown through shortText()
    constexpr std::array<ShortName, 40> ShortNames { {
        { -2, "BRAK!" },
        { -1, "TYTUŁ" },
        { 1, "KONIEC" },
        { 2, "RI-TNC" },
        { 3, "RI-TNS" },
        { 4, "SWZ" },
        { 5, "RCD" },
        { 6, "ODGR" },
        { 7, "KABLE" },
        { 8, "OSW" },
        { 9, "ENARZ" },
        { 10, "SPAW" },
        { 11, "POCHR" },
        { 12, "ODBRCD" },
        { 13, "LAN" },
        { 14, "UZIOM" },
        { 15, "INSP" },
        { 16, "RI-URZ" },
        { 17, "RWEZY" },
        { 18, "STYCZ" },
        { 19, "WYL" },
        { 20, "RI-ZWARTE" },
        { 21, "PODLOG" },
        { 22, "PAT" },
        { 23, "PPE" },
        { 24, "OSWT" },
        { 25, "OSWL" },
        { 26, "SN-TRRI" },
        { 27, "SN-TRRU" },
        { 28, "RO" },
        { 29, "SN-UK" },
        { 30, "SN-UR" },
        { 31, "SWZL" },
        { 32, "RLO" },
        { 33, "PNK" },
        { 34, "SPR" },
        { 35, "PV" },
        { 36, "TRRI" },
        { 37, "AKU" },
        { 39, "BKR" },
    } };
    // untranslated to here

    QString underTable(DocPrintPlace kind)
    {
        // The pattern is translated first and the title put in afterwards, so a translation must
        // keep its %1.
        return LoadStrOfText("Pod tabelą: %1").arg(MeasKinds::titleInLanguage(MeasKinds::defaultTitle(kind)));
    }

} // namespace

int count()
{
    return int(Fixed.size() + Added.size());
}

// Texts are looked up on each call, so a list filled before a change of language has to be filled
// again.
QStringList entries()
{
    QStringList list;
    list.reserve(count());
    // Polish keeps the list's own wording; another language names each table by its kind's title.
    const bool polish = CurrentLanguage() == Language::Polish;
    // Rows with a code below 2 name no table kind and have no title to take, so they keep their
    // own words in every language.
    for (const Entry& e : Fixed) {
        if (polish || e.code < 2)
            list << LoadStrOfText(e.text);
        else
            list << underTable(e.code);
    }
    // These kinds have no wording of their own, so Polish composes them from the title as well.
    for (DocPrintPlace kind : Added)
        list << underTable(kind);
    return list;
}

DocPrintPlace codeAt(int index)
{
    // An index outside 0 to 40, such as -1 for no selection, reads as the end of the document. The
    // separator row gives the same code.
    if (index < 0 || index >= count())
        return AtEnd;
    if (index < int(Fixed.size()))
        return Fixed[size_t(index)].code;
    // The check above leaves only indexes from 31 on, so the unsigned difference cannot wrap:
    // index 33 gives 33 - 31 = 2, which is kind 28.
    return Added[size_t(index) - Fixed.size()];
}

// The inverse of codeAt for the table kinds, whose codes each occur once: 28 gives 33 again.
int indexOf(DocPrintPlace code)
{
    for (int i = 0; i < count(); ++i)
        if (i != SeparatorIndex && codeAt(i) == code)
            return i;
    // Index 1 is both the row of AtEnd and the answer for a code the list lacks, such as 38, so
    // the result alone does not tell them apart.
    return 1;
}

bool listed(DocPrintPlace code)
{
    // AtEnd is tested by itself because its true index equals the fallback; for other codes an
    // index of 1 means not found.
    return code == AtEnd || indexOf(code) != 1;
}

QString shortText(DocPrintPlace code)
{
    for (const ShortName& s : ShortNames)
        if (s.code == code)
            return LoadStrOfText(s.text);
    // A code without a short name, such as 38, gives a null string.
    return {};
}

} // namespace vorlix::DocPrintPlaces
