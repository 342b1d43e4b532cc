/*
 * Edits stored RTF in a dialog built around one QTextEdit. A caller picks the layout with SetMode,
 * fills the fields, runs exec and reads the fields again when the result is Accepted. Changes to
 * the fields raise Modified through one shared handler; showEvent lowers it, so texts filled in
 * before exec do not count as changes, and done reads it to decide whether to ask about saving.
 * Stored RTF travels as a QString with one character per byte, which StoredRtfBytes and GetRtfText
 * convert in the two directions.
 */
#include "rtfeditdlg.h"

#include "base/datetext.h"
#include "base/prompt.h"
#include "base/ui/textlimit.h"
#include "protocol/protdocs.h"
#include "richtext/rtf.h"
#include "shell/defaultfoots.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/keptdialog.h"
#include "shell/ui/pageparts.h"
#include "templatelistform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // Turns null by itself when the dialog is destroyed, for instance along with its parent
    // window, so it never points at a deleted dialog.
    QPointer<TRtfEditDlg> SharedDialog;

    // RTF as a text column holds it: the file's bytes one per character.
    // A letter beyond them (typed into the database by other means) is
    // passed as the RTF escape of its code.
    QByteArray StoredRtfBytes(const QString& text)
    {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (QChar c : text) {
            if (c.unicode() < 256)
                bytes += char(c.unicode());
            else
                bytes += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
        }
        return bytes;
    }

    QString PictureFilter()
    {
        // A free function has no tr() of its own, so the class is named here to keep the text in
        // the dialog's translation context.
        return QCoreApplication::translate("vorlix::TRtfEditDlg",
            "Szkic lub zdjęcie (*.pdr *.bmp *.jpg *.png *.pdf);;Dokument tekstowy (*.rtf);;Dokument pdf "
            "(*.pdf)");
    }

} // namespace

TRtfEditDlg& TRtfEditDlg::Shared(QWidget* owner, TDataProt* dataProt)
{
    // The parent is the top-level window, so the dialog does not die with a smaller widget that
    // asked for it. An existing dialog keeps the dataProt it was constructed with.
    return *KeptDialog(SharedDialog, [owner, dataProt] { return new TRtfEditDlg(owner ? owner->window() : nullptr, dataProt); });
}

int TRtfEditDlg::EditTableFoot(QWidget* owner, TDataProt* dataProt, QByteArray& foot)
{
    TRtfEditDlg& editor = Shared(owner, dataProt);
    editor.SetMode(0, tr("Edytor tekstu"));
    // The stored bytes, one character each, as the editor takes stored texts.
    editor.SetRtfText(QString::fromLatin1(foot));
    const int result = editor.exec();
    // Any other result leaves foot as it came in. The conversion loses nothing, because GetRtfText
    // makes its string from Latin-1 bytes.
    if (result == QDialog::Accepted)
        foot = editor.GetRtfText().toLatin1();
    return result;
}

