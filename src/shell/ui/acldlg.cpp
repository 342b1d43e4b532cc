/*
 * Shows the access list, one program function per row with the level it requires, and lets a user
 * with the right change it. The dialog works on a dataset it is given: the grid shows it through
 * m_model, and the buttons move, insert, edit, post and delete in it. Grid row and dataset record
 * are kept in step both ways, by SelectCurrentRow and by the selection signal. Posted changes are
 * written to the database at once, and closing first stores what is still open. Each showing sets
 * up the columns and tests the right again.
 */
#include "shell/ui/acldlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/openedit.h"
#include "shell/login.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/leveldelegate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The functions a new database lists, as it stores them.
    const char* const ShippedFunctions[] = {
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja poziomów uprawnień"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Wybór bazy danych"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja własnych protokołów"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja wszystkich protokołów"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Zmiana statusu własnych protokołów"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Zmiana statusu wszystkich protokołów"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki mierników"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki wykonawców"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki szablonów dokumentów"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki zabezpieczeń"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki orzeczeń"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki norm oświetlenia"),
        QT_TRANSLATE_NOOP("vorlix::TAclDlg", "Edycja kartoteki statusów dokumentów"),
    };

    // A function a new database lists, in the language in force; one someone renamed as stored.
    QString FunctionInLanguage(const QString& stored)
    {
        // The whole text has to match byte for byte, so a function renamed by even one letter is
        // shown as stored.
        const QByteArray text = stored.toUtf8();
        for (const char* function : ShippedFunctions)
            if (text == function)
                return QCoreApplication::translate("vorlix::TAclDlg", function);
        return stored;
    }

    // The parent needs its layout already set, since the button is added to it without a test.
    QToolButton* NavButton(QWidget* parent, const QString& name, const QString& text, const QString& tip)
    {
        auto* button = new QToolButton(parent);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(tip);
        parent->layout()->addWidget(button);
        return button;
    }

} // namespace

