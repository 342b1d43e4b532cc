/*
 * Builds the two tables behind the editor's insert menus and changes the case of text one
 * character at a time. The tables are made on the first call and handed out by reference, so a
 * caller reads the same list each time. Placeholder texts come from two small helpers, one for
 * fields of the report dataset and one for names that stand alone. The case functions share a pair
 * of letter strings in which equal positions belong together.
 */
#include "docfields.h"

namespace vorlix::DocFields
{

namespace
{

    // A field of the report dataset "Protokół": [Protokół."name"].
    QString protField(const char* name)
    {
        // The names hold Polish letters, as in "Data_Pomiarów", so the bytes must be read as
        // UTF-8; read as Latin-1, the ó would become two characters and the field would no longer
        // match.
        return QStringLiteral("[Protokół.\"%1\"]")
            .arg(QString::fromUtf8(name)); // untranslated: the dataset's name
    }

    // A name outside the dataset stands in the brackets without qualifier or quotes:
    // "WykonawcaPomiarów_1" gives [WykonawcaPomiarów_1].
    QString variable(const char* name)
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(name));
    }

    // untranslated from here: the letters themselves
    const QString SmallLetters = QStringLiteral("ąćęłńóśźż");
    // Position pairs the letters: ł and Ł are both at 3, ż and Ż both at 8. A letter added to one
    // string needs its partner at the same place in the other, or the letters after it convert
    // wrongly.
    const QString CapitalLetters = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    // untranslated to here

} // namespace

// untranslated from here: captions are translated by the menu; fields are the printout's names
const QList<DocField>& placeholders()
{
    // An entry without a fourth value gets no separator after it. The temperature's " oC" stands
    // outside the brackets, so it is plain text that stays behind the replaced value.
    static const QList<DocField> list {
        { "InsertProtNumber", QStringLiteral("&Numer protokołu"), protField("Numer"), true },
        { "InsertProtDate", QStringLiteral("&Data wydruku"), protField("Data_Wydruku") },
        { "InsertMeasDate", QStringLiteral("D&ata pomiarów"), protField("Data_Pomiarów") },
        { "InsertNextProtDate", QStringLiteral("Da&ta następnych pomiarów"),
            variable("DatyNastępnychPomiarów"), true },
        { "InsertCustName", QStringLiteral("&Zleceniodawca - Nazwa"), protField("Zleceniodawca_Nazwa") },
        { "InsertCustAddress", QStringLiteral("Z&leceniodawca - Adres"), protField("Zleceniodawca_Adres") },
        { "InsertObjectName", QStringLiteral("&Obiekt - Nazwa"), protField("Obiekt_Nazwa") },
        { "InsertObjectAddress", QStringLiteral("O&biekt - Adres"), protField("Obiekt_Adres") },
        { "InsertObjectVoltage", QStringLiteral("Ob&iekt - Napięcie"), protField("Obiekt_Napięcie"), true },
        { "InsertProtKind", QStringLiteral("Opis t&ypów pomiarów"), variable("OpisTypówPomiarów") },
        { "InsertProtType", QStringLiteral("&Rodzaj pomiarów"), protField("Typ_Pomiarów") },
        { "InsertNet", QStringLiteral("&Układ sieci"), protField("Układ_Sieci") },
        // U0 with the digit zero: the dataset's field is named so.
        { "InserProtUo", QStringLiteral("Na&pięcie Uo"), protField("Napięcie_U0") },
        { "InsertProtUl", QStringLiteral("Napię&cie Ul"), protField("Napięcie_UL"), true },
        { "InsertWeather", QStringLiteral("Po&goda - opis"), protField("Pogoda_Opis") },
        { "InsertTemerature", QStringLiteral("Pogoda - t&emperatura"),
            protField("Pogoda_Temperatura") + " oC", true },
        { "ActionDecision", QStringLiteral("W&staw orzeczenie"), protField("Orzeczenie"), true },
        { "InsertUsersName", QStringLiteral("&Wykonawcy pomiarów"), variable("WykonawcyPomiarów") },
        { "InsertUsersName1", QStringLiteral("Wy&konawca pomiarów nr 1"), variable("WykonawcaPomiarów_1") },
        { "InsertUsersName2", QStringLiteral("Wykonawca po&miarów nr 2"), variable("WykonawcaPomiarów_2") },
        { "InsertUsersName3", QStringLiteral("Wykonawca pomiarów nr &3"), variable("WykonawcaPomiarów_3"),
            true },
    };
    return list;
}
// untranslated to here

const QList<DocFoot>& feet()
{
    // Action, caption and symbol are each written out because none can be derived from another:
    // InsertTOOLSFooter carries ENARZ, and the caption "Tabela OGL" goes with INSP. The symbols
    // also differ in places from the short names of the print places, such as RITNS here and
    // RI-TNS there.
    static const QList<DocFoot> list {
        { "InsertINSPFooter", QStringLiteral("Tabela OGL"), QStringLiteral("INSP") },
        { "InsertSSWFooter", QStringLiteral("Tabela SWZ"), QStringLiteral("SSW") },
        { "InsertRCDFooter", QStringLiteral("Tabela RCD"), QStringLiteral("RCD") },
        { "InsertKABLEFooter", QStringLiteral("Tabela KABLE"), QStringLiteral("KABLE") },
        { "InsertRIURZFooter", QStringLiteral("Tabela RIURZ"), QStringLiteral("RIURZ") },
        { "InsertRITNSFooter", QStringLiteral("Tabela RI-TNS"), QStringLiteral("RITNS") },
        { "InsertRITNCFooter", QStringLiteral("Tabela RI-TNC"), QStringLiteral("RITNC") },
        { "InsertODGRFooter", QStringLiteral("Tabela ODGR"), QStringLiteral("ODGR") },
        { "InsertUZIOMFooter", QStringLiteral("Tabela UZIOM"), QStringLiteral("UZIOM") },
        { "InsertOSWFooter", QStringLiteral("Tabela OSW"), QStringLiteral("OSW") },
        { "InsertTOOLSFooter", QStringLiteral("Tabela ENARZ"), QStringLiteral("ENARZ") },
        { "InsertSPAWFooter", QStringLiteral("Tabela SPAW"), QStringLiteral("SPAW") },
        { "InsertPOCHRFooter", QStringLiteral("Tabela POCHR"), QStringLiteral("POCHR") },
        { "InsertODGRCDFooter", QStringLiteral("Tabela ODBRCD"), QStringLiteral("ODBRCD") },
        { "InsertLANFooter", QStringLiteral("Tabela LAN"), QStringLiteral("LAN") },
        { "InsertRWEZYFooter", QStringLiteral("Tabela RWEZY"), QStringLiteral("RWEZY") },
        { "InsertSTYCZFooter", QStringLiteral("Tabela STYCZ"), QStringLiteral("STYCZ") },
    };
    return list;
}

// Each character is replaced by exactly one, so length and positions stay as they were;
// QString::toUpper would make two letters of ß. For example "łąka 5" becomes "ŁĄKA 5", with ł
// found at 3 and Ł taken from there.
QString toUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (const qsizetype i = SmallLetters.indexOf(c); i >= 0)
            c = CapitalLetters.at(i);
    }
    return out;
}

// The mirror of toUpper, with the two letter strings swapped: Ó is found at 5 among the capitals
// and ó is read at 5.
QString toLower(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
        else if (const qsizetype i = CapitalLetters.indexOf(c); i >= 0)
            c = SmallLetters.at(i);
    }
    return out;
}

} // namespace vorlix::DocFields
