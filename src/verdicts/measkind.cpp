/*
 * Holds the built-in table of measurement kinds and answers lookups on it by kind: symbol, default
 * Polish title, and the translated form of a title or description. The lookups for symbol, title
 * and description go through one bounds-checked function that turns a kind into a table row, and
 * each decides for itself what an unknown kind yields. The table is constant, so calls need no
 * particular order and share no changing state. Texts stay Polish until one of the two language
 * functions is applied, which lets stored text be compared with the table before it is translated.
 */
#include "verdicts/measkind.h"

#include "shell/messages.h"

#include <QCoreApplication>

namespace vorlix::MeasKinds
{

namespace
{

    // untranslated from here: the default p_kind rows as stored; shown through titleInLanguage and
    // descriptionInLanguage
    const KindInfo Kinds[] = {
        { 1, "UNI", "Zuzozad elektryczne", 0, nullptr },
        { 2, "RI-TNC", "Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNC", 30,
            "Wyniki z pomiarów rezystancji izolacji instalacji TNC" },
        { 3, "RI-TNS", "Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNS", 40,
            "Wyniki z pomiarów rezystancji izolacji instalacji TNS" },
        { 4, "SWZ", "Badanie skuteczności ochrony przeciwporażeniowej przez samoczynne wyłączenie zasilania",
            70, "Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania" },
        { 5, "RCD", "Badanie wyłączników różnicowoprądowych", 80,
            "Wyniki z badania wyłączników różnicowoprądowych" },
        { 6, "ODGR", "Badanie urządzeń piorunochronnych i uziomów", 110,
            "Wyniki z pomiarów obwodów piorunochronnych i uziomów" },
        { 7, "KABLE", "Badanie linii kablowych", 100, "Wyniki pomiarów z badania kabli" },
        { 8, "OSW", "Badanie natężenia oświetlenia", 140, "Wyniki z pomiarów natężenia oświetlenia" },
        { 9, "ENARZ", "Badanie narzędzi ręcznych o napędzie elektrycznym", 150,
            "Wyniki z pomiarów elektronarzędzi" },
        { 10, "SPAW", "Badanie spawarek elektrycznych", 160, "Wyniki z badań spawarek" },
        { 11, "POCHR", "Sprawdzenie ciągłości przewodów ochronnych w tym połączeń wyrównawczych", 130,
            "Wyniki sprawdzenia ciągłości przewodów ochronnych oraz połączeń wyrównawczych" },
        { 12, "ODBRCD", "Badanie urządzeń chronionych wyłącznikami różnicowoprądowymi", 90,
            "Wyniki badania odbiorników chronionych wyłącznikami róznicowoprądowymi" },
        { 13, "LAN", "Badanie instalacji strukturalnych LAN", 170, "Wyniki z pomiarów sieci LAN" },
        { 14, "UZIOM", "Badanie rezystancji uziemienia", 120, "Wyniki z pomiarów uziomów" },
        { 15, "OGL", "Oględziny instalacji elektrycznej", 10, "Oględziny instalacji elektrycznej" },
        { 16, "RIURZ", "Badanie stanu rezystancji izolacji urządzeń elektroenergetycznych", 20,
            "Wyniki z pomiarów rezystancji izolacji urządzeń elektroenergetycznych" },
        { 17, "RWEZY", "Badanie rezystancji węży nalewczych", 180,
            "Wyniki z pomiarów rezystancji węży nalewczych" },
        { 18, "STYCZ", "Badanie styczników i przekaźników", 190,
            "Wyniki z badania styczników i przekaźników" },
        { 19, "WYL", "Badanie wyłączników", 200, "Wyniki z badania wyłączników" },
        { 20, "RI-ZWAR", "Badanie stanu rezystancji izolacji, przewody czynne zwarte", 50,
            "Wyniki z pomiarów rezystancji izolacji" },
        { 21, "RI-PODL", "Badanie rezystancji izolacji podłóg i ścian", 60,
            "Wyniki z pomiarów rezystancji podłóg i ścian" },
        { 22, "PAT", "Badanie urządzeń przenośnych", 210, "Wyniki z pomiarów urządzeń elektrycznych" },
        { 23, "PPE", "Badanie sprzętu ochronnego", 220, "Badanie sprzętu ochronnego" },
        { 24, "OSWT", "Badanie czasu działania lamp oświetlenia awaryjnego", 230,
            "Badanie czasu działania oświetlenia awaryjnego" },
        { 25, "OSWL", "Badanie luminancji dróg", 240, "Badanie luminancji dróg" },
        { 26, "TRRI", "Badanie rezystancji izolacji transformatora", 250,
            "Badanie rezystancji izolacji transformatora" },
        { 27, "TRRU", "Badanie rezystancji uzwojeń transformatora", 260,
            "Badanie rezystancji uzwojeń transformatora" },
        { 28, "RO", "Badanie rezystywności gruntu", 125, "Badanie rezystywności gruntu" },
        { 29, "UKROK", "Badanie napięcia rażenia krokowego", 270, "Badanie napięcia rażenia krokowego" },
        { 30, "UDOT", "Badanie napięcia rażenia dotykowego", 280, "Badanie napięcia rażenia dotykowego" },
        { 31, "SWZL", "Badanie impedancji linii", 75, "Badanie impedancji linii" },
        { 32, "RLO", "Badanie ciągłości przewodów", 135, "Badanie ciągłości przewodów" },
        { 33, "PNK", "Próba napięciowa kabla", 105, "Próba napięciowa kabla" },
        { 34, "SPR", "Sprawdzenie instalacji elektrycznej", 15, "Sprawdzenie instalacji elektrycznej" },
        { 35, "PV", "Badanie instalacji fotowoltaicznej", 185, "Badanie instalacji fotowoltaicznej" },
        { 36, "TRRIS", "Badanie rezystancji izolacji transformatora suchego", 255,
            "Badanie rezystancji izolacji transformatora" },
        { 37, "AKU", "Badanie akumulatorów", 290, "Badanie akumulatorów" },
        { 38, "TEXT", "Dokument opisowy", 900, "Dokument tekstowy" },
        { 39, "BKR", "Badanie baterii kondensatorów", 300, "Badanie baterii kondensatorów" },
    };
    // untranslated to here

} // namespace

// The returned pointer refers to the static table, so it stays valid for the whole run and the
// caller must not free it. Callers have to check for null, the answer for a kind out of range.
const KindInfo* info(MeasKind kind)
{
    if (kind < General || kind > Last)
        return nullptr;
    // The row is found by position, and the number stored in it is not compared. Rows must
    // therefore stay in kind order without gaps, with General as the first and Last as the final
    // one. With General at 1, kind 31 reads index 30, the "SWZL" row.
    return &Kinds[kind - General];
}

bool titleFromSettings(MeasKind kind)
{
    // Both ends count: 2 and 22 give true, 1 and 23 give false. The bounds are literals, so they
    // do not move when General, Last or the table changes.
    return kind >= 2 && kind <= 22;
}

// Gives the Polish text as the table holds it; a caller that displays it still has to pass it
// through titleInLanguage. A kind without a row gets a placeholder instead of an empty title.
QString defaultTitle(MeasKind kind)
{
    const KindInfo* k = info(kind);
    if (!k || !k->title)
        return QStringLiteral("Nieznany");
    return QString::fromUtf8(k->title);
}

QString titleInLanguage(const QString& title)
{
    // The title itself is the lookup key, so one without a translation, such as a title reworded
    // by hand, comes back unchanged. The temporary UTF-8 buffer lives until the call returns.
    return QCoreApplication::translate("vorlix::TableTitles", title.toUtf8().constData());
}

QString descriptionInLanguage(MeasKind kind, const QString& stored)
{
    const KindInfo* k = info(kind);
    // Only a text identical to the table's default is translated; one differing by a single
    // character, or belonging to an unknown kind, is returned as stored. Kind 1 has a null
    // description, which becomes a null QString and equals an empty stored text.
    return k && stored == QString::fromUtf8(k->description) ? LoadStrOfText(stored) : stored;
}

QString defaultSymbol(MeasKind kind)
{
    const KindInfo* k = info(kind);
    // An unknown kind gives a null string here, not a placeholder as defaultTitle does, so callers
    // can test it with isEmpty.
    return k ? QString::fromUtf8(k->symbol) : QString();
}

} // namespace vorlix::MeasKinds
