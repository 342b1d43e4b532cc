/*
 * Shows the catalogue of document templates as a searchable list, either as a page for editing it
 * (mode 0) or as a chooser that emits Picked (mode 1). The page works on the notes dataset that
 * belongs to TDataProt, so filter, SQL and cursor are shared state that outlives it. Keys, toolbar
 * and double clicks lead to a few methods that store pending edits first, change the data, and
 * then call ShowCurrentRow to bring the grid's selection back to the dataset's cursor. Access
 * rights are read on showing, not on construction.
 */
#include "editor/ui/noteslistform.h"

#include "base/appservices.h"
#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/database.h"
#include "editor/ui/rtfeditdlg.h"
#include "shell/settings.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/listgrids.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    const QString IdField = QStringLiteral("id");

} // namespace

TNotesListForm::TNotesListForm(QWidget* owner, int mode, TDataProt& dataProt, TSettings* settings)
    : QWidget(owner)
    , ChooserMode(mode)
    , m_dataProt(dataProt)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("NotesListForm"));
    LastNoteId = dataProt.LastNoteId;
    SqlDataSet& notes = *dataProt.notes_sql;
    // A dataset that can't be opened must not keep the page from being built, so the error is
    // dropped and the list stays empty. Any filter left on the shared dataset is switched off
    // before the last used template is looked up, since a filtered row could not be found.
    try {
        if (!notes.Active() && dataProt.Connected())
            notes.Open();
        notes.SetFiltered(false);
        if (LastNoteId >= 0 && dataProt.Connected() && notes.Active())
            notes.Locate(IdField, LastNoteId);
    } catch (const DataSetError&) {
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MakePageHeader(
        this, tr("Szablony - kartoteka zawiera szablony dokumentów do wykorzystania w protokołach"), 4));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("NotesToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    NotesDBNavigator = MakeDataNavigator(
        bar, QStringLiteral("NotesDBNavigator"), [this](NavigatorButton role) { NotesDBNavigatorClick(role); });
    bar->addWidget(NotesDBNavigator);
    bar->addSeparator();
    // The object name is set from the same name as the member, so that code outside this class can
    // find the action by it.
    auto action = [this, bar](const char* name, const QString& caption, QStyle::StandardPixmap icon) {
        QAction* a = bar->addAction(PageIcon(this, icon), caption);
        a->setObjectName(QLatin1String(name));
        a->setProperty("category", QStringLiteral("Kartoteka szablonów")); // untranslated: a menu key
        return a;
    };
    NoteSearchAct = action("NoteSearchAct", tr("Szukaj"), QStyle::SP_FileDialogContentsView);
    NoteSearchAct->setToolTip(tr("Szukaj i filtruj"));
    NoteSearchAct->setCheckable(true);
    NoteAZSortAct = action("NoteAZSortAct", tr("Sortuj"), QStyle::SP_FileDialogListView);
    NoteMoveUpAct = action("NoteMoveUpAct", tr("Do góry"), QStyle::SP_ArrowUp);
    NoteMoveDownAct = action("NoteMoveDownAct", tr("W dół"), QStyle::SP_ArrowDown);
    // A check action toggles before it runs; the handler decides from the panel.
    connect(NoteSearchAct, &QAction::triggered, this, [this] { NoteSearchActExecute(); });
    connect(NoteAZSortAct, &QAction::triggered, this, [this] { NoteAZSortActExecute(); });
    connect(NoteMoveUpAct, &QAction::triggered, this, [this] { NoteMoveUpActExecute(); });
    connect(NoteMoveDownAct, &QAction::triggered, this, [this] { NoteMoveDownActExecute(); });
    layout->addWidget(bar);

    SearchPanel = new QWidget(this);
    SearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    auto* search = new QHBoxLayout(SearchPanel);
    search->setContentsMargins(6, 3, 6, 3);
    auto* searchLabel = new QLabel(tr("Szukaj:"), SearchPanel);
    NoteSearchEdit = new QLineEdit(SearchPanel);
    NoteSearchEdit->setObjectName(QStringLiteral("NoteSearchEdit"));
    searchLabel->setBuddy(NoteSearchEdit);
    search->addWidget(searchLabel);
    search->addWidget(NoteSearchEdit, 1);
    // The panel starts hidden, and NoteSearchActExecute relies on its visibility to know which way
    // to switch.
    SearchPanel->hide();
    // The filter follows each change of the text, including the clear() made when the panel is
    // closed.
    connect(NoteSearchEdit, &QLineEdit::textChanged, this, &TNotesListForm::NoteSearchEditChange);
    OnKeyPress(NoteSearchEdit, [this](QKeyEvent* key) { return NoteSearchEditKeyDown(key->key(), key->modifiers()); });
    layout->addWidget(SearchPanel);

    XDBGridDocs = new QTableView(this);
    XDBGridDocs->setObjectName(QStringLiteral("XDBGridDocs"));
    Model = new DataSetModel(&notes, XDBGridDocs);
    // The column order matters: id and sort are hidden below by their positions, 1 and 2. They
    // stay in the model although the user sees only the title.
    Model->setColumns({ QStringLiteral("firstline"), IdField, QStringLiteral("sort") });
    const struct {
        const char* field;
        const char* title;
    } titles[] = { { "firstline", QT_TRANSLATE_NOOP("vorlix::TNotesListForm", "Tytuł dokumentu") },
        { "id", QT_TRANSLATE_NOOP("vorlix::TNotesListForm", "Identyfikator") },
        { "sort", QT_TRANSLATE_NOOP("vorlix::TNotesListForm", "Sortowanie") } };
    // The titles are set on the dataset's fields, not on the grid. A field is missing while the
    // dataset isn't open, and is then skipped.
    for (const auto& t : titles)
        if (Field* f = notes.FindField(QLatin1String(t.field)))
            f->DisplayLabel = tr(t.title);
    XDBGridDocs->setModel(Model);
    XDBGridDocs->setColumnHidden(1, true);
    XDBGridDocs->setColumnHidden(2, true);
    XDBGridDocs->horizontalHeader()->setStretchLastSection(true);
    XDBGridDocs->verticalHeader()->hide();
    XDBGridDocs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    XDBGridDocs->setWordWrap(true);
    XDBGridDocs->setAlternatingRowColors(true);
    XDBGridDocs->setSelectionBehavior(QAbstractItemView::SelectRows);
    XDBGridDocs->setSelectionMode(QAbstractItemView::SingleSelection);
    // F2 retitles a template in its cell; a double click opens it, letters search.
    XDBGridDocs->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Links the grid's current row with the dataset's cursor, on which the editing methods work.
    LinkGridCursor(XDBGridDocs, Model);
    connect(XDBGridDocs, &QTableView::doubleClicked, this, [this] { XDBGridDocsDblClick(); });
    OnKeyPress(XDBGridDocs, [this](QKeyEvent* key) { return XDBGridDocsKeyDown(key->key(), key->modifiers()); });
    KeepEnterInCells(XDBGridDocs);
    layout->addWidget(XDBGridDocs, 1);
    // The grid starts on the template located above rather than on the first row.
    ShowCurrentRow();
}

