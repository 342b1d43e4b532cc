/*
 * Checks that documents survive being written as RTF and read again. The parameterised test reads
 * a fixture, writes it, reads that output and compares the two documents as dumps, then writes
 * once more and expects identical bytes. The plain tests build documents with a cursor or from
 * plain text and check text, tables, lists and fonts after the trip. The last one hands a written
 * file to an external program, so that the writer is not judged by its own reader alone.
 */
#include "docdump.h"
#include "richtext/rtf.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace vorlix;
using vorlix::test::dumpDocument;
using vorlix::test::readFixture;

// Holds no state; it only gives the test a fixture name as its parameter.
class RtfRoundTrip : public ::testing::TestWithParam<const char*>
{
};

TEST_P(RtfRoundTrip, ReadWriteReadGivesTheSameDocument)
{
    const QByteArray source = readFixture(GetParam());
    ASSERT_FALSE(source.isEmpty()) << GetParam();
    QTextDocument first;
    const RtfResult r1 = Rtf::read(source, &first);
    ASSERT_TRUE(r1.ok) << r1.error.toStdString();

    const QByteArray written = Rtf::write(first);
    QTextDocument second;
    const RtfResult r2 = Rtf::read(written, &second);
    ASSERT_TRUE(r2.ok) << r2.error.toStdString() << "\n" << written.toStdString();
    // The dumps are compared, not the fixture's bytes, because the writer may phrase the same
    // formats in its own way.
    EXPECT_EQ(dumpDocument(first).toStdString(), dumpDocument(second).toStdString()) << written.toStdString();
    // Written text is plain 7-bit: any reader gets the letters through \uN.
    for (char c : written)
        ASSERT_LT(uchar(c), 0x80) << written.toStdString();
    // A second trip changes nothing at all.
    EXPECT_EQ(Rtf::write(second).toStdString(), written.toStdString());
}

// Each name becomes a test of its own, and a name without a file in the fixture directory fails at
// the first assertion.
INSTANTIATE_TEST_SUITE_P(Fixtures, RtfRoundTrip,
    ::testing::Values("polish_cp1250.rtf", "polish_unicode.rtf", "runs.rtf", "units.rtf", "table.rtf",
        "tabs.rtf", "bullets.rtf"));

TEST(RtfRoundTripPlain, PlaceholdersSurviveLetterForLetter)
{
    const QStringList placeholders = {
        "[Protokół.\"Numer\"]",
        "[Protokół.\"Data_Wydruku\"]",
        "[Protokół.\"Data_Pomiarów\"]",
        "[DatyNastępnychPomiarów]",
        "[Protokół.\"Zleceniodawca_Nazwa\"]",
        "[Protokół.\"Obiekt_Napięcie\"]",
        "[OpisTypówPomiarów]",
        "[Protokół.\"Układ_Sieci\"]",
        "[Protokół.\"Napięcie_U0\"]",
        "[Protokół.\"Pogoda_Temperatura\"] oC",
        "[WykonawcaPomiarów_1]",
    };
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const QString& p : placeholders) {
        cursor.insertText("Pole: ");
        cursor.insertText(p, bold); // the placeholder split across runs must not matter
        // The last pass leaves an empty paragraph at the end, so the comparisons below also cover
        // a trailing empty line.
        cursor.insertBlock();
    }
    const QByteArray rtf = Rtf::write(doc);
    QTextDocument back;
    ASSERT_TRUE(Rtf::read(rtf, &back).ok);
    EXPECT_EQ(back.toPlainText().toStdString(), doc.toPlainText().toStdString());
    // Checks the second route as well, from bytes to text without a document in between.
    EXPECT_EQ(Rtf::toPlainText(rtf).toStdString(), doc.toPlainText().toStdString());
}