// The dataset stays the caller's: it is not deleted here, but it is used without a null test, so
// it must be given and outlive the dialog's use. checkAccess may be empty, which counts as
// refused.
TAclDlg::TAclDlg(SqlDataSet* acl, std::function<bool(int)> checkAccess, QWidget* owner)
    : QDialog(owner)
    , m_acl(acl)
    , m_checkAccess(std::move(checkAccess))
{
    setObjectName(QStringLiteral("AclDlg"));
    setWindowTitle(tr("Poziomy dostępu do funkcji programu"));

    m_model = new DataSetModel(nullptr, this);
    // Translates only what the grid shows for this column.
    m_model->setShownText(QStringLiteral("description"), FunctionInLanguage);
    AclDBGrid = new QTableView(this);
    AclDBGrid->setObjectName(QStringLiteral("AclDBGrid"));
    AclDBGrid->setModel(m_model);
    AclDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    AclDBGrid->verticalHeader()->hide();
    AclDBGrid->horizontalHeader()->setStretchLastSection(false);

    ACLDBNavigator = new QWidget(this);
    ACLDBNavigator->setObjectName(QStringLiteral("ACLDBNavigator"));
    // Comes before the buttons, which NavButton places in this layout.
    new QHBoxLayout(ACLDBNavigator);
    ACLDBNavigator->layout()->setContentsMargins(0, 0, 0, 0);
    PriorBtn = NavButton(ACLDBNavigator, QStringLiteral("PriorBtn"), QStringLiteral("◀"), tr("Poprzedni"));
    NextBtn = NavButton(ACLDBNavigator, QStringLiteral("NextBtn"), QStringLiteral("▶"), tr("Następny"));
    InsertBtn = NavButton(ACLDBNavigator, QStringLiteral("InsertBtn"), QStringLiteral("+"), tr("Wstaw"));
    DeleteBtn = NavButton(ACLDBNavigator, QStringLiteral("DeleteBtn"), QStringLiteral("−"), tr("Usuń"));
    EditBtn = NavButton(ACLDBNavigator, QStringLiteral("EditBtn"), QStringLiteral("▲"), tr("Edytuj"));
    PostBtn = NavButton(ACLDBNavigator, QStringLiteral("PostBtn"), QStringLiteral("✓"), tr("Zapisz"));
    RefreshBtn = NavButton(ACLDBNavigator, QStringLiteral("RefreshBtn"), QStringLiteral("↻"), tr("Odśwież"));
    // These marks make ACLDBNavigator a navigator for ApplyAccessToControl, which then hides the
    // four changing buttons and leaves the other three.
    SetNavigatorButton(PriorBtn, NavigatorButton::Prior);
    SetNavigatorButton(NextBtn, NavigatorButton::Next);
    SetNavigatorButton(InsertBtn, NavigatorButton::Insert);
    SetNavigatorButton(DeleteBtn, NavigatorButton::Delete);
    SetNavigatorButton(EditBtn, NavigatorButton::Edit);
    SetNavigatorButton(PostBtn, NavigatorButton::Post);
    SetNavigatorButton(RefreshBtn, NavigatorButton::Refresh);

    ProtStatusBtn = new QPushButton(tr("Statusy protokołów"), this);
    ProtStatusBtn->setObjectName(QStringLiteral("ProtStatusBtn"));
    CloseBtn = new QPushButton(tr("&Zamknij"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ACLDBNavigator);
    bottom->addStretch(1);
    bottom->addWidget(ProtStatusBtn);
    bottom->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AclDBGrid, 1);
    layout->addLayout(bottom);
    resize(560, 420);

    // Without an open access list (no database) every button does nothing.
    connect(PriorBtn, &QToolButton::clicked, this, [this] {
        if (!m_acl->Active())
            return;
        // A new row with nothing typed in is given up first, so moving away does not try to store
        // it.
        DropEmptyInsert();
        m_acl->Prior();
        SelectCurrentRow();
    });
    connect(NextBtn, &QToolButton::clicked, this, [this] {
        if (!m_acl->Active())
            return;
        DropEmptyInsert();
        m_acl->Next();
        SelectCurrentRow();
    });
    connect(InsertBtn, &QToolButton::clicked, this, [this] {
        if (m_allowed && m_acl->Active() && m_acl->Insert())
            SelectCurrentRow();
    });
    connect(DeleteBtn, &QToolButton::clicked, this, &TAclDlg::DeleteRecord);
    connect(EditBtn, &QToolButton::clicked, this, [this] {
        // The dataset enters its edit state first; only then is the current cell opened.
        if (m_allowed && m_acl->Active() && m_acl->Edit())
            AclDBGrid->edit(AclDBGrid->currentIndex());
    });
    connect(PostBtn, &QToolButton::clicked, this, [this] {
        if (m_acl->Active())
            StoreEdits();
    });
    connect(RefreshBtn, &QToolButton::clicked, this, [this] {
        // What the grid shows is stored before the list is read again.
        if (!m_acl->Active() || !StoreEdits())
            return;
        if (!m_acl->Refresh())
            Prompt::current().error(m_acl->LastError());
        // Done even when reading failed, so the grid matches whatever state the dataset is in now.
        SetUpFields();
    });
    connect(ProtStatusBtn, &QPushButton::clicked, this, [this] {
        if (OnProtocolStatuses)
            OnProtocolStatuses();
    });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    // The selection model comes into being with setModel, so this connection has to follow that
    // call.
    connect(AclDBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            // Records count from 1 and rows from 0, so row 0 is record 1. The comparison also ends
            // the circle with SelectCurrentRow, whose own selection arrives here with the numbers
            // already equal.
            if (current.isValid() && m_acl->RecNo() != current.row() + 1)
                m_acl->SetRecNo(current.row() + 1);
        });
    AclDBGrid->installEventFilter(this);
    KeepEnterInCells(AclDBGrid);
    // Every change the grid posts goes to the database at once.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        // During an edit or insert the row is unfinished, so nothing is sent until the dataset is
        // back in Browse with a change waiting.
        if (m_acl->State() == DataSetState::Browse && m_acl->ChangeCount() > 0)
            ApplyUpdates();
    });
}

TAclDlg::~TAclDlg()
{
    // The model is a child and is deleted only after this body, so it lets go of the caller's
    // dataset here.
    m_model->setDataSet(nullptr);
}

void TAclDlg::showEvent(QShowEvent* event)
{
    // Runs each time the dialog is shown, so a reopened dialog picks up changed rights and a
    // dataset opened since.
    QDialog::showEvent(event);
    FormShow();
}

void TAclDlg::FormShow()
{
    SetUpFields();
    // The test is called only with an open list and a function to call; if either is missing, the
    // dialog is read-only.
    ApplyAccess(m_acl->Active() && m_checkAccess && m_checkAccess(1));
    // The status dictionary is reachable only where the program has it.
    ProtStatusBtn->setEnabled(bool(OnProtocolStatuses));
}