// The lambda wraps the free function of the same name; the vorlix:: prefix is needed because the
// plain name means the member inside this class.
TRtfEditDlg::TRtfEditDlg(QWidget* owner, TDataProt* dataProt)
    : QDialog(owner)
    , DefaultTableFoot([](const QString& symbol) { return vorlix::DefaultTableFoot(symbol); })
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("RtfEditDlg"));
    TImagesForm::Instance(); // registers the pictures
    resize(882, 553);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ActionMainMenuBar = new QMenuBar(this);
    ActionMainMenuBar->setObjectName(QStringLiteral("ActionMainMenuBar"));
    layout->setMenuBar(ActionMainMenuBar);

    ToolBarPanel = new QWidget(this);
    ToolBarPanel->setObjectName(QStringLiteral("ToolBarPanel"));
    ToolBarPanel->setMinimumHeight(34);
    auto* bar = new QHBoxLayout(ToolBarPanel);
    bar->setContentsMargins(4, 2, 4, 2);
    SaveButton = new QPushButton(tr("&Zapisz i zamknij"), ToolBarPanel);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setIcon(SmallIcon(QStringLiteral("document-save")));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the title
    // field would then press one and close the editor.
    SaveButton->setAutoDefault(false);
    CancelButton = new QPushButton(tr("Anuluj"), ToolBarPanel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setIcon(SmallIcon(QStringLiteral("dialog-cancel")));
    CancelButton->setAutoDefault(false);
    connect(SaveButton, &QPushButton::clicked, this, &QDialog::accept);
    // Both reject and accept end in done(), so cancelling after a change still brings up the save
    // question.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(SaveButton);
    bar->addWidget(CancelButton);
    LMDButton1 = new QToolButton(ToolBarPanel);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(LMDButton1);
    ActionToolBar = new QToolBar(ToolBarPanel);
    ActionToolBar->setObjectName(QStringLiteral("ActionToolBar"));
    ActionToolBar->setIconSize(QSize(16, 16));
    bar->addWidget(ActionToolBar, 1);
    layout->addWidget(ToolBarPanel);

    MainHorizontalSplitter = new QSplitter(Qt::Vertical, this);
    MainHorizontalSplitter->setObjectName(QStringLiteral("MainHorizontalSplitter"));
    MainHorizontalSplitter->setChildrenCollapsible(false);
    layout->addWidget(MainHorizontalSplitter, 1);

    TitlePanel = new QWidget(MainHorizontalSplitter);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    auto* title = new QVBoxLayout(TitlePanel);
    title->setContentsMargins(8, 4, 8, 4);
    title->setSpacing(2);
    TitleEdit = new QLineEdit(TitlePanel);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    LimitTextLength(TitleEdit, 255);
    auto* titleLabel = new QLabel(tr("&Tytuł dokumentu"), TitlePanel);
    titleLabel->setBuddy(TitleEdit);
    title->addWidget(titleLabel);
    title->addWidget(TitleEdit);
    PrintPlaceComboBox = new QComboBox(TitlePanel);
    PrintPlaceComboBox->setObjectName(QStringLiteral("PrintPlaceComboBox"));
    // The entries must keep this order and number: SetPrintPlace and GetPrintPlace use the box's
    // index directly as the index in DocPrintPlaces.
    PrintPlaceComboBox->addItems(DocPrintPlaces::entries());
    PrintPlaceComboBox->setMaxVisibleItems(16);
    PrintPalaceLabel = new QLabel(tr("Miejsce wydruku:"), TitlePanel);
    PrintPalaceLabel->setObjectName(QStringLiteral("PrintPalaceLabel"));
    PrintPalaceLabel->setBuddy(PrintPlaceComboBox);
    title->addWidget(PrintPalaceLabel);
    title->addWidget(PrintPlaceComboBox);
    PicturePanel = new QWidget(TitlePanel);
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    auto* picture = new QVBoxLayout(PicturePanel);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->setSpacing(2);
    picture->addWidget(new QLabel(tr("Plik załączony do dokumentu - rysunek"), PicturePanel));
    auto* pictureRow = new QHBoxLayout;
    PictureEdit = new QLineEdit(PicturePanel);
    PictureEdit->setObjectName(QStringLiteral("PictureEdit"));
    // The path comes only from the file dialog or the stored document.
    PictureEdit->setReadOnly(true);
    PictureEdit->setBackgroundRole(QPalette::Button);
    pictureRow->addWidget(PictureEdit, 1);
    // The position in this list is the number the click handler receives: 0 removes the
    // attachment, 1 chooses one.
    const QList<QPair<QString, QString>> buttons { { tr("Usuń załącznik"), QStringLiteral("edit-delete") },
        { tr("Dodaj załącznik"), QStringLiteral("list-add") } };
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QToolButton(PicturePanel);
        button->setObjectName(QStringLiteral("PictureButton%1").arg(i));
        button->setAutoRaise(true);
        button->setIcon(SmallIcon(buttons[i].second));
        button->setToolTip(buttons[i].first);
        connect(button, &QToolButton::clicked, this, [this, i] { PictureEditCustomButtons0Click(i); });
        pictureRow->addWidget(button);
    }
    picture->addLayout(pictureRow);
    title->addWidget(PicturePanel);

    LMDRichEdit = new QTextEdit(MainHorizontalSplitter);
    LMDRichEdit->setObjectName(QStringLiteral("LMDRichEdit"));
    LMDRichEdit->setAcceptRichText(true);
    LMDRichEdit->setTabChangesFocus(false);
    LMDRichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    LMDRichEdit->document()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    LMDRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LMDRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Index 1 is the text editor, as the splitter takes its children in the order they are made
    // and TitlePanel came first. Extra height goes to the text.
    MainHorizontalSplitter->setStretchFactor(1, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    auto* clock = new QLabel(StatusBar);
    StatusBar->addPermanentWidget(clock);
    // The date as the language writes it ("18.12.2026 09:30:00" in Polish).
    auto tick = [clock] {
        const QLocale locale = DisplayLocale();
        clock->setText(locale.toString(
            QDateTime::currentDateTime(), ShortDateFormat(locale) + QStringLiteral(" HH:mm:ss")));
    };
    // The first call fills the clock at once; the timer would leave it blank for a second.
    tick();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, clock, tick);
    timer->start(1000);
    layout->addWidget(StatusBar);

    BuildMenus();

    // These signals also fire when code sets a field, not just when the user types. Code that must
    // not count as a change sets m_loading around its work.
    auto changed = [this] {
        if (!m_loading)
            Modified = true;
    };
    connect(LMDRichEdit, &QTextEdit::textChanged, this, changed);
    connect(TitleEdit, &QLineEdit::textChanged, this, changed);
    connect(PrintPlaceComboBox, &QComboBox::currentIndexChanged, this, changed);
    connect(PictureEdit, &QLineEdit::textChanged, this, changed);
    // Both signals are connected because a caret move between letters of the same format does not
    // report a format change.
    connect(LMDRichEdit, &QTextEdit::currentCharFormatChanged, this, [this] { ShowCurrentFormat(); });
    connect(LMDRichEdit, &QTextEdit::cursorPositionChanged, this, [this] { ShowCurrentFormat(); });

    SetMode(0, tr("Edytor Tekstu"));
    Modified = false;
}