// Hands the current template's id back to TDataProt, where the constructor of the next page reads
// it. With an empty list the id read at construction is kept; after a dataset error it becomes -1,
// which the constructor doesn't look up. Nothing is saved once the connection is gone.
TNotesListForm::~TNotesListForm()
{
    if (!m_dataProt.Connected())
        return;
    DataSet& notes = *m_dataProt.notes_sql;
    try {
        if (notes.Active() && !notes.IsEmpty() && !notes.FieldByName(IdField).IsNull())
            LastNoteId = notes.FieldByName(IdField).AsInteger();
    } catch (const DataSetError&) {
        LastNoteId = -1;
    }
    // The chooser shows one line per row, so only the catalogue page may write the setting back.
    if (ChooserMode == 0 && m_settings)
        m_settings->GridListLinesCount = XDBGridDocs->property("linesPerRow").toInt();
    m_dataProt.LastNoteId = LastNoteId;
}

void TNotesListForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    int lines = 1;
    if (ChooserMode == 0) {
        HidePageMenus();
        const int stored = m_settings ? m_settings->GridListLinesCount : 0;
        // A stored count is limited to 10, and a missing or zero one gives 2: 14 becomes 10, 0
        // becomes 2. The chooser keeps the 1 set above.
        lines = stored > 0 ? qMin(stored, 10) : 2;
    }
    // The count is kept as a property of the grid because the destructor reads it from there.
    XDBGridDocs->setProperty("linesPerRow", lines);
    // The row height is the text lines plus 6 pixels: with a line spacing of 16, two lines give
    // 38.
    XDBGridDocs->verticalHeader()->setDefaultSectionSize(lines * XDBGridDocs->fontMetrics().lineSpacing() + 6);
    // Access is worked out again on each showing and must be set before the calls below that use
    // it. Without a connection it is 0, so the page can't be edited.
    AccessLevel = m_dataProt.Connected() && m_dataProt.CheckAccess(9) ? 1 : 0;
    ApplyAccessToControl(NotesDBNavigator, AccessLevel);
    ApplyAccessToControl(XDBGridDocs, AccessLevel);
    // Moving and numbering change the catalogue too.
    for (QAction* a : { NoteMoveUpAct, NoteMoveDownAct, NoteAZSortAct })
        a->setEnabled(AccessLevel == 1);
    ShowCurrentRow();
    // A disabled grid can't take the focus, and access rights may just have disabled it.
    if (XDBGridDocs->isEnabled())
        XDBGridDocs->setFocus();
}

