/*
 * Builds a small, complete RTF document that explains the symbols of a measurement table chosen by
 * name. The legends sit in a constant table together with the symbols to subscript.
 * DefaultTableFoot looks the name up, body() loads the text in the current language and splits
 * symbols from prose, and rtfText() escapes both. The font numbers rtfText() writes must agree
 * with the font table DefaultTableFoot puts in front, so the two change together. Nothing is
 * cached here: each call loads the text and builds the document anew.
 */
#include "shell/defaultfoots.h"

#include "shell/messages.h"

#include <QChar>

#include <iterator>
#include <utility>

namespace vorlix
{

namespace
{

    struct Subscript {
        const char* base;
        const char* index;
    };

    struct FootItem {
        // The key findItem() compares exactly, case included. Keep it ASCII, since it is read as
        // Latin-1.
        const char* name;
        const char* text;
        // Only a view of an array the compiler makes for the braces. That array lives as long as
        // Items because the items are brace-initialised in place at namespace scope; an item built
        // inside a function and returned by value would be left with a dangling list.
        std::initializer_list<Subscript> subscripts;
    };

    // Each text begins with its bold heading word "Oznaczenia"; the index of
    // every listed symbol prints as a subscript wherever the symbol stands
    // as a word of its own.
    // untranslated from here: shown through the catalogue by body(); symbols stay as printed
    const FootItem Items[] = {
    { "INSP", "Oznaczenia: lp - liczba porządkowa",
        {} },
    { "SSW", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, In - prąd znamionowy zabezpieczenia, Ia - prąd zapewniający samoczynne wyłączenie, ta - maksymalny czas wyłączenia urządzenia zabezpieczającego, ZSZ - zmierzona impedancja pętli zwarcia, ZS - dopuszczalna impedancja pętli zwarcia, dla układu TT: RA - dopuszczalna wartość rezystancji uziemienia badanego urządzenia, RE - obliczona wartość rezystancji uziemienia uwzględniająca stan gruntu.",
        { { "I", "n" }, { "I", "a" }, { "t", "a" }, { "Z", "SZ" }, { "Z", "S" }, { "R", "A" }, { "R", "E" } } },
    { "RCD", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, In - prąd znamionowy, IΔN - znamionowy prąd różnicowy, IΔ - prąd zadziałania, tΔ - czas zadziałania, Ud - napięcie dotykowe.",
        { { "I", "n" }, { "I", "ΔN" }, { "I", "Δ" }, { "t", "Δ" }, { "U", "d" } } },
    { "KABLE", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, L - długość, S - przekrój, Rz - rezystancja zmierzona, R1km - rezystancja przeliczona na 1 km oraz z uwzględnieniem temperatury, Rw - rezystancja wymagana.",
        { { "R", "z" }, { "R", "1km" } } },
    { "RIURZ", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rw - rezystancja wymagana.",
        {} },
    { "RITNS", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, RL1-L2 - rezystancja zmierzona pomiędzy obwodami L1 i L2,  RL2-L3 - rezystancja zmierzona pomiędzy obwodami L2 i L3,  RL3-L1 - rezystancja zmierzona pomiędzy obwodami L3 i L1, RL1-PE - rezystancja zmierzona pomiędzy obwodami L1 i PE, RL2-PE - rezystancja zmierzona pomiędzy obwodami L2 i PE, RL3-PE - rezystancja zmierzona pomiędzy obwodami L3 i PE, RL1-N - rezystancja zmierzona pomiędzy obwodami L1 i N, RL2-N - rezystancja zmierzona pomiędzy obwodami L2 i N, RL3-N - rezystancja zmierzona pomiędzy obwodami L3 i N, RN-PE - rezystancja zmierzona pomiędzy obwodami N i PE, Rw - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli każda zmierzona wartość jest większa lub równa warości wymaganej Rw.",
        { { "R", "L1-L2" }, { "R", "L2-L3" }, { "R", "L3-L1" }, { "R", "L1-PE" }, { "R", "L2-PE" }, { "R", "L3-PE" }, { "R", "L1-N" }, { "R", "L2-N" }, { "R", "L3-N" }, { "R", "N-PE" }, { "R", "w" } } },
    { "RITNC", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, RL1-L2 - rezystancja zmierzona pomiędzy obwodami L1 i L2,  RL2-L3 - rezystancja zmierzona pomiędzy obwodami L2 i L3,  RL3-L1 - rezystancja zmierzona pomiędzy obwodami L3 i L1, RL1-PEN - rezystancja zmierzona pomiędzy obwodami L1 i PEN, RL2-PEN - rezystancja zmierzona pomiędzy obwodami L2 i PEN, RL3-PEN - rezystancja zmierzona pomiędzy obwodami L3 i PEN, Rw - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli każda zmierzona wartość jest większa lub równa warości wymaganej Rw.",
        { { "R", "L1-L2" }, { "R", "L2-L3" }, { "R", "L3-L1" }, { "R", "L1-PEN" }, { "R", "L2-PEN" }, { "R", "L3-PEN" }, { "R", "w" } } },
    { "ODGR", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, RUZ - zmierzona rezystancja uziemienia, KR - współczynnik sezonowych zmian rezystywności gruntu, RU - rezystancja uziemienia przeliczona z uwzględnieniem współczynnika KR, Rw - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli zmierzona wartość z uwzględnieniem współczynnika jest mniejsza lub równa watrości wymaganej Rw.",
        { { "R", "UZ" }, { "K", "R" }, { "R", "U" }, { "R", "w" } } },
    { "UZIOM", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, RUZ - zmierzona rezystancja uziemienia, Rw - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości wymaganej Rw.",
        { { "R", "UZ" }, { "R", "w" } } },
    { "OSW", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, EZ - zmierzona wartość natężenia oświetlenia, EW - wymagana wartość natężenia oświetlenia, Eśr - średnia wartość natężenia oświetlenia.",
        { { "E", "Z" }, { "E", "W" }, { "E", "śr" } } },
    { "ENARZ", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, RZ - zmierzona wartość rezystancji izolacji , RW - wymagana wartość rezystancji izolacji.",
        { { "R", "Z" }, { "R", "W" } } },
    { "SPAW", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, RZ - zmierzona wartość rezystancji izolacji , RW - wymagana wartość rezystancji izolacji.",
        { { "R", "Z" }, { "R", "W" } } },
    { "POCHR", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rz - rezystancja zmierzona, U - napięcie dotykowe dopuszczalne lub napięcie dotykowe spodziewane, Rdop - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości wymaganej Rd.",
        { { "R", "z" }, { "R", "dop" }, { "R", "d" } } },
    { "ODBRCD", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, IΔ - prąd zadziałania, TΔ - czas zadziałania, Ud - napięcie dotykowe, REz - zmierzona wartość rezystancji, REdop - dopuszczalna wartość rezystancji",
        { { "I", "Δ" }, { "T", "Δ" }, { "U", "d" }, { "R", "Ez" }, { "R", "Edop" } } },
    { "LAN", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, L - długość, Z - Impedancja, R - rezystancja, C - Pojemność",
        {} },
    { "RWEZY", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rz - rezystancja zmierzona, Rdop - rezystancja dopuszczalna, Ocena pomiaru jest pozytywna jeżeli każda zmierzona wartość jest mniejsza lub równa warości wymaganej Rdop.",
        { { "R", "z" }, { "R", "dop" } } },
    { "STYCZ", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Un - napięcie znamionowe, In - prąd znamionowy, Rc - rezystancja cewki stycznika, Rstyk L1 - rezystancji zwartych styków fazy L1, Rstyk L2 - rezystancji zwartych styków fazy L2, Rstyk L3 - rezystancji zwartych styków fazy L3, Rsk L1 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L1, Rsk L2 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L2,  Rsk L3 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L3, Rss L1-L2 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L1-L2, Rss L2-L3 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L2-L3, Rss L3-L1 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L3-L1",
        { { "R", "styk L1" }, { "R", "styk L2" }, { "R", "styk L3" }, { "R", "sk L1" }, { "R", "sk L2" }, { "R", "sk L3" }, { "R", "ss L1-L2" }, { "R", "ss L2-L3" }, { "R", "ss L3-L1" } } },
    { "WYL", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Un - napięcie znamionowe, In - prąd znamionowy, Rstyk L1 - rezystancji zwartych styków fazy L1, Rstyk L2 - rezystancji zwartych styków fazy L2, Rstyk L3 - rezystancji zwartych styków fazy L3, Rsk L1 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L1, Rsk L2 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L2,  Rsk L3 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L3, Rss L1-L2 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L1-L2, Rss L2-L3 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L2-L3, Rss L3-L1 - rezystancji izolacji pomiędzy rozwartymi stykami fazy L3-L1",
        { { "R", "styk L1" }, { "R", "styk L2" }, { "R", "styk L3" }, { "R", "sk L1" }, { "R", "sk L2" }, { "R", "sk L3" }, { "R", "ss L1-L2" }, { "R", "ss L2-L3" }, { "R", "ss L3-L1" } } },
    { "RIZWARTE", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rz - rezystancja zmierzona, Rw - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli każda zmierzona wartość jest większa lub równa warości wymaganej Rw.",
        { { "R", "w" } } },
    { "RIPODLOG", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rz - rezystancja zmierzona, T - temperatura podczas pomiarów, w - wilgotność podczas pomiarów, Rwmin - minimalna wymagana wartość rezystancji,Rwmax - maksymalna wymagana wartość rezystancji, Ocena pomiaru jest pozytywna jeżeli zmierzona wartość jest większa lub równa minimalnej warości wymaganej Rwmin oraz jest mniejsza lub równa maksymalnej warości wymaganej Rwmax.",
        { { "R", "wmin" }, { "R", "wmax" } } },

    };
    // untranslated to here

