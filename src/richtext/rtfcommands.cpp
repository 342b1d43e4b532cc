/*
 * Maps RTF control words to the commands the reader acts on, and RTF's character set numbers, code
 * pages and font name suffixes to one another. The word table is built once, on the first lookup,
 * and only read after that. The code page functions keep no state: two of them turn a charset or a
 * face name into a code page, with 0 for no answer, and the third turns a code page into a decoder
 * name.
 */
#include "rtfcommands.h"

#include <QByteArray>
#include <QString>
#include <QTextListFormat>

#include <string_view>
#include <unordered_map>

namespace vorlix
{

namespace
{

    using Table = std::unordered_map<std::string_view, RtfCommand>;

    // Words with the same effect share a command, and the second member tells variants apart; it
    // is 0 where none is given. Those values are indexes or enum values elsewhere: 0 to 3 for
    // alignment and tab kind match the arrays in the builder, 1 to 6 for leaders match
    // Rtf::TabLeader, so renumbering one side means changing the other. The nested cell and row
    // words map to cPar, which makes an inner table's cells plain paragraph ends. The keys are
    // views of string literals, which live as long as the program, so the table needs no copies of
    // them.
    Table makeTable()
    {
        // clang-format off
    Table t = {
        { "ansi", { cAnsi } }, { "mac", { cMac } }, { "pc", { cPc } }, { "pca", { cPca } },
        { "ansicpg", { cAnsiCpg } }, { "deff", { cDeff } }, { "fonttbl", { cFontTbl } },
        { "colortbl", { cColorTbl } }, { "listtable", { cListTable } }, { "list", { cList } },
        { "listlevel", { cListLevel } }, { "leveltext", { cLevelText } }, { "levelnfc", { cLevelNfc } },
        { "levelnfcn", { cLevelNfc } }, { "listid", { cListId } }, { "listoverridetable", { cOverrideTable } },
        { "listoverride", { cOverride } }, { "ls", { cLs } }, { "ilvl", { cIlvl } }, { "pn", { cPn } },
        { "pnlvlblt", { cPnBullet } }, { "pnlvlbody", { cPnBody } }, { "pnlvl", { cPnLevel } },
        { "pndec", { cPnStyle, QTextListFormat::ListDecimal } },
        { "pnucltr", { cPnStyle, QTextListFormat::ListUpperAlpha } },
        { "pnlcltr", { cPnStyle, QTextListFormat::ListLowerAlpha } },
        { "pnucrm", { cPnStyle, QTextListFormat::ListUpperRoman } },
        { "pnlcrm", { cPnStyle, QTextListFormat::ListLowerRoman } },
        { "f", { cF } }, { "fcharset", { cFCharset } }, { "red", { cRed } }, { "green", { cGreen } },
        { "blue", { cBlue } },

        { "plain", { cPlain } }, { "fs", { cFs } }, { "b", { cB } }, { "i", { cI } }, { "ul", { cUl } },
        { "ulnone", { cUlNone } }, { "strike", { cStrike } }, { "striked", { cStrike } }, { "v", { cV } },
        { "sub", { cSub } }, { "super", { cSuper } }, { "nosupersub", { cNoSupSub } }, { "up", { cUp } },
        { "dn", { cDn } }, { "cf", { cCf } }, { "cb", { cBg } }, { "highlight", { cBg } }, { "chcbpat", { cBg } },

        { "pard", { cPard } }, { "ql", { cAlign, 0 } }, { "qc", { cAlign, 1 } }, { "qr", { cAlign, 2 } },
        { "qj", { cAlign, 3 } }, { "qd", { cAlign, 3 } }, { "li", { cLi } }, { "lin", { cLi } },
        { "ri", { cRi } }, { "rin", { cRi } }, { "fi", { cFi } }, { "sb", { cSb } }, { "sa", { cSa } },
        { "sl", { cSl } }, { "slmult", { cSlMult } }, { "tqr", { cTabKind, 1 } }, { "tqc", { cTabKind, 2 } },
        { "tqdec", { cTabKind, 3 } }, { "tldot", { cLeader, 1 } }, { "tlmdot", { cLeader, 2 } },
        { "tlhyph", { cLeader, 3 } }, { "tlul", { cLeader, 4 } }, { "tlth", { cLeader, 5 } },
        { "tleq", { cLeader, 6 } }, { "tx", { cTx } }, { "tb", { cTb } }, { "pagebb", { cPageBb } },
        { "intbl", { cInTbl } },

        { "trowd", { cTrowd } }, { "cellx", { cCellx } }, { "trleft", { cTrLeft } }, { "trgaph", { cTrGaph } },
        { "cell", { cCell } }, { "nestcell", { cPar } }, { "row", { cRow } }, { "nestrow", { cPar } },
        { "clbrdrt", { cCellBorder } }, { "clbrdrl", { cCellBorder } }, { "clbrdrb", { cCellBorder } },
        { "clbrdrr", { cCellBorder } }, { "trbrdrt", { cRowBorder } }, { "trbrdrl", { cRowBorder } },
        { "trbrdrb", { cRowBorder } }, { "trbrdrr", { cRowBorder } }, { "trbrdrh", { cRowBorder } },
        { "trbrdrv", { cRowBorder } }, { "brdrnone", { cBorderNone } }, { "brdrnil", { cBorderNone } },

        { "par", { cPar } }, { "sect", { cPar } }, { "column", { cPar } }, { "page", { cPage } },
        { "line", { cLine } }, { "tab", { cTab } }, { "u", { cU } }, { "uc", { cUc } },
        { "emdash", { cChar, 0x2014 } }, { "endash", { cChar, 0x2013 } }, { "bullet", { cChar, 0x2022 } },
        { "lquote", { cChar, 0x2018 } }, { "rquote", { cChar, 0x2019 } }, { "ldblquote", { cChar, 0x201C } },
        { "rdblquote", { cChar, 0x201D } }, { "emspace", { cChar, 0x2003 } }, { "enspace", { cChar, 0x2002 } },
        { "qmspace", { cChar, 0x2005 } }, { "zwj", { cChar, 0x200D } }, { "zwnj", { cChar, 0x200C } },
        { "zwbo", { cChar, 0x200B } }, { "zwnbo", { cChar, 0xFEFF } }, { "ltrmark", { cChar, 0x200E } },
        { "rtlmark", { cChar, 0x200F } },
    };
    // Every line style leads to the same command with no value, so the table does not tell a
    // dotted border from a double one. The words for no border have their own command above.
    for (const char* w : { "brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash", "brdrhair", "brdrdashsm",
                           "brdrdashd", "brdrdashdd", "brdrtriple", "brdrwavy", "brdrinset", "brdroutset",
                           "brdremboss", "brdrengrave" }) {
        // emplace leaves an existing key alone, here and in the loop below: if a word is listed
        // twice, the earlier entry wins and the later one has no effect.
        t.emplace(w, RtfCommand { cBorderStyle });
    }
    // Groups whose text is no part of the body.
    for (const char* w : { "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
                           "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "fldinst",
                           "pntext", "listtext", "pntxta", "pntxtb", "xe", "tc", "txe", "rxe", "nonshppict",
                           "shp", "shpinst", "shptxt", "do", "template", "revtbl", "filetbl", "fontemb",
                           "fontfile", "docvar", "background", "comment", "ftnsep", "ftnsepc", "ftncn",
                           "aftnsep", "aftnsepc", "aftncn", "atnauthor", "atndate", "atnicn", "atnid", "atnref",
                           "atntime", "atrfend", "atrfstart", "author", "operator", "title", "subject",
                           "keywords", "doccomm", "company", "buptim", "creatim", "printim", "revtim",
                           "bkmkstart", "bkmkend", "listname", "levelnumbers", "panose", "falt", "generator",
                           "objdata", "objclass", "result", "datafield", "formfield", "pgdsctbl", "userprops",
                           "protusertbl", "xmlnstbl", "rsidtbl", "themedata", "colorschememapping",
                           "datastore", "latentstyles", "mmathPr" }) {
        // pntext and listtext carry a list item's number or bullet as ready-made text. The builder
        // creates real Qt lists, which draw their own markers, so keeping that text would show the
        // marker twice.
        t.emplace(w, RtfCommand { cSkipDest });
    }
        // clang-format on
        return t;
    }

} // namespace

const RtfCommand* rtfCommand(QByteArrayView word)
{
    // A local static is initialised once, even when several threads call at the same time. As the
    // table is not changed afterwards, the returned pointer stays valid for the rest of the
    // program and the caller must not delete it.
    static const Table table = makeTable();
    // The view only borrows the caller's bytes for the search. Matching is case-sensitive, as RTF
    // control words are, and an empty word finds nothing.
    const auto it = table.find(std::string_view(word.data(), size_t(word.size())));
    return it == table.end() ? nullptr : &it->second;
}

QByteArray codecNameOfCodepage(int codepage)
{
    // clang-format off
    switch (codepage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    // Covers the Windows pages, whose names follow one pattern: 1250 gives "windows-1250". The
    // number is not checked, so the 0 that the functions below return for no answer has to be
    // handled before calling this.
    default: return "windows-" + QByteArray::number(codepage);
    }
    // clang-format on
}

int codepageOfCharset(int charset)
{
    // Pairs of an RTF charset number and its code page, for example 238 for Central European,
    // which gives 1250. A charset that is not listed, such as 1 (default) or 2 (symbol), falls
    // through to 0.
    static const struct {
        int charset, codepage;
    } map[] = { { 0, 1252 }, { 77, 10000 }, { 128, 932 }, { 129, 949 }, { 134, 936 }, { 136, 950 },
        { 161, 1253 }, { 162, 1254 }, { 163, 1258 }, { 177, 1255 }, { 178, 1256 }, { 186, 1257 },
        { 204, 1251 }, { 222, 874 }, { 238, 1250 }, { 254, 437 }, { 255, 850 } };
    for (const auto& m : map)
        if (m.charset == charset)
            return m.codepage;
    return 0;
}

int codepageOfFaceSuffix(const QString& face)
{
    // Windows 3.x named the code-page variants of a face with a suffix.
    static const struct {
        const char* suffix;
        int codepage;
    } suffixes[]
        = { { " CE", 1250 }, { " Cyr", 1251 }, { " Greek", 1253 }, { " Tur", 1254 }, { " Baltic", 1257 } };
    // The suffix must end the name, with its leading space and exact case: "Arial CE" gives 1250,
    // while "ArialCE" and "Arial ce" give 0. The suffix itself stays in the name, as only the
    // number is returned.
    for (const auto& s : suffixes)
        if (face.endsWith(QLatin1String(s.suffix)))
            return s.codepage;
    return 0;
}

} // namespace vorlix
