/*
 * Lets the user pick a circuit text from the catalogue or type one, and can add a typed text to
 * the catalogue on OK. Showing the dialog opens the catalogue, builds the tree of kinds and fills
 * the edit line, so KindId and InitialText must be set before that. The tree's selection filters
 * the shared circuts_sql dataset, whose current record the grid follows and CopyCurrent() copies
 * into the line. An accepted close passes through done() and CloseQuery(), which leaves the chosen
 * text in LastText.
 */
#include "circutsdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/helpfile.h"
#include "shell/ui/listgrids.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlix
{

TCircutsDlg::TCircutsDlg(TDataProt& dataProt, TSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_dataProt(dataProt)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("CircutsDlg"));
    setWindowTitle(tr("Obwody oraz urządzenia"));
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    FilterTreeView = new QTreeWidget(this);
    FilterTreeView->setObjectName(QStringLiteral("FilterTreeView"));
    FilterTreeView->setHeaderHidden(true);
    FilterTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FilterTreeView->setMaximumWidth(180);
    body->addWidget(FilterTreeView);
    auto* right = new QVBoxLayout;
    auto* hint = new QLabel(tr("Aby wybrać pozycję kliknij myszką lub naciśnij spację."), this);
    hint->setWordWrap(true);
    right->addWidget(hint);
    CircutsEdit = new QLineEdit(this);
    CircutsEdit->setObjectName(QStringLiteral("CircutsEdit"));
    right->addWidget(CircutsEdit);
    CircutsDBGrid = new QTableView(this);
    CircutsDBGrid->setObjectName(QStringLiteral("CircutsDBGrid"));
    auto* model = new DataSetModel(dataProt.circuts_sql, CircutsDBGrid);
    CircutsDBGrid->setModel(model);
    // The catalogue may open only when the dialog is first shown.
    auto onlyDescription = [this, model] {
        if (Field* f = m_dataProt.circuts_sql->FindField(QStringLiteral("description")))
            f->DisplayLabel = tr("Opis obwodu lub urządzenia");
        for (int c = 0; c < model->columnCount(); ++c)
            CircutsDBGrid->setColumnHidden(c, c != model->columnOf(QStringLiteral("description")));
    };
    // Run once for a dataset that is already open and again after each model reset, because the
    // columns are known only once the dataset has its fields.
    onlyDescription();
    connect(model, &QAbstractItemModel::modelReset, this, onlyDescription);
    CircutsDBGrid->horizontalHeader()->setStretchLastSection(true);
    CircutsDBGrid->verticalHeader()->hide();
    CircutsDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    CircutsDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    right->addWidget(CircutsDBGrid, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    OptionPanel = new QWidget(this);
    OptionPanel->setObjectName(QStringLiteral("OptionPanel"));
    auto* options = new QHBoxLayout(OptionPanel);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(new QLabel(tr("Pytanie"), OptionPanel));
    AppendCircuitComboBox = new QComboBox(OptionPanel);
    AppendCircuitComboBox->setObjectName(QStringLiteral("AppendCircuitComboBox"));
    AppendCircuitComboBox->addItems(
        { tr("Pytaj czy dadawać"), tr("Dodawaj bez pytania"), tr("Nie dodawaj bez pytania") });
    options->addWidget(AppendCircuitComboBox, 1);
    OptionPanel->hide();
    layout->addWidget(OptionPanel);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* more = buttons->addButton(tr("Opcje..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Pomoc"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpBtn"));
    connect(help, &QPushButton::clicked, this, &ShowHelpFile);
    connect(more, &QPushButton::clicked, this, [this] { OptionPanel->setVisible(OptionPanel->isHidden()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(FilterTreeView, &QTreeWidget::itemSelectionChanged, this, &TCircutsDlg::FilterTreeViewSelectionChange);
    // Only typing emits textEdited; setText() does not. So CopyCurrent() can fill the line without
    // starting a search that would move the dataset's cursor.
    connect(CircutsEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            m_dataProt.circuts_sql->Locate(QStringLiteral("description"), text,
                LocateCaseInsensitive | LocatePartialKey);
    });
    LinkGridCursor(CircutsDBGrid, model);
    InstallKeys();
    connect(CircutsDBGrid, &QTableView::clicked, this, [this] { CopyCurrent(); });
    connect(CircutsDBGrid, &QTableView::pressed, this, [this] { CopyCurrent(); });
    connect(CircutsDBGrid, &QTableView::doubleClicked, this, [this] {
        CopyCurrent();
        accept();
    });
}

// Links the line and the grid by keyboard, so that the user can type, move and pick without the
// mouse. A handler returns true for a key it has dealt with and false for one that it leaves to
// the widget.
void TCircutsDlg::InstallKeys()
{
    OnKeyPress(CircutsEdit, [this](QKeyEvent* key) {
        switch (key->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // The grid takes over, with the key.
            CircutsDBGrid->setFocus();
            // sendEvent() delivers at once, so the event can live on the stack. Up and Down reach
            // the grid's handler below, which moves and copies; the page keys are left to the
            // table itself.
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(CircutsDBGrid, &again);
            return true;
        }
        case Qt::Key_F2:
            CopyCurrent();
            return true;
        default:
            return false;
        }
    });
    OnKeyPress(CircutsDBGrid, [this](QKeyEvent* key) {
        SqlDataSet& circuits = *m_dataProt.circuts_sql;
        switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_F2:
            CopyCurrent();
            CircutsEdit->setFocus();
            return true;
        case Qt::Key_Delete:
        case Qt::Key_F8:
            // The catalogue asks before it deletes.
            if (circuits.Active() && !circuits.IsEmpty() && circuits.Delete())
                circuits.ApplyUpdates();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Confirms as the default button "OK" does.
            CopyCurrent();
            accept();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Moves and copies, without a search.
            if (circuits.Active()) {
                key->key() == Qt::Key_Up ? circuits.Prior() : circuits.Next();
                CopyCurrent();
            }
            return true;
        default:
            break;
        }
        // Qt's codes for these keys equal ASCII, 48 being "0" and 90 "Z"; the few signs between
        // digits and letters pass as well. Keys held with Ctrl or Alt are excluded, so shortcuts
        // do not start a search.
        if (key->key() >= 48 && key->key() <= 90 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // A letter or digit starts a new search with it.
            const QString text = QString(QChar(key->key())).toUpper();
            CircutsEdit->setText(text);
            CircutsEdit->setFocus();
            // Focus may select the line's text, and the next key would then replace the first
            // letter; placing the cursor at the end lets typing continue the word.
            CircutsEdit->setCursorPosition(text.size());
            // Called by hand, as the setText() above does not emit textEdited.
            circuits.Locate(QStringLiteral("description"), text, LocateCaseInsensitive | LocatePartialKey);
            return true;
        }
        return false;
    });
}

// Prepares the dialog anew at each showing. The catalogue is opened before the tree is filled,
// because a preselected kind sets the filter on it at once.
void TCircutsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_dataProt.circuts_sql->Active())
        m_dataProt.circuts_sql->Open();
    FillKindTree();
    // Without a text from the caller the line offers the last one accepted here; it is selected,
    // so typing replaces it.
    CircutsEdit->setText(InitialText.isEmpty() ? LastText : InitialText);
    CircutsEdit->selectAll();
    AppendCircuitComboBox->setCurrentIndex(m_settings.AppendCircuit);
    CircutsEdit->setFocus();
}

void TCircutsDlg::hideEvent(QHideEvent* event)
{
    FilterTreeView->clear();
    QDialog::hideEvent(event);
}

// Builds the tree from the p_kind table under one root and preselects the kind in KindId. A failed
// query is reported and leaves the root alone in the tree.
void TCircutsDlg::FillKindTree()
{
    // Clearing and selecting would otherwise run the filter on half-built states; it is run once
    // at the end instead.
    FilterTreeView->blockSignals(true);
    FilterTreeView->clear();
    auto* root = new QTreeWidgetItem(FilterTreeView, { LoadStr(20020) });
    // Kind 0 marks the root, which stands for all kinds. The rows below keep ids above 1, so none
    // of them can be mistaken for it.
    root->setData(0, Qt::UserRole, 0);
    QSqlQuery q(m_dataProt.Connection());
    if (q.exec(QStringLiteral("SELECT * FROM p_kind ORDER BY pos ASC"))) {
        while (q.next()) {
            const int id = q.value(QStringLiteral("id")).toInt();
            if (id <= 1)
                continue;
            auto* item = new QTreeWidgetItem(root, { q.value(QStringLiteral("symbol")).toString() });
            item->setData(0, Qt::UserRole, id);
            if (id == KindId)
                item->setSelected(true);
        }
    } else {
        Prompt::current().error(q.lastError().text());
    }
    FilterTreeView->expandAll();
    FilterTreeView->blockSignals(false);
    if (!FilterTreeView->selectedItems().isEmpty())
        FilterTreeViewSelectionChange();
}

// Turns the tree's selection into the catalogue's filter. Selecting kinds 3 and 5 gives the set
// {-1, 3, 5}; if the root is among the selected items, the set is emptied and the filter stays
// off.
void TCircutsDlg::FilterTreeViewSelectionChange()
{
    // The -1 keeps the set from being empty when nothing is selected, as an empty set means all
    // kinds.
    std::set<int> kinds { -1 };
    bool all = false;
    for (QTreeWidgetItem* item : FilterTreeView->selectedItems()) {
        const int kind = item->data(0, Qt::UserRole).toInt();
        if (kind == 0)
            all = true;
        else
            kinds.insert(kind);
    }
    if (all)
        kinds.clear();
    // The same choice again would only filter the catalogue a second time.
    if (kinds == m_kinds && all == m_allKinds)
        return;
    m_kinds = kinds;
    m_allKinds = all;
    DataSet& circuits = *m_dataProt.circuts_sql;
    // The old filter goes off before its function is replaced, and for the root's choice it simply
    // stays off.
    circuits.SetFiltered(false);
    if (all)
        return;
    // The set is captured by value, so the filter does not depend on later changes of m_kinds.
    // Records without a kind are left out while it is on.
    circuits.OnFilterRecord = [kinds](DataSet& ds) {
        const Field& kind = ds.FieldByName(QStringLiteral("kind_id"));
        return !kind.IsNull() && kinds.count(kind.AsInteger()) > 0;
    };
    circuits.SetFiltered(true);
}

QString TCircutsDlg::CurrentDescription() const
{
    const DataSet& circuits = *m_dataProt.circuts_sql;
    if (!circuits.Active() || circuits.IsEmpty())
        return {};
    return circuits.FieldByName(QStringLiteral("description")).AsString();
}

void TCircutsDlg::CopyCurrent()
{
    CircutsEdit->setText(CurrentDescription());
    CircutsEdit->selectAll();
}

// Asks the database and not the filtered dataset, so a text stored under another kind is found
// too. A failed query counts as not found.
bool TCircutsDlg::CatalogueHolds(const QString& text) const
{
    // Compared as it is: "_" and "%" are ordinary letters in a circuit's name.
    QSqlQuery q(m_dataProt.Connection());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM circuts WHERE description = ?"));
    q.addBindValue(text);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

// Settles the text before OK may close the dialog: fills an empty line, stores the option and
// deals with a text that is new to the catalogue.
bool TCircutsDlg::CloseQuery()
{
    int kind = KindId;
    // The tree's current item decides the kind of a new circuit; with the root (0) or no item,
    // KindId does.
    if (QTreeWidgetItem* focused = FilterTreeView->currentItem(); focused && focused->data(0, Qt::UserRole).toInt() > 0)
        kind = focused->data(0, Qt::UserRole).toInt();
    if (CircutsEdit->text().isEmpty())
        CircutsEdit->setText(CurrentDescription());
    // Stored before it is used below, so a change made in the options panel already applies to
    // this OK.
    m_settings.AppendCircuit = AppendCircuitComboBox->currentIndex();
    const QString text = CircutsEdit->text();
    bool allowed = true;
    if (!CatalogueHolds(text)) {
        // Choice 1 adds and choice 2 declines without asking; otherwise the user is asked.
        int answer = m_settings.AppendCircuit == 1 ? Prompt::Yes
            : m_settings.AppendCircuit == 2
            ? Prompt::No
            : Prompt::current().yesNoCancel(tr("Czy dodać nowy obwód?\n") + text);
        if (answer == Prompt::Yes && !text.isEmpty()) {
            SqlDataSet& circuits = *m_dataProt.circuts_sql;
            if (!circuits.Active())
                circuits.Open();
            if (circuits.Append()) {
                circuits.FieldByName(QStringLiteral("description")).SetValue(text);
                circuits.FieldByName(QStringLiteral("kind_id")).SetValue(kind);
                if (!circuits.Post() || !circuits.ApplyUpdates())
                    Prompt::current().error(circuits.LastError());
            }
        } else if (answer == Prompt::Cancel) {
            allowed = false;
        } else {
            // Reached by No and by Yes with an empty text. A typed text is then used without being
            // added, while an empty one keeps the dialog open.
            allowed = !text.isEmpty();
        }
    }
    if (allowed)
        LastText = text;
    return allowed;
}

// Only an accepted close is checked; a cancel goes straight through. CloseQuery() has to run
// before QDialog::done(), because hiding the dialog clears the tree whose current item it reads.
void TCircutsDlg::done(int result)
{
    if (result == QDialog::Accepted && !CloseQuery())
        return;
    QDialog::done(result);
}

} // namespace vorlix
