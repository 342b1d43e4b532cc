/*
 * Reads fixtures and short inline RTF strings and checks the resulting Qt document or plain text
 * against exact expectations. The fixture tests load a file through readInto, then look up runs
 * with fragmentWith or walk the blocks in order, so their expectations depend on the paragraph
 * order of the files. The table-driven tests wrap small bodies with rtfText or pass whole
 * documents to Rtf::toPlainText, one rule to a row. The last tests cover refused input, which must
 * leave the target document as it was, and the mapping of Symbol characters to Unicode.
 */
#include "docdump.h"
#include "richtext/rtf.h"
#include "richtext/rtfreader.h"
#include "richtext/symbolfont.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace vorlix;
using vorlix::test::readFixture;

namespace
{

// Uses EXPECT because ASSERT needs a function that returns void. After a failed read the caller
// carries on with the document as it is, and its own checks then fail too.
QTextDocument* readInto(QTextDocument& doc, const char* fixture)
{
    const RtfResult r = Rtf::read(readFixture(fixture), &doc);
    EXPECT_TRUE(r.ok) << fixture << ": " << r.error.toStdString();
    return &doc;
}

// The fragment holding the text, searched over the whole document.
QTextFragment fragmentWith(const QTextDocument& doc, const QString& text)
{
    // A fragment is a run of one format, so the text must match the whole run: "Uwaga" is not
    // found if it shares its format with the words after it. Table cells are included, because
    // next() walks through them as well, and the first match wins.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text)
                return it.fragment();
    // The default fragment is invalid and has a default format, so a test that must tell "not
    // found" from "plain" has to check isValid().
    return {};
}

// Empty paragraphs give empty strings, so a stray paragraph makes the comparison fail.
QStringList blockTexts(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The body runs in code page 1250 with Arial as the default face, and can switch to the Symbol
// face with \f1. The closing brace is added here, so the body must have balanced groups.
std::string rtfText(const char* body)
{
    return Rtf::toPlainText(
        QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}") + body + "}")
        .toStdString();
}

} // namespace

