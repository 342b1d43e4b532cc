// The rich-text editor on its own: its modes, the placeholders, the print
// places, the case change, the close question, the attached picture, and a
// document that goes out as RTF and comes back the same.

#include "editor/ui/rtfeditdlg.h"
#include "formcheck.h"
#include "richtext/rtf.h"
#include "modal.h"
#include "scriptedprompt.h"
#include "shell/defaultfoots.h"
#include "shell/settings.h"
#include "shell/tableslots.h"
#include "shell/ui/optionsdlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Returns characters only: formats are lost and blocks are joined by a newline, so tests that care
// about bold, subscripts or fonts must probe the document with a cursor instead.
QString Text(const TRtfEditDlg& dialog)
{
    return dialog.LMDRichEdit->toPlainText();
}

// A document with Polish letters, a subscript, a superscript and a table.
void WriteSample(QTextEdit* edit)
{
    QTextCursor c(edit->document());
    QTextCharFormat normal;
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    QTextCharFormat sup;
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Zażółć gęślą jaźń - ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), bold);
    c.insertBlock();
    // The plain format is passed explicitly because insertBlock carries the bold of the first line
    // over; without it this line would come out bold too.
    c.insertText(QStringLiteral("Rezystancja R"), normal);
    c.insertText(QStringLiteral("iso"), sub);
    c.insertText(QStringLiteral(" = 200 MΩ, przekrój 2,5 mm"), normal);
    c.insertText(QStringLiteral("2"), sup);
    c.insertBlock();
    // The cells are filled through the table's own cell cursors, addressed as row, then column, so
    // the position of c after the insertion does not matter.
    QTextTable* table = c.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Obwód"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Wynik"));
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Gniazdo łazienka"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Tak"));
}

} // namespace

TEST(RtfEditDlg, EachModeShowsItsPartOfTheTitlePanel)
{
    // One row per mode: which widgets must be visible after SetMode, and whether the title set
    // just before it must be gone.
    struct Case {
        int mode;
        bool panel, place, picture, titleEmptied;
    };
    // Mode 3 has to stand ahead of mode 4, because the height check for 4 compares with the height
    // remembered from 3. Mode 7 expects the same as mode 0: no panel, and a title left alone.
    const Case cases[] = {
        { 0, false, false, false, false },
        { 1, true, false, false, false },
        { 2, false, false, false, false },
        { 3, true, true, true, true },
        { 4, true, true, false, true },
        { 7, false, false, false, false },
    };
    TRtfEditDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edytor Tekstu"));
    EXPECT_EQ(dialog.Mode, 0);
    EXPECT_FALSE(dialog.Modified);
    // The status bar's clock writes the date as Polish does.
    const auto* clock = dialog.StatusBar->findChild<QLabel*>();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(clock->text())
                    .hasMatch())
        << clock->text().toStdString();
    // isVisible is false for every child of a window that is not shown, so the visibility checks
    // in the loop mean something only after this.
    dialog.show();
    int previousHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set again on each pass, so an empty title afterwards is the work of this SetMode and not
        // a leftover. Without it mode 4 would find the title already emptied by mode 3.
        dialog.SetTitle(QStringLiteral("Tytuł"));
        dialog.SetMode(c.mode, QStringLiteral("Tryb %1").arg(c.mode));
        EXPECT_EQ(dialog.Mode, c.mode);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tryb %1").arg(c.mode));
        EXPECT_EQ(dialog.TitlePanel->isVisible(), c.panel);
        EXPECT_EQ(dialog.PrintPlaceComboBox->isVisible(), c.place);
        EXPECT_EQ(dialog.PictureEdit->isVisible(), c.picture);
        EXPECT_EQ(dialog.GetTitle().isEmpty(), c.titleEmptied);
        if (c.panel) {
            EXPECT_GT(dialog.TitlePanel->maximumHeight(), 0);
        }
        if (c.mode == 4) {
            // Both modes show the print place, but mode 4 has no picture field, so its panel must
            // be strictly lower than that of mode 3.
            EXPECT_LT(dialog.TitlePanel->maximumHeight(), previousHeight);
        }
        if (c.mode == 3)
            previousHeight = dialog.TitlePanel->maximumHeight();
    }
    // SetMode(4) empties the title, as the loop has just shown, yet a document loaded in mode 4
    // must keep the title it came with. The load therefore has to end with its own title in place,
    // along with the text and print place 35.
    dialog.LoadDocument(4, QStringLiteral("Edytor tekstu - [Szablon dokumentu]"), QStringLiteral("Szablon"),
        QStringLiteral("{\\rtf1\\ansi Tekst}"), 35);
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Szablon"));
    EXPECT_EQ(Text(dialog), QStringLiteral("Tekst"));
    EXPECT_EQ(dialog.GetPrintPlace(), 35);
}

