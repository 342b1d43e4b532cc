/*
 * Lets the user compose a text from catalogue entries and, with the needed access, edit the
 * catalogue itself. The grid and its buttons work on the shared decisions_sql dataset, and taking
 * an entry inserts it into the memo, where the result is left. StoreEdits() stands before the
 * steps that would move away from an open edit, and a refusal stops them, even the closing in
 * done(). ExecCatalogue() wraps a run in its own kind filter and removes it afterwards; the last
 * accepted entry is remembered in TDataProt for the next showing.
 */
#include "decisionsdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/ui/openedit.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/helpfile.h"
#include "shell/ui/listgrids.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // Enter of either key without Ctrl, Shift or Alt.
    bool PlainEnter(const QKeyEvent* key)
    {
        // The keypad flag is not among the tested modifiers, so the keypad's Enter passes although
        // Qt reports it with that flag.
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
    }

} // namespace

TDecisionsDlg::TDecisionsDlg(TDataProt& dataProt, QWidget* parent)
    : QDialog(parent)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("DecisionsDlg"));
    setWindowTitle(tr("Kartoteka uwag i orzeczeń"));
    resize(560, 480);
    auto* layout = new QVBoxLayout(this);
    DataSet& decisions = *dataProt.decisions_sql;
    // Opens the catalogue if it can, so that the model below is built on a dataset that already
    // has its fields.
    GoToLastDecision();
    NotesDBGrid = new QTableView(this);
    NotesDBGrid->setObjectName(QStringLiteral("NotesDBGrid"));
    auto* model = new HeaderedDataSetModel(&decisions, NotesDBGrid);
    model->SetColumnHeader(QStringLiteral("description"), tr("Kartoteka"));
    // Four lines of an entry start at the top of its row.
    model->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    NotesDBGrid->setModel(model);
    // Only the text shows, also after the catalogue is read again.
    auto onlyDescription = [this, model] {
        for (int c = 0; c < model->columnCount(); ++c)
            NotesDBGrid->setColumnHidden(c, c != model->columnOf(QStringLiteral("description")));
    };
    onlyDescription();
    connect(model, &QAbstractItemModel::modelReset, this, onlyDescription);
    NotesDBGrid->horizontalHeader()->setStretchLastSection(true);
    // The pixel height follows the font: with a line spacing of 16 a row is 4 * 16 + 4 = 68 high.
    NotesDBGrid->verticalHeader()->setDefaultSectionSize(4 * fontMetrics().lineSpacing() + 4);
    NotesDBGrid->verticalHeader()->hide();
    NotesDBGrid->setWordWrap(true);
    NotesDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double click takes the entry into the memo; F2 or typing edits the cell.
    NotesDBGrid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    layout->addWidget(NotesDBGrid, 2);
    LinkGridCursor(NotesDBGrid, model);
    NotesXDBNavigator = new QWidget(this);
    NotesXDBNavigator->setObjectName(QStringLiteral("NotesXDBNavigator"));
    // Sizes are given for 96 dpi and scaled: at 144 dpi the 28 become 42.
    NotesXDBNavigator->setFixedHeight(28 * logicalDpiY() / 96);
    auto* navigator = new QHBoxLayout(NotesXDBNavigator);
    navigator->setContentsMargins(0, 0, 0, 0);
    // QT_TRANSLATE_NOOP only marks a caption for translation, and tr() in the loop looks it up at
    // run time. Its context must stay the class's qualified name, or the lookup finds nothing.
    const struct {
        const char* name;
        const char* caption;
        NavigatorButton role;
    } navButtons[] = {
        { "InsertBtn", QT_TRANSLATE_NOOP("vorlix::TDecisionsDlg", "Dodaj"), NavigatorButton::Insert },
        { "DeleteBtn", QT_TRANSLATE_NOOP("vorlix::TDecisionsDlg", "Usuń"), NavigatorButton::Delete },
        { "EditBtn", QT_TRANSLATE_NOOP("vorlix::TDecisionsDlg", "Edytuj"), NavigatorButton::Edit },
        { "PostBtn", QT_TRANSLATE_NOOP("vorlix::TDecisionsDlg", "Zapisz"), NavigatorButton::Post },
        { "RefreshBtn", QT_TRANSLATE_NOOP("vorlix::TDecisionsDlg", "Odśwież"), NavigatorButton::Refresh },
    };
    for (const auto& b : navButtons) {
        auto* button = new QToolButton(NotesXDBNavigator);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(tr(b.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        SetNavigatorButton(button, b.role);
        navigator->addWidget(button);
        // The role is copied into the lambda, because the table and the loop variable are gone
        // when a click arrives.
        connect(button, &QToolButton::clicked, this, [this, role = b.role] { NavigatorClick(role); });
    }
    navigator->addStretch(1);
    layout->addWidget(NotesXDBNavigator);
    layout->addWidget(new QLabel(tr("Edytowany tekst:"), this));
    NotesMemo = new QPlainTextEdit(this);
    NotesMemo->setObjectName(QStringLiteral("NotesMemo"));
    NotesMemo->setTabChangesFocus(true);
    layout->addWidget(NotesMemo, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("ButtonPanel"));
    buttons->setFixedHeight(34 * logicalDpiY() / 96);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    // A click leaves the focus in a cell being typed, so that the cancel drops it rather than
    // the focus leaving it storing it first.
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole)->setFocusPolicy(Qt::TabFocus);
    QPushButton* help = buttons->addButton(tr("Pomoc"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpBtn"));
    connect(help, &QPushButton::clicked, this, &ShowHelpFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // "Anuluj" drops a cell still being typed; what was confirmed stays in the catalogue.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        DropOpenEdits(this);
        reject();
    });
    layout->addWidget(buttons);
    connect(NotesDBGrid, &QTableView::doubleClicked, this, &TDecisionsDlg::TakeCurrentEntry);
    OnKeyPress(NotesDBGrid, [this](QKeyEvent* key) {
        if (PlainEnter(key)) {
            TakeCurrentEntry();
            return true;
        }
        return false;
    });
    KeepEnterInCells(NotesDBGrid);
    // Enter in the edited text moves on, as Tab does: it neither breaks the line nor confirms.
    OnKeyPress(NotesMemo, [this](QKeyEvent* key) {
        if (PlainEnter(key)) {
            FocusNext(NotesMemo);
            return true;
        }
        return false;
    });
}

// Carries out one button on the catalogue. Branches that open a cell editor return early, as the
// setFocus() at the end would take the focus from it; the others that break give the focus back to
// the grid.
void TDecisionsDlg::NavigatorClick(NavigatorButton role)
{
    SqlDataSet& decisions = *m_dataProt.decisions_sql;
    if (!decisions.Active())
        return;
    switch (role) {
    case NavigatorButton::Insert:
        // A pending edit is stored first, and if that fails no new entry is begun.
        if (!StoreEdits() || !decisions.Append())
            break;
        decisions.FieldByName(QStringLiteral("description")).SetValue(LoadStr(22380));
        // The new entry takes the kind being filtered for: under filter 3 it gets kind_id 3 and so
        // passes the filter.
        if (Field* kind = decisions.FindField(QStringLiteral("kind_id")); kind && m_kind >= 0)
            kind->SetValue(m_kind);
        EditCurrentEntry();
        return;
    case NavigatorButton::Delete:
        // No question of its own: the catalogue's rule asks, when it has one.
        if (!decisions.IsEmpty() && StoreEdits() && decisions.Delete())
            StoreEdits();
        break;
    case NavigatorButton::Edit:
        if (!decisions.IsEmpty() && decisions.Edit()) {
            EditCurrentEntry();
            return;
        }
        break;
    case NavigatorButton::Post:
        StoreEdits();
        break;
    case NavigatorButton::Refresh:
        // What the grid shows is stored before the catalogue is read again.
        if (StoreEdits())
            m_dataProt.ReopenAndLocate(decisions, QStringLiteral("id"));
        return;
    default:
        break;
    }
    NotesDBGrid->setFocus();
}

// Called from the constructor and at each showing, so it opens the dataset only when needed and
// only with a connection. A negative LastDecisionId means that no entry is remembered, and the
// cursor stays where it is.
void TDecisionsDlg::GoToLastDecision()
{
    DataSet& decisions = *m_dataProt.decisions_sql;
    if (!decisions.Active() && m_dataProt.Connected())
        decisions.Open();
    if (decisions.Active() && m_dataProt.LastDecisionId >= 0)
        decisions.Locate(QStringLiteral("id"), m_dataProt.LastDecisionId);
}

bool TDecisionsDlg::StoreEdits()
{
    return StoreCatalogueEdits(this, { m_dataProt.decisions_sql });
}

// Opens the cell editor on the dataset's current record. RecNo() counts from 1 and model rows from
// 0, so record 1 is row 0; below 1 there is no record to edit.
void TDecisionsDlg::EditCurrentEntry()
{
    const DataSet& decisions = *m_dataProt.decisions_sql;
    // The cast is unchecked: it holds as long as the grid shows the model set in the constructor
    // and no proxy in front of it.
    const auto* model = static_cast<const DataSetModel*>(NotesDBGrid->model());
    if (decisions.RecNo() < 1)
        return;
    const QModelIndex cell
        = model->index(decisions.RecNo() - 1, model->columnOf(QStringLiteral("description")));
    NotesDBGrid->setFocus();
    NotesDBGrid->setCurrentIndex(cell);
    NotesDBGrid->edit(cell);
}

// Shows only entries of one kind; a negative kind removes the filter. The kind is also kept for
// new entries in NavigatorClick().
void TDecisionsDlg::SetKindFilter(int kind)
{
    DataSet& decisions = *m_dataProt.decisions_sql;
    decisions.SetFiltered(false);
    m_kind = kind;
    if (kind < 0)
        return;
    decisions.OnFilterRecord
        = [kind](DataSet& ds) { return ds.FieldByName(QStringLiteral("kind_id")).AsInteger() == kind; };
    decisions.SetFiltered(true);
}

// Runs the dialog on the entries of kind 0. The memo is emptied first, so that taking a single
// entry makes it the whole text and closes the dialog at once.
int TDecisionsDlg::ExecCatalogue()
{
    SetKindFilter(0);
    NotesMemo->clear();
    const int result = exec();
    // The editor's callers set the filter they need; none is left behind.
    SetKindFilter(-1);
    return result;
}

void TDecisionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    GoToLastDecision();
    // The catalogue is edited only with entry 11 of the access list; taking entries always works.
    AccessLevel = m_dataProt.CheckAccess(11) ? 1 : 0;
    ApplyAccessToControl(NotesXDBNavigator, AccessLevel);
    ApplyAccessToControl(NotesDBGrid, AccessLevel);
    NotesMemo->setFocus();
    // With the old text selected, the first entry taken replaces it and is not added to it. The
    // focus then returns to the grid for choosing.
    NotesMemo->selectAll();
    NotesDBGrid->setFocus();
}