// Chooses the visible columns and fits the grid to them. The fields are prepared before the model
// gets the dataset, and the column numbers are asked for only afterwards.
void TAclDlg::SetUpFields()
{
    if (!m_acl->Active()) {
        m_model->setDataSet(m_acl);
        return;
    }
    // Hides everything first, so a field not named below, such as pos, does not show up in the
    // grid.
    for (int i = 0; i < m_acl->FieldCount(); ++i)
        m_acl->FieldAt(i).Visible = false;
    // The labels are only marked for translation here and translated by tr() below. Only the
    // required level can be edited.
    const struct {
        const char* name;
        const char* label;
        bool readOnly;
    } columns[] = {
        { "id", "Id", true },
        { "description", QT_TR_NOOP("Opis działania"), true },
        { "access_permissions", QT_TR_NOOP("Wymagane uprawnienia"), false },
    };
    for (const auto& c : columns) {
        // A column the dataset lacks is passed over.
        if (Field* field = m_acl->FindField(QString::fromLatin1(c.name))) {
            field->Visible = true;
            field->DisplayLabel = tr(c.label);
            field->ReadOnly = c.readOnly;
        }
    }
    m_model->setDataSet(m_acl);
    const int levelColumn = m_model->columnOf(QStringLiteral("access_permissions"));
    if (levelColumn >= 0)
        AclDBGrid->setItemDelegateForColumn(levelColumn, new LevelPickDelegate(AclDBGrid));
    // The descriptions take the room the id and the level leave.
    QHeaderView* header = AclDBGrid->horizontalHeader();
    // All columns fit their contents first; the description's mode is replaced afterwards, so the
    // order matters.
    for (int column = 0; column < m_model->columnCount(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const int descriptionColumn = m_model->columnOf(QStringLiteral("description"));
    if (descriptionColumn >= 0)
        header->setSectionResizeMode(descriptionColumn, QHeaderView::Stretch);
    SelectCurrentRow();
}

// The result is kept in m_allowed as well, because Ctrl+Del reaches DeleteRecord without a button
// and has to be refused there.
void TAclDlg::ApplyAccess(bool allowed)
{
    m_allowed = allowed;
    ApplyAccessToControl(AclDBGrid, allowed ? 1 : 0);
    ApplyAccessToControl(ACLDBNavigator, allowed ? 1 : 0);
}

void TAclDlg::SelectCurrentRow()
{
    // A closed list or record number 0 gives a row below 0, and the selection is left alone.
    const int row = m_acl->Active() ? m_acl->RecNo() - 1 : -1;
    // Keeps the user's column; with no current cell the column is -1 and becomes 0.
    if (row >= 0)
        AclDBGrid->setCurrentIndex(m_model->index(row, qMax(0, AclDBGrid->currentIndex().column())));
}

void TAclDlg::ApplyUpdates()
{
    if (!m_acl->ApplyUpdates())
        Prompt::current().error(m_acl->LastError());
}

// Cancels a new row in which nothing was entered and returns true only then. The id is not looked
// at, so a row holding only an id counts as empty.
bool TAclDlg::DropEmptyInsert()
{
    if (m_acl->State() != DataSetState::Insert)
        return false;
    // Missing, null and empty fields all count as nothing entered. A level of 0 reads as the text
    // "0", so it keeps the row.
    for (const char* name : { "description", "access_permissions", "pos" }) {
        const Field* field = m_acl->FindField(QString::fromLatin1(name));
        if (field && !field->IsNull() && !field->Value().toString().isEmpty())
            return false;
    }
    m_acl->Cancel();
    SelectCurrentRow();
    return true;
}

// Shared by the button and Ctrl+Del, so the right is tested here and not left to the hidden
// button.
void TAclDlg::DeleteRecord()
{
    if (!m_allowed || !m_acl->Active() || m_acl->IsEmpty())
        return;
    // The access list's own rule asks before the row goes.
    if (m_acl->Delete())
        ApplyUpdates();
    // Runs after a declined delete too and puts the selection on the dataset's current record.
    SelectCurrentRow();
}

bool TAclDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Del deletes the row, as in every grid of the program; only with the right.
    if (watched == AclDBGrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be Ctrl alone; Ctrl+Shift+Del goes on to the grid. The key counts as
        // used even when DeleteRecord refuses, so the grid does not see it.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            DeleteRecord();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The order matters: the open cell is taken first, so a value just typed keeps a new row from
// looking empty, and only then is an empty row dropped and the rest stored. False means something
// could not be taken or stored, and callers then stop.
bool TAclDlg::StoreEdits()
{
    // A cell being typed in counts; a new row left empty does not.
    if (!TakeOpenEdits(this))
        return false;
    DropEmptyInsert();
    return StoreCatalogueEdits(nullptr, { m_acl });
}

// Accept, reject, Escape and the window's close button all end here in QDialog, so every way out
// stores the edits and none discards them.
void TAclDlg::done(int result)
{
    // What the grid shows is kept, as the navigator's post would keep it; a failure keeps the dialog.
    if (m_acl->Active() && !StoreEdits())
        return;
    // Reached directly when the list is not open, so the dialog can still be closed without a
    // database.
    QDialog::done(result);
}

} // namespace vorlix