TEST(RtfRead, PolishLettersInCodePage1250AndFontFaces)
{
    QTextDocument doc;
    readInto(doc, "polish_cp1250.rtf");
    EXPECT_EQ(blockTexts(doc),
        QStringList({ "Zakład: ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ",
            "Numer: [Protokół.\"Numer\"], napięcie: [Protokół.\"Napięcie_U0\"]",
            "Uwaga: pomiary wykonano w temp. 20°C" }));
    // "Arial CE" is the Arial face in code page 1250.
    const QTextCharFormat first = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(first.fontFamilies().toStringList(), QStringList { "Arial" });
    EXPECT_EQ(first.fontPointSize(), 10);
    // Found only if the word is a run of its own, which means the red Tahoma format ends before
    // the colon.
    const QTextCharFormat warn = fragmentWith(doc, "Uwaga").charFormat();
    EXPECT_EQ(warn.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(warn.fontFamilies().toStringList(), QStringList { "Tahoma" });
    EXPECT_EQ(warn.fontPointSize(), 8);
}

TEST(RtfRead, UnicodeEscapesSkipTheirFallback)
{
    QTextDocument doc;
    readInto(doc, "polish_unicode.rtf");
    EXPECT_EQ(blockTexts(doc), QStringList({ "Zażółć gęślą jaźń", "ŁŚÓĆ koniec", "Euro € i omega Ω" }));
}

TEST(RtfRead, CharacterRunsAndParagraphFormats)
{
    QTextDocument doc;
    readInto(doc, "runs.rtf");
    // The two last rows check that bold ends where it is switched off, with the space belonging to
    // the plain run.
    const struct {
        const char* text;
        bool bold, italic, underline, strike;
    } runs[] = {
        { "Zwykły ", false, false, false, false },
        { "pogrubiony", true, false, false, false },
        { "kursywa", false, true, false, false },
        { "podkreślony", false, false, true, false },
        { "przekreślony", false, false, false, true },
        { "wszystko", true, true, true, false },
        { "on", true, false, false, false },
        { " off", false, false, false, false },
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.text);
        const QTextCharFormat f = fragmentWith(doc, r.text).charFormat();
        EXPECT_EQ(f.fontWeight() == QFont::Bold, r.bold);
        EXPECT_EQ(f.fontItalic(), r.italic);
        EXPECT_EQ(f.fontUnderline(), r.underline);
        EXPECT_EQ(f.fontStrikeOut(), r.strike);
    }
    // From here the paragraphs are checked in file order, so a paragraph added to the fixture in
    // between shifts all the later checks.
    QTextBlock b = doc.begin().next();
    EXPECT_EQ(b.text(), "Środek");
    EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter);
    b = b.next();
    EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignRight);
    // Margins arrive in twips and are stored in pixels at 15 twips each: 567 twips become 37.8
    // pixels, and the spacing of 8 and 16 pixels below stands for 120 and 240 twips.
    EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), 567 / 15.0);
    EXPECT_DOUBLE_EQ(b.blockFormat().rightMargin(), 283 / 15.0);
    EXPECT_DOUBLE_EQ(b.blockFormat().topMargin(), 8);
    EXPECT_DOUBLE_EQ(b.blockFormat().bottomMargin(), 16);
    b = b.next();
    EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignJustify);
    // A negative indent is a hanging one: the first line starts to the left of the rest.
    EXPECT_DOUBLE_EQ(b.blockFormat().textIndent(), -283 / 15.0);
    // The page break belongs to the paragraph after it, so this one, right before the break, must
    // stay at Auto.
    EXPECT_EQ(b.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    b = b.next();
    EXPECT_EQ(b.text(), "Nowa strona");
    EXPECT_EQ(b.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
}

TEST(RtfRead, SymbolFaceGivesGreekLettersAndUnitsKeepTheirIndex)
{
    QTextDocument doc;
    readInto(doc, "units.rtf");
    EXPECT_TRUE(doc.toPlainText().contains("IΔN - znamionowy prąd różnicowy, tΔ - czas"));
    EXPECT_TRUE(doc.toPlainText().contains("RUZ = 10 Ω, S = 2,5 mm2, I = 30 μA, ≥ 1 MΩ"));
    // "ΔN" has to be a single fragment, so the converted Greek letter and the Latin one must end
    // up with identical formats.
    const struct {
        const char* text;
        QTextCharFormat::VerticalAlignment align;
    } cases[] = { { "ΔN", QTextCharFormat::AlignSubScript }, { "UZ", QTextCharFormat::AlignSubScript },
        { "d", QTextCharFormat::AlignSubScript }, { "2", QTextCharFormat::AlignSuperScript } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QTextFragment f = fragmentWith(doc, c.text);
        ASSERT_TRUE(f.isValid());
        EXPECT_EQ(f.charFormat().verticalAlignment(), c.align);
        // Greek letters print in the paragraph's face, not in "Symbol".
        EXPECT_EQ(f.charFormat().fontFamilies().toStringList(), QStringList { "Tahoma" });
    }
    EXPECT_EQ(fragmentWith(doc, "Oznaczenia:").charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfRead, TwoColumnTable)
{
    QTextDocument doc;
    readInto(doc, "table.rtf");
    QTextTable* table = nullptr;
    // The loop does not stop at a match, so with several tables the last one at the top level
    // would be taken.
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
            table = t;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 2);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // RTF gives the right edge of each cell, so a width is the difference between edges. In a row
    // starting at 0, edges at 3000 and 7500 twips give 3000 / 15 = 200 and 4500 / 15 = 300 pixels.
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 200);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 300);
    EXPECT_GT(table->format().border(), 0);
    // Selects the cell from its first to its last position. Qt marks paragraph ends in selected
    // text with U+2029, replaced here by a bar so that a cell with two paragraphs is easy to
    // compare.
    auto cellText = [&](int r, int c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cur = cell.firstCursorPosition();
        cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cur.selectedText().replace(QChar::ParagraphSeparator, u'|');
    };
    EXPECT_EQ(cellText(0, 0), "Symbol");
    EXPECT_EQ(cellText(0, 1), "Opis");
    EXPECT_EQ(cellText(1, 0), "Rw");
    EXPECT_EQ(cellText(1, 1), "rezystancja|wymagana");
    EXPECT_EQ(fragmentWith(doc, "w").charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(doc.begin().text(), "Przed tabelą");
    EXPECT_EQ(doc.lastBlock().text(), "Po tabeli");
    // The plain text form is flatter than the document: cells are parted by tabs, rows by line
    // breaks, and the two paragraphs of the last cell by a space.
    EXPECT_EQ(Rtf::toPlainText(readFixture("table.rtf")).toStdString(),
        "Przed tabelą\nSymbol\tOpis\nRw\trezystancja wymagana\nPo tabeli");
}