// Most changes on this page go through here. False means the edits were not stored, and callers
// then stop before they touch the data further.
bool TNotesListForm::StoreEdits()
{
    return StoreCatalogueEdits(this, { m_dataProt.notes_sql });
}

void TNotesListForm::closeEvent(QCloseEvent* event)
{
    // Leaving the page keeps what its list shows; a failed store keeps the page.
    if (!StoreEdits()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TNotesListForm::HidePageMenus()
{
    HidePageMenuEntries(this);
}

void TNotesListForm::ShowCurrentRow()
{
    const DataSet& notes = *m_dataProt.notes_sql;
    // RecNo counts from 1 and model rows from 0, so record 3 is row 2. Without a current record
    // the selection is left as it was.
    if (notes.Active() && !notes.IsEmpty() && notes.RecNo() > 0)
        XDBGridDocs->setCurrentIndex(Model->index(notes.RecNo() - 1, 0));
}

void TNotesListForm::XDBGridDocsDblClick()
{
    if (!m_dataProt.Connected())
        return;
    // Picking a template changes nothing, so the chooser needs no editing rights; these are
    // checked only for opening the editor.
    if (ChooserMode == 1) {
        emit Picked();
        return;
    }
    if (AccessLevel != 1)
        return;
    EditCurrentNote();
}

// Opens the current template in the text editor and stores the result. Also called for a row just
// appended, which must already be the current record.
void TNotesListForm::EditCurrentNote()
{
    SqlDataSet& notes = *m_dataProt.notes_sql;
    // Failures leave the dataset as they found it, without a message.
    try {
        // Pending edits, a newly appended row included, are stored before the editor opens. The
        // list is tested for rows only after that.
        if (!notes.Active() || !StoreEdits() || notes.IsEmpty())
            return;
        // The editor is a shared instance and may hold another document, so text, title and print
        // place are all loaded before exec.
        TRtfEditDlg& editor = TRtfEditDlg::Shared(window(), &m_dataProt);
        editor.LoadDocument(4, tr("Edytor tekstu - [Szablon dokumentu]"),
            notes.FieldByName(QStringLiteral("firstline")).AsString(),
            notes.FieldByName(QStringLiteral("description")).AsString(),
            notes.FieldByName(QStringLiteral("kind_id")).AsInteger());
        if (editor.exec() != QDialog::Accepted)
            return;
        // The row is put into editing only after the editor was accepted, so cancelling leaves the
        // fields untouched.
        if (!notes.Edit())
            return;
        notes.FieldByName(QStringLiteral("description")).SetValue(editor.GetRtfText());
        QString title = editor.GetTitle();
        // A template without a title would be a blank line in the list, so it is named after its
        // id: id 12 gives "Szablon nr 12". The title is cut to 255 characters when stored.
        if (title.isEmpty())
            title = QStringLiteral("Szablon nr ") + notes.FieldByName(IdField).AsString();
        notes.FieldByName(QStringLiteral("firstline")).SetValue(title.left(255));
        notes.FieldByName(QStringLiteral("kind_id")).SetValue(editor.GetPrintPlace());
        if (!StoreEdits())
            return;
        // The stored data is read again and the cursor returns to the same template by its id.
        m_dataProt.ReopenAndLocate(notes, IdField);
        ShowCurrentRow();
    } catch (const DataSetError&) {
    }
}

bool TNotesListForm::XDBGridDocsKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    SqlDataSet& notes = *m_dataProt.notes_sql;
    // Enter on the numeric pad carries the keypad modifier, so that counts as plain too.
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (plain && (key == Qt::Key_Insert || key == Qt::Key_F8 || enter)) {
        // Handled before MayEdit, because a user without editing rights may still pick a template.
        if (enter && ChooserMode == 1) {
            emit Picked();
            return true;
        }
        // The key is used up even when editing is refused, so Insert or F8 does not go on to the
        // search or the grid.
        if (!MayEdit())
            return true;
        try {
            if (key == Qt::Key_Insert && notes.Active()) {
                // Earlier edits are stored before the new row is added; if that fails, nothing is
                // appended and the editor stays closed.
                if (StoreEdits() && notes.Append())
                    EditCurrentNote();
            } else if (key == Qt::Key_F8 && notes.Active() && !notes.IsEmpty()) {
                if (StoreEdits() && notes.Delete())
                    StoreEdits();
            } else if (enter) {
                XDBGridDocsDblClick();
            }
        } catch (const DataSetError&) {
        }
        return true;
    }
    // The key is passed on as a variable that the search can change. A 0 afterwards means the
    // search took the key; otherwise the grid handles it as usual.
    int code = key;
    AppServices::current().GridSearchKeyDown(XDBGridDocs, code, modifiers, NoteSearchAct, NoteSearchEdit);
    return code == 0;
}

void TNotesListForm::NotesDBNavigatorClick(NavigatorButton button)
{
    SqlDataSet& notes = *m_dataProt.notes_sql;
    if (!notes.Active())
        return;
    // Moving through the list is open to everyone; adding, deleting and opening the editor need
    // the access level.
    const bool mayEdit = AccessLevel == 1;
    try {
        switch (button) {
        case NavigatorButton::First:
            notes.First();
            break;
        case NavigatorButton::Prior:
            notes.Prior();
            break;
        case NavigatorButton::Next:
            notes.Next();
            break;
        case NavigatorButton::Last:
            notes.Last();
            break;
        case NavigatorButton::Insert:
            // On the catalogue page a new template goes straight to the editor. The chooser
            // doesn't open the editor, so there the new row is simply stored.
            if (mayEdit && StoreEdits() && notes.Append()) {
                if (ChooserMode == 0)
                    EditCurrentNote();
                else
                    StoreEdits();
            }
            break;
        case NavigatorButton::Delete:
            // The deletion takes effect in the dataset first, and the second StoreEdits writes it
            // to the database.
            if (mayEdit && !notes.IsEmpty() && StoreEdits() && notes.Delete())
                StoreEdits();
            break;
        case NavigatorButton::Edit:
            if (mayEdit && !notes.IsEmpty() && ChooserMode == 0)
                EditCurrentNote();
            break;
        case NavigatorButton::Post:
            StoreEdits();
            break;
        case NavigatorButton::Cancel:
            notes.Cancel();
            break;
        case NavigatorButton::Refresh:
            // What the list shows is stored before it is read again.
            if (StoreEdits())
                m_dataProt.ReopenAndLocate(notes, IdField);
            break;
        }
    } catch (const DataSetError&) {
    }
    // Runs after each button, also after a dataset error, so the grid shows where the cursor
    // really is.
    ShowCurrentRow();
}

void TNotesListForm::NoteSearchActExecute()
{
    if (SearchPanel->isVisible()) {
        // Clearing the text fires textChanged, which removes the filter. Without this the list
        // would stay filtered with no visible search field to explain it.
        NoteSearchEdit->clear();
        SearchPanel->hide();
        // setChecked doesn't emit triggered, so this method is not called again from here. It is
        // needed because the panel can also be closed from the keyboard, where the button's state
        // would otherwise stay behind.
        NoteSearchAct->setChecked(false);
        if (XDBGridDocs->isEnabled())
            XDBGridDocs->setFocus();
    } else {
        SearchPanel->show();
        NoteSearchAct->setChecked(true);
        NoteSearchEdit->setFocus();
    }
}

void TNotesListForm::NoteSearchEditChange(const QString& text)
{
    DataSet& notes = *m_dataProt.notes_sql;
    if (!m_dataProt.Connected() || !notes.Active())
        return;
    try {
        if (!text.isEmpty()) {
            // The yellow background reminds the user that part of the list is hidden.
            NoteSearchEdit->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; }"));
            // Filtered here rather than in SQL: every character, quotes too, is only looked for.
            notes.OnFilterRecord = [text](DataSet& ds) {
                return ds.FieldByName(QStringLiteral("firstline")).AsString().contains(text, Qt::CaseInsensitive);
            };
            // Switching the filter off and on again makes the dataset test its rows against the
            // new text; while one is typing, it is already on from the letter before.
            notes.SetFiltered(false);
            notes.SetFiltered(true);
        } else {
            NoteSearchEdit->setStyleSheet(QString());
            // The filter is switched off before its handler is removed, so it is never active
            // without one.
            notes.SetFiltered(false);
            notes.OnFilterRecord = nullptr;
        }
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
    }
    ShowCurrentRow();
}