QString TDecisionsDlg::CurrentDescription() const
{
    const DataSet& decisions = *m_dataProt.decisions_sql;
    if (!decisions.Active() || decisions.IsEmpty())
        return {};
    return decisions.FieldByName(QStringLiteral("description")).AsString();
}

// Inserts at the memo's cursor, replacing a selection. If the memo then holds just this entry, the
// choice is complete and the dialog closes; with other text around it, it stays open for more.
void TDecisionsDlg::TakeCurrentEntry()
{
    const QString entry = CurrentDescription();
    NotesMemo->textCursor().insertText(entry);
    NotesMemo->setFocus();
    if (NotesMemo->toPlainText() == entry)
        accept();
}

// A store that fails keeps the dialog open, on a cancel as well as on OK.
void TDecisionsDlg::done(int result)
{
    // The catalogue keeps what was edited in it, whichever way the dialog closes.
    if (!StoreEdits())
        return;
    if (result == QDialog::Accepted) {
        DataSet& decisions = *m_dataProt.decisions_sql;
        if (decisions.Active() && !decisions.IsEmpty())
            m_dataProt.LastDecisionId = decisions.FieldByName(QStringLiteral("id")).AsInteger();
        // OK without a text takes the current entry, so choosing a row and confirming is enough.
        if (NotesMemo->toPlainText().isEmpty())
            NotesMemo->setPlainText(CurrentDescription());
    }
    QDialog::done(result);
}

} // namespace vorlix