TEST(RtfRead, DotLeaderTabsAndLineSpacing)
{
    QTextDocument doc;
    readInto(doc, "tabs.rtf");
    QTextBlock b = doc.begin();
    QTextBlockFormat f = b.blockFormat();
    ASSERT_EQ(f.tabPositions().size(), 1);
    EXPECT_EQ(f.tabPositions()[0].type, QTextOption::RightTab);
    // 9922 / 15 has no exact binary form, so the position is turned back into twips and rounded
    // before comparing.
    EXPECT_EQ(qRound(f.tabPositions()[0].position * 15), 9922);
    // The list is compared as a whole, so the leader has to be stored as an int and not as the
    // enum type.
    EXPECT_EQ(f.property(Rtf::TabLeadersProperty).toList(), QVariantList { int(Rtf::TabLeader::Dot) });
    EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // RTF counts proportional spacing in 240ths of a line, so 360 stands for 150 percent.
    EXPECT_DOUBLE_EQ(f.lineHeight(), 150);
    f = b.next().blockFormat();
    ASSERT_EQ(f.tabPositions().size(), 3);
    EXPECT_EQ(f.tabPositions()[0].type, QTextOption::LeftTab);
    EXPECT_EQ(f.tabPositions()[1].type, QTextOption::CenterTab);
    // Tabs without a leader still take a 0 entry, which keeps the list in step with the tab
    // positions.
    EXPECT_EQ(
        f.property(Rtf::TabLeadersProperty).toList(), (QVariantList { 0, 0, int(Rtf::TabLeader::Hyphen) }));
    f = b.next().next().blockFormat();
    EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::FixedHeight);
    // RTF marks an exact line height with a negative value, so -300 twips mean a fixed 20 pixels.
    EXPECT_DOUBLE_EQ(f.lineHeight(), 20);
}

TEST(RtfRead, BulletAndNumberedListsWithoutTheirFallbackText)
{
    QTextDocument doc;
    readInto(doc, "bullets.rtf");
    // Bullets and numbers come from the list format. Marker text that the file carries for older
    // readers must not end up in the paragraphs as well.
    EXPECT_EQ(blockTexts(doc),
        QStringList({ "Lista:", "pierwszy punkt", "drugi punkt", "Przerwa", "jeden", "dwa", "Koniec" }));
    const QTextBlock bullet = doc.findBlockByNumber(1);
    ASSERT_NE(bullet.textList(), nullptr);
    EXPECT_EQ(bullet.textList()->format().style(), QTextListFormat::ListDisc);
    // The same pointer means the same list object; two lists that merely look alike would fail
    // here. The paragraph after them must be in no list.
    EXPECT_EQ(bullet.next().textList(), bullet.textList());
    EXPECT_EQ(bullet.next().next().textList(), nullptr);
    const QTextBlock numbered = doc.findBlockByNumber(4);
    ASSERT_NE(numbered.textList(), nullptr);
    EXPECT_EQ(numbered.textList()->format().style(), QTextListFormat::ListDecimal);
    // Block numbers count from 0, so block 4 is "jeden" and the one after it is "dwa", the second
    // item.
    EXPECT_EQ(numbered.textList()->itemText(numbered.next()), "2.");
}

