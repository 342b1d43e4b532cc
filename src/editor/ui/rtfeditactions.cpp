// The rich-text editor's menus and tool bar: file, editing, search, the
// template, placeholder and foot insertions, and the formatting.

#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "protocol/docfields.h"
#include "richtext/rtf.h"
#include "richtext/symbolfont.h"
#include "rtfeditdlg.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

namespace vorlix
{

namespace
{

    const QString RtfFilter = QStringLiteral("Rich Text files (*.rtf)");

} // namespace

// Creates an action owned by the dialog and files it in m_actions under its object name, which is
// how ShowCurrentFormat finds it again. Names must therefore be unique: a second action of the
// same name would replace the first in the map.
QAction* TRtfEditDlg::NewAction(const char* name, const QString& caption, const QString& icon)
{
    auto* action = new QAction(SmallIcon(icon), caption, this);
    action->setObjectName(QString::fromLatin1(name));
    QString plain = caption;
    // The ampersand marks the menu mnemonic and would show up in a tool tip, so "&Kopiuj" becomes
    // "Kopiuj".
    action->setToolTip(plain.remove(QLatin1Char('&')));
    // Adding the action to the dialog itself lets its shortcut work while the menu is closed, and
    // gives the widget-based shortcut contexts below a widget to refer to.
    addAction(action);
    m_actions.insert(action->objectName(), action);
    return action;
}

// Fills the menu bar from left to right, so the order of these blocks is the order the user sees.
// The editor, menu bar, tool bar and template button must exist before the call, because the
// actions connect to them here.
void TRtfEditDlg::BuildMenus()
{
    QTextEdit* edit = LMDRichEdit;
    QMenuBar* bar = ActionMainMenuBar;

    QMenu* file = bar->addMenu(tr("&Pliki"));
    QAction* clear = NewAction("actClear", tr("&Wyczyść"), QStringLiteral("edit-clear"));
    connect(clear, &QAction::triggered, edit, &QTextEdit::clear);
    QAction* open = NewAction("FileOpen", tr("W&czytaj z pliku..."), QStringLiteral("document-open"));
    connect(open, &QAction::triggered, this, &TRtfEditDlg::LoadFromFile);
    QAction* saveAs = NewAction("FileSaveAs", tr("&Zapisz jako plik"), QStringLiteral("document-save-as"));
    connect(saveAs, &QAction::triggered, this, &TRtfEditDlg::SaveToFile);
    file->addActions({ clear, open, saveAs });

    QMenu* editMenu = bar->addMenu(tr("&Edycja"));
    QAction* cut = NewAction("EditCut", tr("&Wytnij"), QStringLiteral("edit-cut"));
    cut->setShortcut(QKeySequence::Cut);
    connect(cut, &QAction::triggered, edit, &QTextEdit::cut);
    QAction* copy = NewAction("EditCopy", tr("&Kopiuj"), QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, edit, &QTextEdit::copy);
    QAction* paste = NewAction("EditPaste", tr("Wk&lej"), QStringLiteral("edit-paste"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, edit, &QTextEdit::paste);
    QAction* undo = NewAction("EditUndo", tr("&Cofnij"), QStringLiteral("edit-undo"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, edit, &QTextEdit::undo);
    QAction* redo = NewAction("EditRedo", tr("&Ponów"), QStringLiteral("edit-redo"));
    redo->setShortcut(QKeySequence::Redo);
    connect(redo, &QAction::triggered, edit, &QTextEdit::redo);
    // The default context answers anywhere in the window; this one wants the focus in a widget
    // that holds the action, or in a child of it, so the keys do not act from elsewhere in the
    // same window.
    for (QAction* a : { cut, copy, paste, undo, redo })
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    editMenu->addActions({ cut, copy, paste, undo, redo });

    QMenu* search = bar->addMenu(tr("&Szukaj"));
    QAction* find = NewAction("SearchFind", tr("&Znajdź..."), QStringLiteral("edit-find"));
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(find, &QAction::triggered, this, [this] { Find(false); });
    QAction* findNext = NewAction("SearchFindNext", tr("Znajdź &następny"));
    findNext->setShortcut(QKeySequence(Qt::Key_F3));
    // Repeats the last search text; Find asks for one if there is none yet.
    connect(findNext, &QAction::triggered, this, [this] { Find(true); });
    QAction* replace = NewAction("SearchReplace", tr("Za&mień..."), QStringLiteral("edit-find-replace"));
    replace->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(replace, &QAction::triggered, this, &TRtfEditDlg::Replace);
    search->addActions({ find, findNext, replace });

    InsertTemplateAction = NewAction(
        "InsertTemplateAction", tr("Wst&aw szablon"), QStringLiteral("document-new-from-template"));
    connect(InsertTemplateAction, &QAction::triggered, this, &TRtfEditDlg::InsertTemplateActionExecute);
    // The menu bar shows its entry by caption, the button beside its picture.
    QAction* templateEntry = bar->addAction(tr("Wst&aw szablon"));
    // The entry is a second action that passes its click on and follows the enabled state, so code
    // elsewhere needs to enable or disable InsertTemplateAction alone.
    connect(templateEntry, &QAction::triggered, InsertTemplateAction, &QAction::trigger);
    connect(InsertTemplateAction, &QAction::enabledChanged, templateEntry, &QAction::setEnabled);
    LMDButton1->setDefaultAction(InsertTemplateAction);

    QMenu* fields = bar->addMenu(tr("&Wstaw pole"));
    for (const DocField& field : DocFields::placeholders()) {
        // The entry reads in the language in force; what it inserts is the printout's own name.
        QAction* a = NewAction(field.action, tr(field.menuCaption.toUtf8().constData()));
        // The text is copied into the lambda, which runs long after the loop variable is gone.
        connect(a, &QAction::triggered, this, [this, text = field.text] { InsertField(text, false); });
        fields->addAction(a);
        if (field.separatorAfter)
            fields->addSeparator();
    }

    QMenu* feet = bar->addMenu(tr("Ws&taw legendę"));
    for (const DocFoot& foot : DocFields::feet()) {
        // The section from index 1 drops the caption's first word, so that word can be translated
        // apart from the number: a caption of the form "Tabela 5" leaves "5" for %1. A caption
        // without a space would leave nothing.
        QAction* a = NewAction(foot.action, tr("Tabela %1").arg(foot.caption.section(QLatin1Char(' '), 1)));
        // Replaces the tool tip that NewAction made from the caption.
        a->setToolTip(foot.symbol);
        connect(a, &QAction::triggered, this, [this, symbol = foot.symbol] { InsertFooterExecute(symbol); });
        feet->addAction(a);
        m_footActions << a;
    }

    for (QAction* a : { saveAs, open, cut, copy, paste, undo, redo })
        ActionToolBar->addAction(a);
    ActionToolBar->addSeparator();
    QMenu* format = bar->addMenu(tr("F&ormat"));
    // Comes last because it appends to the tool bar too: its buttons belong after the file and
    // editing ones and the separator.
    BuildFormatActions(format);
}

void TRtfEditDlg::BuildFormatActions(QMenu* format)
{
    QTextEdit* edit = LMDRichEdit;
    QAction* font = NewAction("FormatFont", tr("&Czcionka..."), QStringLiteral("dialog-text-and-font"));
    connect(font, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, LMDRichEdit->currentFont(), this);
        // On cancel the dialog returns the font it was opened with, so the flag, not the font,
        // tells whether to apply anything.
        if (ok)
            ApplyFont(chosen);
    });
    QAction* color = NewAction("FormatColor", tr("&Kolor tekstu..."), QStringLiteral("format-text-color"));
    connect(color, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(LMDRichEdit->textColor(), this);
        // A cancelled colour dialog returns an invalid colour.
        if (c.isValid()) {
            QTextCharFormat fmt;
            fmt.setForeground(c);
            MergeFormat(fmt);
        }
    });
    // Builds a checkable action whose apply function writes one property into an empty format;
    // MergeFormat then changes that property and leaves the rest of the text's formatting alone.
    auto toggle = [this](const char* name, const QString& caption, const QString& icon, const QString& keys,
                      std::function<void(QTextCharFormat&, bool)> apply) {
        QAction* a = NewAction(name, caption, icon);
        a->setCheckable(true);
        if (!keys.isEmpty())
            a->setShortcut(QKeySequence(keys));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The signal is triggered, not toggled: setChecked emits toggled alone, so
        // ShowCurrentFormat can update the check marks without formatting the text again.
        connect(a, &QAction::triggered, this, [this, apply](bool on) {
            QTextCharFormat fmt;
            apply(fmt, on);
            MergeFormat(fmt);
        });
        if (icon.isEmpty()) {
            // No picture for these: a short sign.
            QString sign = caption;
            a->setIconText(sign.remove(QLatin1Char('&')));
        }
        return a;
    };
    // Switching off writes the normal weight explicitly. A merge overwrites just the properties it
    // carries, so an empty format would leave the text bold.
    QAction* bold = toggle("FormatBold", tr("&Pogrubienie"), QStringLiteral("format-text-bold"),
        QStringLiteral("Ctrl+B"),
        [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    QAction* italic = toggle("FormatItalic", tr("Ku&rsywa"), QStringLiteral("format-text-italic"),
        QStringLiteral("Ctrl+I"), [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    QAction* underline
        = toggle("FormatUnderline", tr("Po&dkreślenie"), QStringLiteral("format-text-underline"),
            QStringLiteral("Ctrl+U"), [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
    // Subscript and superscript share the vertical alignment property, so switching one on
    // replaces the other, and switching either off returns to the normal line.
    QAction* sub = toggle("FormatSubscript", tr("Indeks &dolny"), {}, {}, [](QTextCharFormat& f, bool on) {
        f.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    });
    sub->setIconText(QStringLiteral("x₂"));
    QAction* super
        = toggle("FormatSuperscript", tr("Indeks &górny"), {}, {}, [](QTextCharFormat& f, bool on) {
              f.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
          });
    super->setIconText(QStringLiteral("x²"));

    auto align = [this, edit](const char* name, const QString& caption, const QString& icon,
                     const QString& keys, Qt::Alignment a) {
        QAction* action = NewAction(name, caption, icon);
        action->setCheckable(true);
        if (!keys.isEmpty())
            action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, edit, [edit, a] { edit->setAlignment(a); });
        return action;
    };
    // AlignAbsolute keeps left and right as real sides; without it Qt swaps them in right-to-left
    // paragraphs.
    QAction* left = align("FormatAlignLeft", tr("Do &lewej"), QStringLiteral("format-justify-left"),
        QStringLiteral("Ctrl+L"), Qt::AlignLeft | Qt::AlignAbsolute);
    QAction* centre = align("FormatAlignCenter", tr("&Wyśrodkuj"), QStringLiteral("format-justify-center"),
        QStringLiteral("Ctrl+E"), Qt::AlignHCenter);
    QAction* right = align("FormatAlignRight", tr("Do &prawej"), QStringLiteral("format-justify-right"), {},
        Qt::AlignRight | Qt::AlignAbsolute);
    // An action group is exclusive by default, so checking one alignment clears the check on the
    // others.
    auto* alignGroup = new QActionGroup(this);
    for (QAction* a : { left, centre, right })
        alignGroup->addAction(a);

    auto list = [this, edit](const char* name, const QString& caption, const QString& icon,
                    QTextListFormat::Style style) {
        QAction* action = NewAction(name, caption, icon);
        connect(action, &QAction::triggered, edit, [edit, style] {
            QTextCursor cursor = edit->textCursor();
            if (QTextList* current = cursor.currentList(); current && current->format().style() == style) {
                // The same list again ends it for these paragraphs.
                QTextBlockFormat block = cursor.blockFormat();
                for (QTextBlock b = edit->document()->findBlock(cursor.selectionStart());
                     b.isValid() && b.position() <= cursor.selectionEnd(); b = b.next())
                    current->remove(b);
                block.setIndent(0);
                cursor.setBlockFormat(block);
                return;
            }
            // Reached when the paragraph is in no list or in one of another style, so choosing
            // numbers on a bulleted paragraph puts it into a new, numbered list.
            QTextListFormat fmt;
            fmt.setStyle(style);
            cursor.createList(fmt);
        });
        return action;
    };
    QAction* bullets = list("FormatBullets", tr("&Wypunktowanie"), {}, QTextListFormat::ListDisc);
    bullets->setIconText(QStringLiteral("•"));
    QAction* numbers = list("FormatNumbers", tr("&Numerowanie"), QStringLiteral("format-list-ordered"),
        QTextListFormat::ListDecimal);
    auto indent = [this, edit](const char* name, const QString& caption, const QString& sign, int step) {
        QAction* action = NewAction(name, caption);
        action->setIconText(sign);
        connect(action, &QAction::triggered, edit, [edit, step] {
            QTextCursor cursor = edit->textCursor();
            QTextBlockFormat block = cursor.blockFormat();
            // The indent counts levels, not a distance, and stops at zero: a paragraph at level 0
            // with step -1 gives qMax(0, -1) = 0.
            block.setIndent(qMax(0, block.indent() + step));
            cursor.mergeBlockFormat(block);
        });
        return action;
    };
    QAction* more = indent("FormatIndent", tr("&Zwiększ wcięcie"), QStringLiteral("⇥"), 1);
    QAction* less = indent("FormatOutdent", tr("Z&mniejsz wcięcie"), QStringLiteral("⇤"), -1);
    QAction* tabs = NewAction("FormatTabs", tr("&Tabulatory..."));
    connect(tabs, &QAction::triggered, this, &TRtfEditDlg::SetTabStops);
    QAction* lower = NewAction("actTextLowerCase", tr("Zmi&eń na małe litery"));
    connect(lower, &QAction::triggered, this, &TRtfEditDlg::actTextLowerCaseExecute);
    QAction* upper = NewAction("actTexUpperCase", tr("Zmień n&a WIELKIE litery"));
    connect(upper, &QAction::triggered, this, &TRtfEditDlg::actTexUpperCaseExecute);

    format->addActions({ font, color });
    format->addSeparator();
    format->addActions({ bold, italic, underline, sub, super });
    format->addSeparator();
    format->addActions({ left, centre, right });
    format->addSeparator();
    format->addActions({ bullets, numbers, more, less, tabs });
    format->addSeparator();
    format->addActions({ lower, upper });

    ActionToolBar->addActions({ font, bold, italic, underline, sub, super });
    ActionToolBar->addSeparator();
    ActionToolBar->addActions({ left, centre, right, bullets, numbers, more, less });
}

// Common end of the formatting actions. The merge touches just the properties set in the format;
// with a selection it changes the selected text, and mergeCurrentCharFormat also makes the format
// apply to what is typed next.
void TRtfEditDlg::MergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = LMDRichEdit->textCursor();
    cursor.mergeCharFormat(format);
    LMDRichEdit->mergeCurrentCharFormat(format);
}

void TRtfEditDlg::ApplyFont(const QFont& font)
{
    QTextCharFormat fmt;
    // Takes over the properties explicitly set on the font, so that unset ones stay out of the
    // merge and the text keeps its own values for them.
    fmt.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    if (font.family().compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) != 0) {
        MergeFormat(fmt);
        return;
    }
    // Text set in Symbol becomes the letters it shows, in the font it had, so
    // every printer and reader shows them without that face.
    fmt.clearProperty(QTextFormat::FontFamilies);
    // Both family properties have to go: either one left in the format would bring the Symbol face
    // back through the merges below.
    fmt.clearProperty(QTextFormat::FontFamily);
    QTextCursor cursor = LMDRichEdit->textCursor();
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        // The replacement text gets a single format: the one at the cursor, with the chosen size
        // and style merged in but the family kept.
        QTextCharFormat current = cursor.charFormat();
        current.merge(fmt);
        cursor.insertText(symbolTextToUnicode(cursor.selectedText()), current);
        // After the insertion, cursor and anchor both stand behind the new text. Moving the cursor
        // back while the anchor stays selects it again: with start 10 and 3 letters inserted, the
        // selection runs from anchor 13 to position 10.
        cursor.setPosition(start, QTextCursor::KeepAnchor);
        // MergeFormat works on the editor's own cursor, so the new selection must be handed over
        // first; textCursor() gave us a copy.
        LMDRichEdit->setTextCursor(cursor);
    }
    // Without a selection nothing is converted, and just the size and style apply to further
    // typing.
    MergeFormat(fmt);
}

// Brings the check marks of the format actions in line with the text at the cursor. It reads the
// format and changes no text.
void TRtfEditDlg::ShowCurrentFormat()
{
    const QTextCharFormat f = LMDRichEdit->currentCharFormat();
    auto check = [this](const char* name, bool on) {
        // A name that is not in m_actions gives null and is skipped, so a call before the actions
        // are built does no harm.
        if (QAction* a = m_actions.value(QString::fromLatin1(name)))
            a->setChecked(on);
    };
    // Heavier weights than bold are shown as bold too; lighter ones such as DemiBold are not.
    check("FormatBold", f.fontWeight() >= QFont::Bold);
    check("FormatItalic", f.fontItalic());
    check("FormatUnderline", f.fontUnderline());
    check("FormatSubscript", f.verticalAlignment() == QTextCharFormat::AlignSubScript);
    check("FormatSuperscript", f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    const Qt::Alignment a = LMDRichEdit->alignment();
    check("FormatAlignCenter", a & Qt::AlignHCenter);
    check("FormatAlignRight", a & Qt::AlignRight);
    // Left stands for whatever is neither centred nor right, so a justified paragraph shows as
    // left.
    check("FormatAlignLeft", !(a & (Qt::AlignHCenter | Qt::AlignRight)));
}

void TRtfEditDlg::ChangeCase(bool upper)
{
    QTextCursor cursor = LMDRichEdit->textCursor();
    if (!cursor.hasSelection())
        return;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor first(LMDRichEdit->document());
    // charFormat() describes the character before the position. For a selection from 5 to 9,
    // position 6 gives the format of the first selected character, which the whole converted text
    // then takes. The selection is not empty, so start + 1 is inside the document.
    first.setPosition(start + 1);
    const QTextCharFormat format = first.charFormat();
    const QString text = cursor.selectedText();
    // Removing the old text and inserting the new one become a single undo step.
    cursor.beginEditBlock();
    cursor.insertText(upper ? DocFields::toUpper(text) : DocFields::toLower(text), format);
    cursor.endEditBlock();
    // The insertion dropped the selection. Both positions were taken before it, so this relies on
    // the case conversion keeping the text's length.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    LMDRichEdit->setTextCursor(cursor);
}

void TRtfEditDlg::actTextLowerCaseExecute()
{
    ChangeCase(false);
}

void TRtfEditDlg::actTexUpperCaseExecute()
{
    ChangeCase(true);
}

void TRtfEditDlg::LoadFromFile()
{
    const QString name = Prompt::current().openFileName(tr("Wczytaj z pliku"), {}, RtfFilter);
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::current().error(file.errorString(), name);
        return;
    }
    // Reads straight into the editor's document. The file was opened without text mode, so the
    // reader gets its bytes unchanged, with no line-end conversion.
    const RtfResult result = Rtf::read(file.readAll(), LMDRichEdit->document());
    if (!result.ok)
        Prompt::current().error(result.error, name);
}

void TRtfEditDlg::SaveToFile()
{
    QString name = Prompt::current().saveFileName(tr("Zapisz jako plik"), {}, RtfFilter);
    if (name.isEmpty())
        return;
    // A name typed without a suffix gets the usual one: "opis" becomes "opis.rtf", while
    // "opis.txt" stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".rtf");
    QFile file(name);
    // The write is tried only after a successful open, and it returns -1 on failure, so one
    // message with the file's error text serves both cases.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(Rtf::write(*LMDRichEdit->document())) < 0)
        Prompt::current().error(file.errorString(), name);
}

void TRtfEditDlg::Find(bool again)
{
    // The stored text is offered as the default for a new search. Cancelling or entering nothing
    // leaves it as it was, so a later F3 still repeats the old search.
    if (!again || m_findText.isEmpty()) {
        const auto text = Prompt::current().inputText(tr("Szukaj"), tr("Szukany tekst:"), m_findText);
        if (!text || text->isEmpty())
            return;
        m_findText = *text;
    }
    // The search runs from the cursor to the end of the document and then once more from the
    // start, so matches above the cursor are found as well. If the text occurs nowhere, the cursor
    // stays at the start.
    if (!LMDRichEdit->find(m_findText)) {
        LMDRichEdit->moveCursor(QTextCursor::Start);
        LMDRichEdit->find(m_findText);
    }
}

void TRtfEditDlg::Replace()
{
    const auto what = Prompt::current().inputText(tr("Zamień"), tr("Szukany tekst:"), m_findText);
    if (!what || what->isEmpty())
        return;
    // Shared with Find, so F3 after a replacement looks for the same text, even when the second
    // question is cancelled.
    m_findText = *what;
    const auto with = Prompt::current().inputText(tr("Zamień"), tr("Zamień na:"), {});
    // This tests for cancel alone: an empty replacement is accepted and deletes each match.
    if (!with)
        return;
    // A cursor fresh from the document stands at its start, so the whole text is covered, wherever
    // the user's cursor or selection is. Its edit block also takes in the changes made through the
    // other cursor, which makes the replacement one undo step.
    QTextCursor cursor(LMDRichEdit->document());
    cursor.beginEditBlock();
    QTextCursor found = LMDRichEdit->document()->find(*what, cursor);
    while (!found.isNull()) {
        found.insertText(*with);
        // After the insertion the cursor stands behind the new text, and the search goes on from
        // there. Replacing "a" with "aa" therefore ends, since the inserted letters are not
        // searched again.
        found = LMDRichEdit->document()->find(*what, found);
    }
    cursor.endEditBlock();
}

// Tab stops of the current paragraphs, in centimetres from the left margin.
void TRtfEditDlg::SetTabStops()
{
    QTextCursor cursor = LMDRichEdit->textCursor();
    QStringList current;
    // Positions are stored in pixels at 96 to the inch, and an inch is 2.54 cm: a stop at 96 shows
    // as 2.54, one at 189 as 5.00.
    for (const QTextOption::Tab& tab : cursor.blockFormat().tabPositions())
        current << DisplayLocale().toString(tab.position / 96.0 * 2.54, 'f', 2);
    const auto text = Prompt::current().inputText(tr("Tabulatory"),
        tr("Położenie tabulatorów w cm, oddzielone średnikami:"), current.join(QStringLiteral("; ")));
    // Cancel changes nothing, whereas an emptied field yields no parts below and so removes the
    // paragraphs' tab stops.
    if (!text)
        return;
    QList<QTextOption::Tab> tabs;
    // Semicolons separate the entries so that a comma can serve as the decimal sign; skipping
    // empty parts allows a trailing or doubled semicolon.
    for (const QString& part : text->split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const std::optional<double> cm = ReadTypedNumber(part);
        // One unreadable entry ends the whole command before the document is touched, so the good
        // entries before it are not applied either.
        if (!cm) {
            Prompt::current().warning(NotANumberText(part));
            return;
        }
        // Values of zero or less and of 100 cm or more are left out without a message. The
        // conversion is the reverse of the one above: 5 cm gives 5 / 2.54 * 96, about 189 pixels.
        if (*cm > 0 && *cm < 100)
            tabs << QTextOption::Tab(*cm / 2.54 * 96.0, QTextOption::LeftTab);
    }
    // The entries may be typed in any order: "5; 2" is stored as 2 and then 5.
    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    // The format carries nothing but the tab positions, so merging it replaces the old stops and
    // keeps the paragraphs' alignment, indent and lists.
    QTextBlockFormat block;
    block.setTabPositions(tabs);
    cursor.mergeBlockFormat(block);
}

} // namespace vorlix