bool TNotesListForm::NoteSearchEditKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    // Enter and Down both leave the field for the list, but the filter stays on so that the user
    // can move among the hits.
    if ((plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) || key == Qt::Key_Down) {
        // Two controls on: past the search panel to the list.
        FocusNext(NoteSearchEdit);
        // The second step is skipped when the first one already reached the list; otherwise the
        // focus would move past it.
        if (QWidget* next = QApplication::focusWidget(); next && next != XDBGridDocs)
            FocusNext(next);
        return true;
    }
    if (key == Qt::Key_F && modifiers == Qt::ControlModifier) {
        NoteSearchActExecute();
        return true;
    }
    if (key == Qt::Key_Escape) {
        NoteSearchActExecute();
        // Closing the panel normally moves the focus to the list already; this covers the case
        // where it did not get there.
        if (XDBGridDocs->isEnabled() && !XDBGridDocs->hasFocus())
            XDBGridDocs->setFocus();
        return true;
    }
    return false;
}

// A direction of 1 moves the template up and 0 moves it down. Only the sort field is changed.
void TNotesListForm::MoveNote(int direction)
{
    if (!MayEdit())
        return;
    SqlDataSet& notes = *m_dataProt.notes_sql;
    if (!notes.Active() || notes.IsEmpty())
        return;
    try {
        // Pending edits are stored first, so that the ApplyUpdates below has only the move to
        // write.
        if (!StoreEdits())
            return;
        m_dataProt.MoveRecord(notes, direction, { QStringLiteral("sort") }, IdField);
        if (!notes.ApplyUpdates()) {
            Prompt::current().error(notes.LastError());
            return;
        }
        m_dataProt.ReopenAndLocate(notes, IdField);
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
    }
    ShowCurrentRow();
}