TEST(RtfRead, GroupsThatAreNotBodyTextAreSkipped)
{
    const struct {
        const char* body;
        const char* text;
    } cases[] = {
        { "a{\\*\\unknowndest x{y}z}b", "ab" },
        { "a{\\*\\bkmkstart m}b{\\*\\bkmkend m}", "ab" },
        { "a{\\pict\\wmetafile8\\picw10 0123456789abcdef{\\*\\blipuid 00}}b", "ab" },
        { "a{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict 00}}}b", "ab" },
        { "a{\\*\\shppict{\\pict 00}}{\\nonshppict{\\pict 00}}b", "ab" },
        { "a{\\pict\\bin6 }{}\\{}}b", "ab" },
        { "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", "link" },
        { "{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}body", "body" },
        { "{\\footnote note}text{\\v hidden} end", "text end" },
        { "\\{a\\}\\\\ b\\~c\\-d\\_e", "{a}\\ b\u00a0c\u00add\u2011e" },
        { "x\\emdash y\\endash z\\bullet \\lquote q\\rquote \\ldblquote w\\rdblquote ", "x—y–z•‘q’“w”" },
        { "a\\tab b\\line c\\par d", "a\tb\nc\nd" },
        { "{\\f1 W m D a p}", "Ω μ Δ α π" },
        { "{\\uc0 a\\u10\\u8233\\u65532\\u0 b}", "a\n\nb" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(rtfText(c.body), c.text);
    }
}

TEST(RtfRead, CodePagesOfDocumentAndFonts)
{
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        { "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "При" },
        { "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial;}{\\f1\\fcharset238 "
          "Arial;}}\\f0\\'cf\\f1\\'b9}",
            "Пą" },
        { "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial CE;}}\\f0\\'b3\\'ea}", "łę" },
        { "{\\rtf1\\ansi\\ansicpg1252 \\'e9t\\'e9}", "été" },
        { "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0\\'82\\'a0\\'93\\'fa}",
            "あ日" },
        { "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\u261?\\uc0\\u261}", "ąąą" },
        { "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Symbol;}}\\f0\\'b3\\u61527?}", "≥Ω" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(Rtf::toPlainText(c.rtf).toStdString(), c.text);
    }
}

TEST(RtfRead, DamagedFileGivesAnErrorAndLeavesTheDocument)
{
    // The braces nested 5000 deep are balanced, so that row is refused for its depth alone. The
    // oversized row is not RTF either, yet it must report its size, so the size has to be checked
    // first.
    const struct {
        QByteArray rtf;
        const char* error;
    } cases[] = {
        { "", "Nieprawidłowy plik RTF" },
        { "Zwykły tekst", "Nieprawidłowy plik RTF" },
        { "{\\rtf1 niedokończony", "Nieprawidłowy plik RTF" },
        { "{\\rtf1 {\\b a}{\\i b", "Nieprawidłowy plik RTF" },
        { "{\\rtf1 a\\", "Nieprawidłowy plik RTF" },
        { "{\\rtf1 a\\'4", "Nieprawidłowy plik RTF" },
        { "{\\rtf1 {\\pict\\bin999999 abc}}", "Nieprawidłowy plik RTF" },
        { "{\\rtf1 " + QByteArray(5000, '{') + QByteArray(5000, '}') + "}", "Nieprawidłowy plik RTF" },
        { QByteArray(RtfReader::MaxInputSize + 1, ' '), "Plik RTF jest zbyt duży." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.left(40).toStdString());
        QTextDocument doc;
        // Text from before the read shows whether a failed read touched the document.
        doc.setPlainText("poprzedni tekst");
        const RtfResult r = Rtf::read(c.rtf, &doc);
        EXPECT_FALSE(r.ok);
        // Only the start is compared, which leaves room for details after the message.
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.error))) << r.error.toStdString();
        EXPECT_EQ(doc.toPlainText(), "poprzedni tekst");
    }
    // Valid input with no document to fill gives a failed result, not a crash.
    EXPECT_FALSE(Rtf::read("{\\rtf1 a}", nullptr).ok);
}

TEST(SymbolFont, LettersOfTheFaceAreGreekAndSigns)
{
    EXPECT_EQ(symbolTextToUnicode(u"WmDabgdp"), u"ΩμΔαβγδπ");
    // Units read as they are typed elsewhere: Latin M and A, Greek only where the shape differs.
    EXPECT_EQ(symbolTextToUnicode(u"[MW] [mA] [W] IDN"), u"[MΩ] [μA] [Ω] IΔN");
    EXPECT_EQ(symbolTextToUnicode(u"ABEHIKMNOTZo"), u"ABEHIKMNOTZo");
    // R gives the Greek Ρ and C the Greek Χ: these letters stand for other shapes in the Symbol
    // face, unlike the row above, which stays Latin.
    EXPECT_EQ(symbolTextToUnicode(u"CFGLPRSUXY"), u"ΧΦΓΛΠΡΣΥΞΨ");
    EXPECT_EQ(symbolToUnicode(0xB3), u'≥');
    EXPECT_EQ(symbolToUnicode(0xA3), u'≤');
    EXPECT_EQ(symbolToUnicode(0xB0), u'°');
    EXPECT_EQ(symbolToUnicode(0xB1), u'±');
    EXPECT_EQ(symbolToUnicode(0xA5), u'∞');
    // Word processors also store Symbol characters at 0xF000 plus the byte, so 0xF057 has to act
    // like 0x57, the letter W.
    EXPECT_EQ(symbolToUnicode(0xF057), u'Ω');
    EXPECT_EQ(symbolToUnicode(u'1'), u'1');
}