TRtfEditDlg::~TRtfEditDlg() = default;

// Mode 1 shows the title alone, 4 adds the print place, and 3 adds the attachment as well. Any
// other mode hides the whole panel and leaves just the text.
void TRtfEditDlg::SetMode(int mode, const QString& caption)
{
    Mode = mode;
    setWindowTitle(caption);
    const bool panel = mode == 1 || mode == 3 || mode == 4;
    TitlePanel->setVisible(panel);
    const bool place = mode == 3 || mode == 4;
    PrintPalaceLabel->setVisible(place);
    PrintPlaceComboBox->setVisible(place);
    PicturePanel->setVisible(mode == 3);
    // The old title is emptied here, so SetTitle has to come after SetMode. The previous m_loading
    // value is put back rather than false, so that a caller already loading stays in that state.
    if (mode == 3 || mode == 4) {
        const bool loading = m_loading;
        m_loading = true;
        TitleEdit->clear();
        m_loading = loading;
    }
    // The panel reaches just below its last shown control.
    TitlePanel->layout()->activate();
    // Hidden rows do not count in the size hint, and activate() has just made the layout take the
    // new visibility into account. The limit keeps the splitter from stretching the panel into
    // empty space.
    TitlePanel->setMaximumHeight(TitlePanel->layout()->sizeHint().height());
}

void TRtfEditDlg::LoadDocument(
    int mode, const QString& caption, const QString& title, const QString& rtf, int printPlace)
{
    // The mode goes first because it may clear the title. The attachment is not touched; a caller
    // using mode 3 sets it with SetPictureFile.
    SetMode(mode, caption);
    SetTitle(title);
    SetRtfText(rtf);
    SetPrintPlace(printPlace);
}

int TRtfEditDlg::SetPrintPlace(DocPrintPlace code)
{
    const int index = DocPrintPlaces::indexOf(code);
    // An index of -1 would leave the box with no entry chosen.
    PrintPlaceComboBox->setCurrentIndex(index);
    return index;
}

DocPrintPlace TRtfEditDlg::GetPrintPlace() const
{
    return DocPrintPlaces::codeAt(PrintPlaceComboBox->currentIndex());
}

void TRtfEditDlg::SetTitle(const QString& title)
{
    TitleEdit->setText(title);
}

QString TRtfEditDlg::GetTitle() const
{
    return TitleEdit->text();
}

void TRtfEditDlg::SetRtfText(const QString& rtf)
{
    LMDRichEdit->clear();
    // clear() keeps the current character format if the caret already stands at the start, so it
    // is reset explicitly; new plain text would otherwise take on the previous formatting.
    LMDRichEdit->setCurrentCharFormat({});
    const QByteArray bytes = StoredRtfBytes(rtf);
    if (Rtf::isRtf(bytes)) {
        const RtfResult result = Rtf::read(bytes, LMDRichEdit->document());
        // When reading fails, the stored text itself is shown, replacing whatever part was already
        // read.
        if (!result.ok)
            LMDRichEdit->setPlainText(rtf);
    } else {
        LMDRichEdit->setPlainText(rtf);
    }
    // This is the document's own flag. The dialog's Modified is separate and may have been raised
    // by this loading.
    LMDRichEdit->document()->setModified(false);
    LMDRichEdit->moveCursor(QTextCursor::Start);
}

QString TRtfEditDlg::GetRtfText() const
{
    // The writer escapes every letter outside ASCII.
    return QString::fromLatin1(Rtf::write(*LMDRichEdit->document()));
}

void TRtfEditDlg::SetPictureFile(const QString& path)
{
    PictureEdit->setText(path);
}

QString TRtfEditDlg::GetPictureFile() const
{
    return PictureEdit->text();
}

void TRtfEditDlg::SetSelection(int start, int length)
{
    QTextCursor cursor(LMDRichEdit->document());
    // characterCount includes the closing paragraph mark, so the last caret position is one less.
    // For "abc" the count is 4 and end is 3; start 2 with length 5 then selects from 2 to 3. A
    // negative length selects backwards.
    const int end = qMax(0, LMDRichEdit->document()->characterCount() - 1);
    cursor.setPosition(qBound(0, start, end));
    cursor.setPosition(qBound(0, start + length, end), QTextCursor::KeepAnchor);
    LMDRichEdit->setTextCursor(cursor);
}