TEST(RtfEditDlg, PlaceholdersReplaceTheSelectionAndStaySelected)
{
    struct Case {
        const char* action;
        const char* text;
    };
    const Case cases[] = {
        { "InsertProtNumber", "[Protokół.\"Numer\"]" },
        { "InsertNextProtDate", "[DatyNastępnychPomiarów]" },
        { "InserProtUo", "[Protokół.\"Napięcie_U0\"]" },
        { "InsertTemerature", "[Protokół.\"Pogoda_Temperatura\"] oC" },
        { "ActionDecision", "[Protokół.\"Orzeczenie\"]" },
        { "InsertUsersName3", "[WykonawcaPomiarów_3]" },
    };
    TRtfEditDlg dialog(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const QString text = QString::fromUtf8(c.text);
        // The string has no RTF header and is taken as plain text. It is loaded again for each
        // action, so the offsets below always hold: "Napięcie: " is 10 characters long and
        // "wartość" the next 7.
        dialog.SetRtfText(QStringLiteral("Napięcie: wartość V"));
        // Select the word "wartość".
        dialog.SetSelection(10, 7);
        QAction* action = dialog.ActionByName(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(Text(dialog), QStringLiteral("Napięcie: ") + text + QStringLiteral(" V"));
        // The caret after it, nothing selected: the next key adds, it does not replace.
        EXPECT_FALSE(dialog.LMDRichEdit->textCursor().hasSelection());
        // The size is that of the QString, not of the UTF-8 bytes in the table. For
        // [Protokół."Numer"] it is 18, so the caret stands at 28; the byte count would give 20,
        // since ó and ł take two bytes each.
        EXPECT_EQ(dialog.LMDRichEdit->textCursor().position(), 10 + text.size());
        // A real key press shows where typing lands: the x comes between the placeholder and the
        // space before V, and the placeholder survives.
        QTest::keyClick(dialog.LMDRichEdit, Qt::Key_X);
        EXPECT_EQ(Text(dialog), QStringLiteral("Napięcie: ") + text + QStringLiteral("x V"));
    }
    // Every placeholder of the menu inserts its text.
    for (const char* name :
        { "InsertProtDate", "InsertMeasDate", "InsertCustName", "InsertCustAddress", "InsertObjectName",
            "InsertObjectAddress", "InsertObjectVoltage", "InsertProtKind", "InsertProtType", "InsertNet",
            "InsertProtUl", "InsertWeather", "InsertUsersName", "InsertUsersName1", "InsertUsersName2" }) {
        // Emptied before each action, so the opening bracket found below can only come from the
        // action just triggered.
        dialog.SetRtfText(QString());
        dialog.ActionByName(QString::fromLatin1(name))->trigger();
        EXPECT_TRUE(Text(dialog).startsWith(QLatin1Char('['))) << name;
        EXPECT_FALSE(dialog.LMDRichEdit->textCursor().hasSelection()) << name;
    }
}

TEST(RtfEditDlg, PrintPlacesOfEveryKindSurviveAndTheSeparatorMeansTheEnd)
{
    TRtfEditDlg dialog(nullptr);
    dialog.SetMode(3, QStringLiteral("x"));
    // Codes are not a continuous range: negative ones are valid, and 38 is missing between 37 and
    // 39. Each of these must come back unchanged.
    for (int code : { -2, -1, 1, 15, 4, 33, 34, 35, 28, 31, 36, 37, 39 }) {
        dialog.SetPrintPlace(code);
        EXPECT_EQ(dialog.GetPrintPlace(), code) << code;
    }
    // The return value is not the code: 34 gives 31 and 35 gives 32, while GetPrintPlace still
    // answers with the code itself, as the loop above checks.
    EXPECT_EQ(dialog.SetPrintPlace(34), 31);
    EXPECT_EQ(dialog.PrintPlaceComboBox->currentText(),
        QStringLiteral("Pod tabelą: Sprawdzenie instalacji elektrycznej"));
    EXPECT_EQ(dialog.SetPrintPlace(35), 32);
    // Codes without an entry of their own fall back to the end of the protocol. The fallback is a
    // real change of the choice: the returned value, the text shown and the code read back all
    // agree on it.
    for (int code : { 0, 38, 77 }) {
        EXPECT_EQ(dialog.SetPrintPlace(code), 1) << code;
        EXPECT_EQ(
            dialog.PrintPlaceComboBox->currentText(), QStringLiteral("NA KOŃCU - jako dokument dodatkowy"));
        EXPECT_EQ(dialog.GetPrintPlace(), 1);
    }
    // The choice is made in the combo box directly, past SetPrintPlace, so it is GetPrintPlace
    // that must turn the separator into code 1.
    dialog.PrintPlaceComboBox->setCurrentIndex(3);
    EXPECT_EQ(dialog.GetPrintPlace(), 1);
}

TEST(RtfEditDlg, CaseChangeKeepsTheRangeSelectedAndItsFormat)
{
    TRtfEditDlg dialog(nullptr);
    // The escapes 380, 243 and 322 are ż, ó and ł, and 1078 is ж; the question mark after each is
    // the substitute for readers that do not know the escape and must not show up in the text.
    // Only the word żółw is bold.
    dialog.SetRtfText(QStringLiteral("{\\rtf1\\ansi abc {\\b \\u380?\\u243?\\u322?w} 123 \\u1078?}"));
    ASSERT_EQ(Text(dialog), QStringLiteral("abc żółw 123 ж"));
    // Ten characters from offset 4 reach to the end of the text: the bold word, the digits and the
    // Cyrillic letter. The expected results keep ж small, so the upper-case action does not touch
    // it.
    dialog.SetSelection(4, 10);
    dialog.ActionByName(QStringLiteral("actTexUpperCase"))->trigger();
    EXPECT_EQ(Text(dialog), QStringLiteral("abc ŻÓŁW 123 ж"));
    // The range must stay selected, because the lower-case action further down relies on it and no
    // new selection is made.
    EXPECT_EQ(dialog.LMDRichEdit->textCursor().selectedText(), QStringLiteral("ŻÓŁW 123 ж"));
    QTextCursor probe(dialog.LMDRichEdit->document());
    // charFormat describes the character before the cursor, so position 6 reads the second letter
    // of the word, at offset 5.
    probe.setPosition(6);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    dialog.ActionByName(QStringLiteral("actTextLowerCase"))->trigger();
    EXPECT_EQ(Text(dialog), QStringLiteral("abc żółw 123 ж"));
}

TEST(RtfEditDlg, ClosingAfterAChangeAsksWhetherToKeepIt)
{
    ScriptedPrompt prompt;
    TRtfEditDlg dialog(nullptr);
    // Loading text is not a change by the user: Modified must still be false afterwards, or the
    // first reject would ask.
    dialog.SetRtfText(QStringLiteral("Tekst"));
    dialog.show();
    EXPECT_FALSE(dialog.Modified);
    // Unchanged: no question.
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    for (int answer : { Prompt::Yes, Prompt::No }) {
        dialog.show();
        // In the second round the text was changed and the dialog closed just before, so this also
        // checks that the flag does not carry over to the next showing.
        EXPECT_FALSE(dialog.Modified);
        dialog.LMDRichEdit->insertPlainText(QStringLiteral("!"));
        EXPECT_TRUE(dialog.Modified);
        // Scripted before reject, since the question is asked and answered inside that call.
        prompt.expectAsk(QStringLiteral("Zapisać zmiany?"), answer);
        dialog.reject();
        // Yes turns the rejection into Accepted, so a caller that looks only at the result keeps
        // the changes just as after OK. No leaves it Rejected.
        EXPECT_EQ(dialog.result(), answer == Prompt::Yes ? QDialog::Accepted : QDialog::Rejected);
    }
    // OK never asks.
    dialog.show();
    // A change of the title alone counts as a modification, with the text untouched.
    dialog.SetTitle(QStringLiteral("Nowy"));
    EXPECT_TRUE(dialog.Modified);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST(RtfEditDlg, AnAttachedFileIsTakenOnlyWhenItIsAFileOfTheListedKinds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("szkic.png"));
    const QString script = dir.filePath(QStringLiteral("szkic.sh"));
    // Both files really exist, so the script is refused for its kind and not for being missing.
    // The single byte written is no valid picture either: the png is accepted by its name, without
    // a look at its content.
    for (const QString& name : { png, script }) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ScriptedPrompt prompt;
    TRtfEditDlg dialog(nullptr);
    dialog.SetMode(3, QStringLiteral("x"));
    prompt.expectInput(script).expectNotice(QStringLiteral("Załącznikiem może być tylko"));
    // The argument selects the button: 1 asks for a file, 0 further down clears the field without
    // asking.
    dialog.PictureEditCustomButtons0Click(1);
    EXPECT_EQ(dialog.GetPictureFile(), QString());
    prompt.expectInput(png);
    dialog.PictureEditCustomButtons0Click(1);
    EXPECT_EQ(dialog.GetPictureFile(), png);
    // Cancelled file dialog keeps the file.
    prompt.expectInput(QString());
    dialog.PictureEditCustomButtons0Click(1);
    EXPECT_EQ(dialog.GetPictureFile(), png);
    dialog.PictureEditCustomButtons0Click(0);
    EXPECT_EQ(dialog.GetPictureFile(), QString());
    EXPECT_TRUE(prompt.allConsumed());
    // Typing a path is not possible.
    EXPECT_TRUE(dialog.PictureEdit->isReadOnly());
}

TEST(RtfEditDlg, ADocumentComesBackFromItsRtf)
{
    TRtfEditDlg first(nullptr);
    WriteSample(first.LMDRichEdit);
    const QString rtf = first.GetRtfText();
    ASSERT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf")));
    // Plain ASCII: it is stored as it is in a text column.
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 128);

    // A second dialog is used so that nothing but the RTF string can carry the document over.
    TRtfEditDlg second(nullptr);
    second.SetRtfText(rtf);
    QTextDocument* doc = second.LMDRichEdit->document();
    EXPECT_TRUE(doc->toPlainText().startsWith(QStringLiteral("Zażółć gęślą jaźń - ZAŻÓŁĆ GĘŚLĄ JAŹŃ\n")));
    // Plain text has no raised or lowered letters, so R with its subscript reads "Riso" and the
    // square reads "mm2"; the formats are checked separately below.
    EXPECT_TRUE(doc->toPlainText().contains(QStringLiteral("Rezystancja Riso = 200 MΩ, przekrój 2,5 mm2")));
    // Gives the format of the character at the offset within the first match of the text. The
    // extra 1 is there because charFormat describes the character before the cursor: for "Riso"
    // and 1 the probe stands after the i. The check inside is an EXPECT, as a gtest ASSERT cannot
    // be used in a function that returns a value.
    auto formatAt = [doc](const QString& text, int offset) {
        QTextCursor c = doc->find(text);
        EXPECT_FALSE(c.isNull()) << text.toStdString();
        QTextCursor probe(doc);
        probe.setPosition(c.selectionStart() + offset + 1);
        return probe.charFormat();
    };
    EXPECT_EQ(formatAt(QStringLiteral("Riso"), 1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    // Together with the line above this pins the border: R is normal and the subscript starts
    // exactly at the i.
    EXPECT_EQ(formatAt(QStringLiteral("Riso"), 0).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(formatAt(QStringLiteral("mm2"), 2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(QStringLiteral("Zażółć"), 0).fontWeight(), QFont::Bold);
    QTextTable* table = nullptr;
    // The cast gives null for a frame that is no table, so the pointer is still null after the
    // loop if none was found, and the assertion below stops the test before it is used.
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f)))
            break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // Selects from the first to the last position inside the cell, so the text holds the content
    // of that cell alone.
    auto cell = [table](int r, int c) {
        QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(cell(1, 0), QStringLiteral("Gniazdo łazienka"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Wynik"));
    // Text again out of the second dialog is the same document.
    EXPECT_EQ(Rtf::toPlainText(second.GetRtfText().toLatin1()), Rtf::toPlainText(rtf.toLatin1()));
}

TEST(RtfEditDlg, SymbolFontLettersOpenAsTheGreekLetters)
{
    TRtfEditDlg dialog(nullptr);
    // Font 1 is declared with the symbol character set, in which W stands for Ω and m for μ. The A
    // after the inner group is back in font 0 and must stay a Latin A.
    dialog.SetRtfText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                                     "\\f0 R = 2 M{\\f1 W}, I = 30 {\\f1 m}A}"));
    EXPECT_EQ(Text(dialog), QStringLiteral("R = 2 MΩ, I = 30 μA"));

    // Choosing the face for typed letters gives the letters themselves.
    dialog.SetRtfText(QStringLiteral("R = 5 MW"));
    // Offset 7 is the W of "MW"; the M before it must stay as it is.
    dialog.SetSelection(7, 1);
    dialog.ApplyFont(QFont(QStringLiteral("Symbol"), 12));
    EXPECT_EQ(Text(dialog), QStringLiteral("R = 5 MΩ"));
    EXPECT_EQ(dialog.LMDRichEdit->textCursor().selectedText(), QStringLiteral("Ω"));
    QTextCursor probe(dialog.LMDRichEdit->document());
    probe.setPosition(8);
    // The letter is now a true Ω, so its format must not name Symbol any more, while the size
    // asked for together with that face still applies.
    EXPECT_NE(probe.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Symbol"));
    EXPECT_EQ(probe.charFormat().fontPointSize(), 12);
}

TEST(RtfEditDlg, PictureWithASampleDocument)
{
    TRtfEditDlg dialog(nullptr);
    dialog.LoadDocument(3, QStringLiteral("Edytor tekstu - [Dokument dodatkowy]"),
        QStringLiteral("Pomiary uzupełniające"), QString(), 34);
    dialog.SetPictureFile(QStringLiteral("/home/pomiary/szkic-rozdzielnicy.png"));
    WriteSample(dialog.LMDRichEdit);
    // Selects the first word, "Zażółć", so that the picture shows a selection too.
    dialog.SetSelection(0, 6);
    EXPECT_TRUE(FormIsClean(dialog));
    // Saving a picture does not create folders, so the target has to exist first.
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    EXPECT_TRUE(dialog.grab().save(
        QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QStringLiteral("rtfeditdlg.png"))));
    SaveFormPicture(dialog, QStringLiteral("RtfEditDlg"));
}

TEST(RtfEditDlg, TableLegendsCarryTheirSubscriptsAndOnlyExactNames)
{
    struct Case {
        const char* name;
        const char* start;         // the plain text begins so ("": no legend)
        QStringList subscripts;    // the subscript runs, in order
    };
    // The last two rows expect no legend: "ssw" differs from a known name only in case, so names
    // must match exactly, and "SWZ" has none.
    const Case cases[] = {
        { "INSP", "Oznaczenia: lp - liczba porządkowa", {} },
        { "RCD", "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, In - prąd znamionowy, IΔN -",
            { "n", "ΔN", "Δ", "Δ", "d" } },
        { "SSW", "Oznaczenia: lp", { "n", "a", "a", "SZ", "S", "A", "E" } },
        { "RIPODLOG", "Oznaczenia: lp", { "wmin", "wmax", "wmin", "wmax" } },
        { "WYL", "Oznaczenia: lp", { "styk L1", "styk L2", "styk L3", "sk L1", "sk L2", "sk L3", "ss L1-L2",
                                        "ss L2-L3", "ss L3-L1" } },
        { "ssw", "", {} },
        { "SWZ", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray rtf = DefaultTableFoot(QString::fromLatin1(c.name));
        if (!*c.start) {
            EXPECT_TRUE(rtf.isEmpty());
            continue;
        }
        QTextDocument doc;
        ASSERT_TRUE(Rtf::read(rtf, &doc).ok);
        EXPECT_TRUE(doc.toPlainText().startsWith(QString::fromUtf8(c.start))) << doc.toPlainText().toStdString();
        QStringList subscripts;
        bool boldHeading = false;
        // A fragment is a run of characters with one format, so each subscript arrives whole, for
        // example "wmin" or "styk L1", and in reading order. Equal neighbours in the list, such as
        // the two Δ, are separate places in the text.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().verticalAlignment() == QTextCharFormat::AlignSubScript)
                    subscripts << f.text();
                if (f.text().startsWith(QStringLiteral("Oznaczenia")))
                    boldHeading = f.charFormat().fontWeight() == QFont::Bold;
                // Checked for every fragment, subscripts included: they are lowered by alignment,
                // not by a smaller point size.
                EXPECT_EQ(f.charFormat().font().pointSizeF(), 7.0);
            }
        EXPECT_TRUE(boldHeading);
        EXPECT_EQ(subscripts, c.subscripts);
    }
    EXPECT_EQ(DefaultTableFootNames().size(), 20);
}

TEST(RtfEditDlg, OptionsEditTheirTableFootHereAndTheLegendGoesIn)
{
    ScriptedPrompt prompt;
    TSettings settings;
    // A reference into the settings, not a copy, so the check at the end sees what the editor
    // stored.
    QByteArray& foot = settings.TableFoots[size_t(slotIndex(TableSlot::RCD))];
    foot = Rtf::fromPlainText(QStringLiteral("Stopka: "));
    TOptionsDlg options(settings);
    // The options dialog opens its foot editor through this hook; here it gets the real rich-text
    // editor, which writes its result into the byte array it is handed.
    options.FootEditor = [](QWidget* owner, QByteArray& text) { return TRtfEditDlg::EditTableFoot(owner, nullptr, text); };
    options.show();
    const auto* rcd = options.KindOf(TableSlot::RCD);
    ASSERT_TRUE(rcd && rcd->edit->isEnabled());
    // Proves that the callback ran. Without it the expectations inside would be skipped silently
    // if no editor opened.
    bool checked = false;
    // Registered before the click, because the click does not return until the modal editor has
    // closed, and it is this callback that closes it with Save.
    OnModal<TRtfEditDlg>([&](TRtfEditDlg& editor) {
        checked = true;
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edytor tekstu"));
        EXPECT_FALSE(editor.TitlePanel->isVisible());
        EXPECT_EQ(Text(editor).trimmed(), QStringLiteral("Stopka:"));
        // The legend goes in at the caret, so the caret is moved behind "Stopka: " first.
        // textCursor returns a copy, and the move takes effect only when it is set back.
        QTextCursor end = editor.LMDRichEdit->textCursor();
        end.movePosition(QTextCursor::End);
        editor.LMDRichEdit->setTextCursor(end);
        QAction* legend = editor.ActionByName(QStringLiteral("InsertRCDFooter"));
        ASSERT_TRUE(legend && legend->isEnabled());
        legend->trigger();
        editor.SaveButton->click();
    });
    rcd->edit->click();
    ASSERT_TRUE(checked);
    // Saving an edited foot also switches the table to its custom foot.
    EXPECT_TRUE(rcd->custom->isChecked());
    // The options dialog is still open and was never accepted, yet the foot must already hold the
    // new text: the old words first, then the legend.
    const QString text = Rtf::toPlainText(foot);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Stopka: Oznaczenia: lp"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("IΔN - znamionowy prąd różnicowy"))) << text.toStdString();
}