TEST(RtfRoundTripPlain, EditedDocumentKeepsTablesListsAndFormats)
{
    // What the editor produces: default-font text, a percentage-width table, lists made in place.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText("R");
    c.insertText("iso", sub);
    c.insertText(" ≥ 1 MΩ");
    QTextTableFormat tf;
    tf.setColumnWidthConstraints(
        { QTextLength(QTextLength::PercentageLength, 30), QTextLength(QTextLength::PercentageLength, 70) });
    tf.setBorder(1);
    QTextTable* t = c.insertTable(1, 2, tf);
    t->cellAt(0, 0).firstCursorPosition().insertText("a{b}\\c");
    t->cellAt(0, 1).firstCursorPosition().insertText("zażółć");
    // The last position lies inside the last cell. The next block is the one after the table, so
    // the list is built outside it.
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText("punkt 1");
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListLowerAlpha);
    c.createList(lf);
    // A new block inherits the block format, and with it the membership in the list, so "punkt 2"
    // becomes the second item.
    c.insertBlock();
    c.insertText("punkt 2");
    c.insertBlock();
    QTextBlockFormat plain;
    // Replacing the whole block format takes the paragraph out of the list it inherited; without
    // this the list would have three items and not the two expected below.
    c.setBlockFormat(plain);
    c.insertText("po liście");

    QTextDocument first, second;
    ASSERT_TRUE(Rtf::read(Rtf::write(doc), &first).ok);
    ASSERT_TRUE(Rtf::read(Rtf::write(first), &second).ok);
    // Both dumps come from documents read from RTF. The hand-built one is compared by its plain
    // text only.
    EXPECT_EQ(dumpDocument(first).toStdString(), dumpDocument(second).toStdString());
    EXPECT_EQ(first.toPlainText().toStdString(), doc.toPlainText().toStdString());
    // toPlainText() keeps one character for each document position, table borders included, so the
    // index can serve as a position.
    QTextBlock item = first.findBlock(first.toPlainText().indexOf("punkt 2"));
    ASSERT_NE(item.textList(), nullptr);
    EXPECT_EQ(item.textList()->format().style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(item.textList()->count(), 2);
}

TEST(RtfRoundTripPlain, PlainTextHelpers)
{
    // \r\n and a lone \r each count as one line break, which gives three paragraphs, and the
    // braces around x must come back as text.
    const QByteArray rtf = Rtf::fromPlainText("Oznaczenia: Rw\r\nżółw {x}\rkoniec", "Tahoma", 7);
    EXPECT_TRUE(Rtf::isRtf(rtf));
    EXPECT_EQ(Rtf::toPlainText(rtf).toStdString(), "Oznaczenia: Rw\nżółw {x}\nkoniec");
    QTextDocument doc;
    ASSERT_TRUE(Rtf::read(rtf, &doc).ok);
    const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList { "Tahoma" });
    EXPECT_EQ(f.fontPointSize(), 7);
    EXPECT_EQ(doc.blockCount(), 3);
    // Text that is not RTF gives an empty string; it is not passed through as it stands.
    EXPECT_TRUE(Rtf::toPlainText("to nie jest RTF").isEmpty());
    EXPECT_FALSE(Rtf::isRtf("{\\rt"));
}

TEST(RtfRoundTripPlain, OtherWordProcessorOpensTheWrittenFile)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    // The program is optional, so its absence skips the test and does not fail it.
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    QTextDocument doc;
    ASSERT_TRUE(Rtf::read(readFixture("table.rtf"), &doc).ok);
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText("Zażółć gęślą jaźń [Protokół.\"Numer\"]");
    QTemporaryDir dir;
    QFile f(dir.filePath("doc.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Rtf::write(doc));
    // Closing flushes the buffer, so the other process finds the complete file.
    f.close();
    QProcess p;
    // A profile inside the temporary directory keeps the run apart from the user's settings and
    // from an instance already open.
    p.start(soffice,
        { "--headless", "-env:UserInstallation=file://" + dir.filePath("profile"), "--convert-to",
            "txt:Text (encoded):UTF8", "--outdir", dir.path(), f.fileName() });
    // False means the program did not start or took longer than two minutes. A conversion that
    // ends without output is caught when doc.txt is opened.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile txt(dir.filePath("doc.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(text.contains("Zażółć gęślą jaźń [Protokół.\"Numer\"]")) << text.toStdString();
    // This word stands in a table cell, so the table's text has to come through as well as the
    // added paragraph.
    EXPECT_TRUE(text.contains("rezystancja")) << text.toStdString();
}