void TRtfEditDlg::InsertField(const QString& text, bool isRichText)
{
    QTextCursor cursor = LMDRichEdit->textCursor();
    // Taken before the insertion, which replaces the selection; afterwards it marks where the new
    // text begins.
    const int start = cursor.selectionStart();
    if (!isRichText) {
        // The caret goes after a placeholder, nothing selected: the next key must not replace it.
        cursor.insertText(text);
        LMDRichEdit->setTextCursor(cursor);
        return;
    } else {
        // The RTF is read into a scratch document first, so unreadable input leaves the editor's
        // text and selection as they were.
        QTextDocument fragment;
        if (!Rtf::read(StoredRtfBytes(text), &fragment).ok)
            return;
        cursor.insertFragment(QTextDocumentFragment(&fragment));
    }
    const int end = cursor.position();
    // The anchor goes to the start and the caret to the end: five characters inserted at 10 leave
    // 10 to 15 selected.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    LMDRichEdit->setTextCursor(cursor);
}

void TRtfEditDlg::PictureEditCustomButtons0Click(int button)
{
    if (button == 0) {
        // Only the path is dropped; the file on disk stays.
        PictureEdit->clear();
        return;
    }
    const QString current = PictureEdit->text();
    const QString start = current.isEmpty() ? QString() : QFileInfo(current).absoluteFilePath();
    const QString chosen = Prompt::current().openFileName(tr("Dodaj załącznik"), start, PictureFilter());
    if (chosen.isEmpty())
        return;
    // Only a picture, PDF or RTF file that is there may become the attachment.
    const Attachments::Check check = Attachments::CheckFile(chosen);
    // After a refusal the previous attachment remains in place.
    if (check != Attachments::Check::Ok) {
        Prompt::current().warning(Attachments::Message(check, chosen));
        return;
    }
    // Stored as an absolute path, so its meaning does not depend on the current working directory.
    PictureEdit->setText(QFileInfo(chosen).absoluteFilePath());
}

void TRtfEditDlg::InsertTemplateActionExecute()
{
    // The chooser takes a reference and cannot be made without a dataProt.
    if (!m_dataProt)
        return;
    TTemplateListForm chooser(this, *m_dataProt);
    if (chooser.exec() == QDialog::Accepted) {
        // The same test as in SetRtfText decides: RTF goes in formatted and ends up selected,
        // other text goes in plain with the caret behind it.
        InsertField(chooser.TemplateText, Rtf::isRtf(StoredRtfBytes(chooser.TemplateText)));
        if (Mode == 3) {
            const QString title = TitleEdit->text();
            // The number 20 is the length of the literal and must change with it. A title such as
            // "Dokument dodatkowy #3" is replaced by the template's, while one the user wrote
            // stays.
            if (title.isEmpty() || title.left(20) == QStringLiteral("Dokument dodatkowy #"))
                TitleEdit->setText(chooser.TemplateTitle);
            SetPrintPlace(chooser.TemplatePlace);
        } else if (Mode == 1) {
            // Here the template's title replaces the present one without a condition.
            TitleEdit->setText(chooser.TemplateTitle);
        }
        // Set explicitly, so accepting a template counts as a change even if InsertField put
        // nothing in.
        Modified = true;
    }
    if (LMDRichEdit->isEnabled())
        LMDRichEdit->setFocus();
}

void TRtfEditDlg::InsertFooterExecute(const QString& symbol)
{
    // Callers may empty this function, and calling an empty std::function throws.
    if (!DefaultTableFoot)
        return;
    const QByteArray foot = DefaultTableFoot(symbol);
    if (!foot.isEmpty())
        InsertField(QString::fromLatin1(foot), true);
}

void TRtfEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Checked at each showing, because DefaultTableFoot is public and may have been replaced since
    // the last one.
    for (QAction* foot : m_footActions)
        foot->setEnabled(bool(DefaultTableFoot));
    InsertTemplateAction->setEnabled(m_dataProt != nullptr);
    // Must come after the caller's setters have run: whatever they changed is the starting state,
    // not an edit.
    Modified = false;
    if (LMDRichEdit->isEnabled())
        LMDRichEdit->setFocus();
}

void TRtfEditDlg::done(int result)
{
    // Closing the window by its frame also arrives here, through reject(). Yes turns the result
    // into Accepted, so the caller reads the texts as if Save had been pressed; No lets the
    // original result stand.
    if (result != QDialog::Accepted && Modified
        && Prompt::current().ask(
               Prompt::Icon::Question, tr("Zapisać zmiany?"), Prompt::Yes | Prompt::No, Prompt::Yes)
            == Prompt::Yes)
        result = QDialog::Accepted;
    QDialog::done(result);
}

} // namespace vorlix