    const FootItem* findItem(const QString& name)
    {
        // The loop runs to the end, so a name entered twice would yield its last entry. With no
        // match the pointer stays null, which DefaultTableFoot() tests; otherwise it points into
        // the static table and needs no freeing.
        const FootItem* found = nullptr;
        for (const FootItem& item : Items)
            if (name == QLatin1String(item.name))
                found = &item;
        return found;
    }

    // Letters and digits of any script count, so Δ and ś belong to a word, while spaces, commas
    // and hyphens end one. A symbol may still hold a hyphen or space inside, as RL1-L2 does,
    // because body() tests only the characters on either side of it.
    bool wordChar(QChar c)
    {
        return c.isLetterOrNumber();
    }

    // Plain characters as RTF: ASCII as it is, Δ through the Symbol face as
    // the letter D, other letters as Unicode escapes.
    QByteArray rtfText(const QString& text)
    {
        // Gathers pure ASCII, so the letters do not depend on the code page the document declares.
        QByteArray out;
        for (QChar c : text) {
            const ushort u = c.unicode();
            // Has to come before the general escape, which would take Δ as well. The braces
            // confine the font switch to this one letter.
            if (u == 0x0394)
                out += "{\\f1 D}";
            else if (u == '\\' || u == '{' || u == '}')
                out += QByteArray(1, '\\') + char(u);
            else if (u < 128)
                out += char(u);
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
        return out;
    }

    // Scans the legend from left to right. Characters outside symbols gather in plain; a symbol
    // first flushes plain and then writes itself, so out keeps the order of the text. In the SSW
    // legend "In - prąd" becomes I{\sub n} followed by the escaped rest.
    QByteArray body(const FootItem& item)
    {
        // The legend in the language in force; its symbols are the same in every language.
        const QString text = LoadStrOfText(item.text);
        // Decoded before the scan so that sizes count UTF-16 units, as positions in text do: IΔN
        // is 3 units but 4 bytes in UTF-8. The vector must not change during the scan, because
        // match points into it.
        std::vector<std::pair<QString, QString>> symbols;
        for (const Subscript& s : item.subscripts)
            symbols.emplace_back(QString::fromUtf8(s.base), QString::fromUtf8(s.index));
        const QString heading = LoadStrOfText("Oznaczenia");
        QByteArray out = "{\\b " + rtfText(heading) + "}";
        QString plain;
        // Starts past the heading, which is already written in bold. Just its length is used, so
        // in every language the legend has to begin with exactly the heading's translation, or the
        // cut falls in the wrong place.
        for (int i = int(heading.size()); i < text.size();) {
            // The longest symbol that stands here as a whole word.
            const std::pair<QString, QString>* match = nullptr;
            // Without this test the letters of a symbol at the end of a longer word would be
            // subscripted too. i is 0 here only when the heading is empty, and then there is no
            // character to look back at.
            if (i == 0 || !wordChar(text.at(i - 1))) {
                for (const auto& symbol : symbols) {
                    const QString word = symbol.first + symbol.second;
                    // One past the symbol's last character. Near the end of the text mid() returns
                    // fewer characters and the comparison fails, so at(end) below is read only
                    // inside the text.
                    const int end = i + int(word.size());
                    // At IΔN the listed IΔ is refused because the N after it is a letter, and IΔN
                    // matches. Length decides where a shorter symbol ends before a hyphen or space
                    // inside a longer one; at equal length the symbol listed first stays.
                    if (text.mid(i, word.size()) == word && (end >= text.size() || !wordChar(text.at(end)))
                        && (!match || word.size() > match->first.size() + match->second.size()))
                        match = &symbol;
                }
            }
            if (!match) {
                // Moves on by a single character, so that the next position is tested for a symbol
                // as well.
                plain += text.at(i++);
                continue;
            }
            out += rtfText(plain);
            plain.clear();
            // The index may itself hold Δ: IΔN becomes I{\sub {\f1 D}N}, where the inner group
            // changes the font and keeps the subscript.
            out += rtfText(match->first) + "{\\sub " + rtfText(match->second) + "}";
            i += int(match->first.size() + match->second.size());
        }
        // Adds what follows the last symbol, which is everything after the heading for an item
        // without subscripts.
        return out + rtfText(plain);
    }

} // namespace

QByteArray DefaultTableFoot(const QString& name)
{
    const FootItem* item = findItem(name);
    // An unknown name gives an empty array, not an RTF document without text, so callers can test
    // for it with isEmpty().
    if (!item)
        return {};
    // f0 sets the prose and f1 is the face rtfText() switches to for Δ. The fs value counts half
    // points, so 14 is 7 pt. The brace after the last line break closes the group opened before
    // rtf1.
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Tahoma;}"
           "{\\f1\\ftech\\fcharset2 Symbol;}}\r\n\\pard\\lang1045\\f0\\fs14 "
        + body(*item) + "\\par\r\n}\r\n";
}

// Lists the names in the table's order. Each of them is found again by DefaultTableFoot(), since
// both read Items.
QStringList DefaultTableFootNames()
{
    QStringList names;
    for (const FootItem& item : Items)
        names << QLatin1String(item.name);
    return names;
}

} // namespace vorlix
