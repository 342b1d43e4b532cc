/*
 * Shows a dictionary dataset in a grid with buttons to move, add, delete, edit and store. The
 * constructor builds the model and the button panel; MakeGrid has to run before the dialog is
 * shown, because the button handlers, SetUpFields and ApplyAccess use the grid. Each show sets up
 * the columns and then applies the user's rights. Grid and dataset keep one current row between
 * them, and every way of closing goes through PostAndApply, which can keep the dialog open.
 */
#include "protocol/ui/dictionarydlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/clickedit.h"
#include "shell/ui/listgrids.h"
#include "shell/messages.h"
#include "shell/ui/catalogueedits.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix
{

namespace
{

    // The entry of the access list that guards the protocol dictionaries.
    constexpr int DictionaryAclEntry = 13;

    // The parent must already have its layout, since the button is added to it here; the order of
    // the calls is the order of the buttons.
    QToolButton* NavButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
    {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        parent->layout()->addWidget(button);
        return button;
    }

} // namespace

TDictionaryDlg::TDictionaryDlg(
    SqlDataSet* data, bool connected, std::function<bool(int)> checkAccess, QWidget* owner)
    : QDialog(owner)
    , m_data(data)
    , m_checkAccess(std::move(checkAccess))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // An error leaves the dialog empty; the dataset keeps its text.
    if (m_data && !m_data->Active() && connected)
        m_data->Open();
    // Starts without a dataset; SetUpFields attaches it once it has settled which fields are
    // visible.
    m_model = new DataSetModel(nullptr, this);
    // The shipped entries in the language in force, as the printouts print them; what a
    // user typed as typed.
    m_model->setShownText(
        QStringLiteral("description"), [](const QString& stored) { return LoadStrOfText(stored); });

    ButtonsPanel = new QWidget(this);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    // The height of 34 is meant for 96 dpi and scales with the screen, so 144 dpi gives 51.
    ButtonsPanel->setFixedHeight(qRound(34 * dpi / 96.0));
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(4, 2, 4, 2);

    HelpBitBtn = new QPushButton(tr("Pomoc"), ButtonsPanel);
    HelpBitBtn->setObjectName(QStringLiteral("HelpBitBtn"));
    HelpBitBtn->hide();
    buttons->addWidget(HelpBitBtn);

    ProtStatusDBNavigator = new QWidget(ButtonsPanel);
    ProtStatusDBNavigator->setObjectName(QStringLiteral("ProtStatusDBNavigator"));
    auto* nav = new QHBoxLayout(ProtStatusDBNavigator);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(1);
    PriorBtn = NavButton(ProtStatusDBNavigator, "PriorBtn", QStringLiteral("◀"), tr("Poprzedni rekord"));
    NextBtn = NavButton(ProtStatusDBNavigator, "NextBtn", QStringLiteral("▶"), tr("Następny rekord"));
    InsertBtn = NavButton(ProtStatusDBNavigator, "InsertBtn", QStringLiteral("+"), tr("Dodaj rekord"));
    DeleteBtn = NavButton(ProtStatusDBNavigator, "DeleteBtn", QStringLiteral("−"), tr("Usuń rekord"));
    EditBtn = NavButton(ProtStatusDBNavigator, "EditBtn", QStringLiteral("▲"), tr("Edytuj rekord"));
    PostBtn = NavButton(ProtStatusDBNavigator, "PostBtn", QStringLiteral("✓"), tr("Zapisz zmiany"));
    RefreshBtn = NavButton(ProtStatusDBNavigator, "RefreshBtn", QStringLiteral("↻"), tr("Odśwież dane"));
    buttons->addWidget(ProtStatusDBNavigator);
    buttons->addStretch(1);

    OKBtn = new QPushButton(tr("&Zamknij"), ButtonsPanel);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    buttons->addWidget(OKBtn);

    // accept() ends in done(), so a row still being edited is stored before the dialog closes.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PriorBtn, &QToolButton::clicked, this, [this] {
        m_data->Prior();
        SelectCurrentRow();
    });
    connect(NextBtn, &QToolButton::clicked, this, [this] {
        m_data->Next();
        SelectCurrentRow();
    });
    connect(InsertBtn, &QToolButton::clicked, this, [this] {
        // The right is tested here as well as through the button's visibility. When Insert
        // refuses, the selection stays where it was.
        if (m_allowed && m_data->Active() && m_data->Insert())
            SelectCurrentRow();
    });
    connect(DeleteBtn, &QToolButton::clicked, this, &TDictionaryDlg::DeleteRecord);
    connect(EditBtn, &QToolButton::clicked, this, [this] {
        // The cell editor opens only after the dataset has entered edit state.
        if (m_allowed && m_data->Active() && !m_data->IsEmpty() && m_data->Edit())
            m_grid->edit(m_grid->currentIndex());
    });
    connect(PostBtn, &QToolButton::clicked, this, [this] { PostAndApply(); });
    connect(RefreshBtn, &QToolButton::clicked, this, &TDictionaryDlg::RefreshData);
}

TDictionaryDlg::~TDictionaryDlg()
{
    // The model is a child of the dialog and is destroyed only after this body, so it lets go of
    // the dataset first.
    m_model->setDataSet(nullptr);
}