void TNotesListForm::NoteMoveUpActExecute()
{
    MoveNote(1);
}

void TNotesListForm::NoteMoveDownActExecute()
{
    MoveNote(0);
}

// Numbers the templates in title order by writing new sort values; the alphabetical order is thus
// stored, and later moves start from it.
void TNotesListForm::NoteAZSortActExecute()
{
    if (!MayEdit())
        return;
    SqlDataSet& notes = *m_dataProt.notes_sql;
    if (!m_dataProt.Connected() || !StoreEdits())
        return;
    notes.DisableControls();
    try {
        // The id is remembered because reopening loses the cursor; -1 stands for no current
        // template.
        int current = -1;
        if (notes.Active() && !notes.IsEmpty())
            current = notes.FieldByName(IdField).AsInteger();
        // A failed Open becomes an exception, so all steps of the sorting end in the one catch
        // below.
        auto reopen = [&notes](const QString& sql) {
            notes.Close();
            notes.SetSql(sql);
            if (!notes.Open())
                throw DataSetError(notes.LastError());
        };
        reopen(QStringLiteral("SELECT * FROM notes order by firstline"));
        // The ids are collected before any row is changed, so the numbering follows a fixed list
        // and not a dataset that is being edited. Titles B (id 5) and A (id 9) give the list 9, 5:
        // id 9 gets sort 0 and id 5 gets 1.
        QVariantList ids;
        for (int row = 0; row < notes.RecordCount(); ++row)
            ids << notes.ValueAt(row, notes.FieldByName(IdField).Index());
        // All numbers are stored together, or none.
        for (int i = 0; i < ids.size(); ++i) {
            if (!notes.Locate(IdField, ids.at(i)) || !notes.Edit())
                continue;
            notes.FieldByName(QStringLiteral("sort")).SetValue(i);
            notes.Post();
        }
        if (!notes.ApplyUpdates()) {
            // The error text is read before CancelUpdates, which could replace it. The cancel
            // drops the numbers that were not stored, so a later store can't write them by
            // accident.
            const QString error = notes.LastError();
            notes.CancelUpdates();
            throw DataSetError(error);
        }
        // The dataset keeps this SQL afterwards, so later reopenings show the stored order too.
        reopen(QStringLiteral("SELECT * FROM notes order by sort"));
        if (current >= 0)
            notes.Locate(IdField, current);
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
    }
    // Reached after an error as well, because the catch above doesn't return; otherwise the grid
    // would stay frozen.
    notes.EnableControls();
    ShowCurrentRow();
}

} // namespace vorlix