QTableView* TDictionaryDlg::MakeGrid(QWidget* parent, const QString& gridName)
{
    m_grid = new QTableView(parent);
    m_grid->setObjectName(gridName);
    // Must precede the connection to selectionModel() below, because setModel gives the view a new
    // selection model.
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Three text lines per row; the row header marks the current row.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(3 * m_grid->fontMetrics().lineSpacing() + 4);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            // Records count from 1, grid rows from 0. The comparison stops the echo: when
            // SelectCurrentRow moves the selection, the dataset is already on that row and is not
            // moved again.
            if (current.isValid() && m_data->Active() && m_data->RecNo() != current.row() + 1)
                m_data->SetRecNo(current.row() + 1);
        });
    // Every change the grid posts goes to the database at once.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        // In browse state the row has been posted, so unfinished edits are not sent. Without
        // pending changes, as after a mere repaint, nothing is applied.
        if (m_data->State() == DataSetState::Browse && m_data->ChangeCount() > 0 && !m_data->ApplyUpdates())
            Prompt::current().error(m_data->LastError());
    });
    KeepEnterInCells(m_grid);
    return m_grid;
}

void TDictionaryDlg::FinishLayout(QWidget* gridHolder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch of 1 gives all spare height to the grid, while the button panel keeps its fixed
    // height.
    layout->addWidget(gridHolder, 1);
    layout->addWidget(ButtonsPanel);
}

void TDictionaryDlg::SetUpFields(const std::vector<Column>& columns)
{
    // A dataset that could not be opened is still attached, but its fields are not touched.
    if (!m_data->Active()) {
        m_model->setDataSet(m_data);
        return;
    }
    // Hides everything first, so that a field shows only if it is listed; listed names the dataset
    // does not have are skipped.
    for (int i = 0; i < m_data->FieldCount(); ++i)
        m_data->FieldAt(i).Visible = false;
    for (const Column& c : columns) {
        if (Field* field = m_data->FindField(QString::fromLatin1(c.field))) {
            field->Visible = true;
            // metaObject() is virtual, so the title is translated in the context of the actual
            // dialog class and not of this base.
            field->DisplayLabel = metaObject()->tr(c.title, nullptr);
        }
    }
    // Fields show in the dataset's order; the titles' order is the columns'.
    m_model->setDataSet(m_data);
    QHeaderView* header = m_grid->horizontalHeader();
    for (int i = 0; i < int(columns.size()); ++i) {
        const int column = m_model->columnOf(QString::fromLatin1(columns[size_t(i)].field));
        if (column < 0)
            continue;
        // moveSection takes visual places, and those before i are already final. With model order
        // A, B and titles B, A, the first step moves B from 1 to 0 and the second finds A at 1
        // already.
        header->moveSection(header->visualIndex(column), i);
        // Never narrower than its title, in whatever language.
        m_grid->setColumnWidth(column, std::max(columns[size_t(i)].width, header->sectionSizeHint(column)));
    }
    SelectCurrentRow();
}

void TDictionaryDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TDictionaryDlg::FormShow()
{
    // The columns come first; the rights are asked for again at each show. A missing m_checkAccess
    // counts as no right.
    SetUpColumns();
    ApplyAccess(m_checkAccess && m_checkAccess(DictionaryAclEntry));
}

void TDictionaryDlg::ApplyAccess(bool allowed)
{
    m_allowed = allowed;
    // Without the right no click or key opens a cell editor, and the four buttons that change data
    // are hidden; moving and refreshing remain.
    m_grid->setEditTriggers(allowed ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    KeepKeysAfterClick(m_grid);
    LimitTextCells(m_grid);
    for (QToolButton* button : { InsertBtn, DeleteBtn, EditBtn, PostBtn })
        button->setVisible(allowed);
}

void TDictionaryDlg::SelectCurrentRow()
{
    const int row = m_data->Active() ? m_data->RecNo() - 1 : -1;
    // Keeps the column the user was in. A grid without a current cell reports column -1, which is
    // raised to 0.
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row, qMax(0, m_grid->currentIndex().column())));
}

bool TDictionaryDlg::PostAndApply()
{
    // False means that something could not be stored; closing and refreshing stop on it.
    return StoreCatalogueEdits(this, { m_data });
}

void TDictionaryDlg::DeleteRecord()
{
    if (!m_allowed || !m_data->Active() || m_data->IsEmpty())
        return;
    // The dataset's rule asks and refuses rows that protocols use.
    if (m_data->Delete())
        PostAndApply();
    SelectCurrentRow();
}

void TDictionaryDlg::RefreshData()
{
    // What the grid shows is stored before the dictionary is read again.
    if (!m_data->Active() || !PostAndApply())
        return;
    // The id is remembered because record numbers may differ after reopening. If that entry has
    // gone, or there was none, the first row becomes current.
    const QVariant id = m_data->IsEmpty() ? QVariant() : m_data->FieldByName(QStringLiteral("id")).Value();
    // Keeps the grid from following the dataset while it is closed and opened again.
    m_data->DisableControls();
    m_data->Close();
    m_data->Open();
    if (!id.isValid() || !m_data->Locate(QStringLiteral("id"), id))
        m_data->First();
    m_data->EnableControls();
    SetUpColumns();
}

void TDictionaryDlg::closeEvent(QCloseEvent* event)
{
    // A row still being edited is stored first; when that fails the dialog stays.
    if (!PostAndApply()) {
        event->ignore();
        return;
    }
    // The base class calls reject() for a visible dialog, which leads to done() and so through
    // PostAndApply once more.
    QDialog::closeEvent(event);
}

void TDictionaryDlg::done(int result)
{
    // Button, Escape and accept() all arrive here. Returning without the base call leaves the
    // dialog open with the edit still in place.
    if (!PostAndApply())
        return;
    QDialog::done(result);
}

} // namespace vorlix
