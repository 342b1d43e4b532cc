#include "transfers/ui/transferslistform.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "database/database.h"
#include "shell/appformrules.h"
#include "shell/settings.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/gridheaderview.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/pageparts.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileimport.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    const char* const Category = QT_TRANSLATE_NOOP("vorlix::TTransfersListForm", "Kartoteka transferów");

    class TransferListModel : public HeaderedDataSetModel
    {
    public:
        using HeaderedDataSetModel::HeaderedDataSetModel;
        Qt::ItemFlags flags(const QModelIndex& index) const override
        {
            return HeaderedDataSetModel::flags(index) & ~Qt::ItemIsEditable;
        }
    };

} // namespace

TTransfersListForm::TTransfersListForm(TDataProt& database, TSettings& settings, AppServices& app,
    TDataTransfers& store, MeterFileImport& import, QWidget* parent)
    : QWidget(parent)
    , m_database(database)
    , m_settings(settings)
    , m_app(app)
    , m_store(store)
    , m_import(import)
{
    setObjectName(QStringLiteral("TransfersListForm"));
    LastTransferId = database.LastTransferId;

    TransersHeaderButton = MakePageHeader(this,
        tr("Importy - kartoteka zawiera dane wczytane z mierników lub plików zewnętrznych"), 4);
    TransersHeaderButton->setObjectName(QStringLiteral("TransersHeaderButton"));

    auto action = [this](const char* name, const QString& caption, const QString& hint, QStyle::StandardPixmap icon,
                      std::function<void()> handler) {
        auto* a = new QAction(PageIcon(this, icon), caption, this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setProperty("category", QString::fromUtf8(Category));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    ImportFileAct = action("ImportFileAct", tr("Z pliku..."), tr("Pobierz dane z pliku"),
        QStyle::SP_DialogOpenButton, [this] { ImportFile(QString()); });
    ImportMetersAct = action("ImportMetersAct", tr("Z miernika..."), tr("Pobierz dane z miernika"),
        QStyle::SP_DriveNetIcon, [this] { ImportMetersActExecute(); });
    TranfersOpenAct = action("TranfersOpenAct", tr("&Otwórz"), tr("Edytuj"), QStyle::SP_FileDialogContentsView,
        [this] { TranfersOpenActExecute(); });
    ImportMakeProtAct = action("ImportMakeProtAct", tr("Przetwarzaj w protokół"), tr("Przetwarzaj w protokół"),
        QStyle::SP_ArrowForward, [this] { ImportMakeProtActExecute(); });
    TranfersDeleteAct = action("TranfersDeleteAct", tr("Usuń transfer"), tr("Delete"),
        QStyle::SP_DialogDiscardButton, [this] { TranfersDeleteActExecute(); });

    TransferGrid = new QTableView(this);
    TransferGrid->setObjectName(QStringLiteral("TransferGrid"));

    auto* toolBarPanel = new QWidget(this);
    toolBarPanel->setObjectName(QStringLiteral("ToolBarPanel"));
    TransfersListDBNavigator
        = MakeDataNavigator(toolBarPanel, QStringLiteral("TransfersListDBNavigator"), [this](NavigatorButton b) {
              const int rows = Model->rowCount();
              const int current = TransferGrid->currentIndex().isValid() ? TransferGrid->currentIndex().row() : 0;
              switch (b) {
              case NavigatorButton::First:
              case NavigatorButton::Prior:
              case NavigatorButton::Next:
              case NavigatorButton::Last: {
                  if (rows == 0)
                      return;
                  const int target = b == NavigatorButton::First ? 0
                      : b == NavigatorButton::Prior              ? qMax(0, current - 1)
                      : b == NavigatorButton::Next               ? qMin(rows - 1, current + 1)
                                                                 : rows - 1;
                  TransferGrid->setCurrentIndex(Model->index(target, 0));
                  break;
              }
              case NavigatorButton::Delete:
                  TranfersDeleteActExecute();
                  break;
              case NavigatorButton::Refresh:
                  Refresh();
                  break;
              default:
                  break;
              }
          });
    // The register adds and edits nothing by itself.
    for (const char* role : { "Insert", "Edit", "Post", "Cancel" })
        if (auto* button = TransfersListDBNavigator->findChild<QWidget*>(
                QStringLiteral("TransfersListDBNavigator") + QLatin1String(role)))
            button->hide();
    TransfersListActionToolBar = new QToolBar(tr("Transfery"), toolBarPanel);
    TransfersListActionToolBar->setObjectName(QStringLiteral("TransfersListActionToolBar"));
    TransfersListActionToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TransfersListActionToolBar->addActions({ ImportMetersAct, ImportFileAct, ImportMakeProtAct, TranfersOpenAct });
    auto* panelLayout = new QHBoxLayout(toolBarPanel);
    panelLayout->setContentsMargins(4, 2, 4, 2);
    panelLayout->addWidget(TransfersListDBNavigator, 0);
    panelLayout->addWidget(TransfersListActionToolBar, 1);

    Model = new TransferListModel(store.transfers, this);
    Model->setColumns({ QStringLiteral("id"), QStringLiteral("transfer_time"), QStringLiteral("description") });
    const QString group = tr("Lista importów danych");
    Model->SetColumnHeader(QStringLiteral("id"), tr("Lp."), group);
    Model->SetColumnHeader(QStringLiteral("transfer_time"), tr("Data importu"), group);
    Model->SetColumnHeader(QStringLiteral("description"), tr("Opis zaimportowanych danych"), group);
    auto* header = new GridHeaderView(TransferGrid);
    TransferGrid->setHorizontalHeader(header);
    TransferGrid->setModel(Model);
    TransferGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TransferGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TransferGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TransferGrid->setAlternatingRowColors(true);
    TransferGrid->setWordWrap(true);
    TransferGrid->verticalHeader()->hide();
    TransferGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, 64);
    header->resizeSection(1, 160);
    header->resizeSection(2, 627);
    header->setMinimumSectionSize(40);
    header->setStretchLastSection(true);
    TransferGrid->installEventFilter(this);
    connect(TransferGrid, &QAbstractItemView::doubleClicked, this, [this] { TransferGridDblClick(); });
    connect(TransferGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            DataSet& transfers = *m_store.transfers;
            if (current.isValid() && transfers.Active() && transfers.RecNo() != current.row() + 1)
                transfers.SetRecNo(current.row() + 1);
        });
    connect(Model, &DataSetModel::currentRowChanged, this, [this](int) { Reposition(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TransersHeaderButton);
    layout->addWidget(toolBarPanel);
    layout->addWidget(TransferGrid, 1);

    if (database.Connected()) {
        if (!store.transfers->Active())
            store.OpenTransfers();
        // Moving onto the transfer already current would read its readings again.
        if (LastTransferId >= 0 && store.transfers->Active() && CurrentTransferId() != LastTransferId)
            store.transfers->Locate(QStringLiteral("id"), LastTransferId);
    }
    UpdateActions();
    Reposition();
}

TTransfersListForm::~TTransfersListForm()
{
    if (!m_database.Connected())
        return;
    const int id = CurrentTransferId();
    if (id >= 0)
        LastTransferId = id;
    m_settings.GridListLinesCount = TransferGrid->property("linesPerRow").toInt();
    m_database.LastTransferId = LastTransferId;
}

void TTransfersListForm::UpdateActions()
{
    ImportMetersAct->setEnabled(bool(OpenDownloadWizard));
    ImportMakeProtAct->setEnabled(bool(OpenProtocolTarget));
}

int TTransfersListForm::CurrentTransferId() const
{
    const DataSet& transfers = *m_store.transfers;
    if (!transfers.Active() || transfers.IsEmpty())
        return -1;
    const Field& id = transfers.FieldByName(QStringLiteral("id"));
    return id.IsNull() ? -1 : id.AsInteger();
}

void TTransfersListForm::Reposition()
{
    const DataSet& transfers = *m_store.transfers;
    if (!transfers.Active() || transfers.IsEmpty())
        return;
    const QModelIndex row = Model->index(transfers.RecNo() - 1, 0);
    if (TransferGrid->currentIndex().row() != row.row())
        TransferGrid->selectionModel()->setCurrentIndex(
            row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TTransfersListForm::Refresh()
{
    if (!m_database.Connected())
        return;
    if (m_store.transfers->Active())
        m_database.ReopenAndLocate(*m_store.transfers, QStringLiteral("id"));
    else
        m_store.OpenTransfers();
    Reposition();
}

void TTransfersListForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    BuildMainMenu();
    SetGridLinesPerRow(TransferGrid, m_settings.GridListLinesCount);
    Reposition();
    TransferGrid->setFocus();
}

void TTransfersListForm::BuildMainMenu()
{
    QAction* entry = PageMenuEntry(this, 2001);
    if (entry && entry->menu()) {
        entry->setText(tr(Category));
        entry->menu()->clear();
        for (QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            if (a->property("category").toString() == QString::fromUtf8(Category))
                entry->menu()->addAction(a);
        entry->setVisible(true);
    }
    if (QAction* imports = PageMenuEntry(this, 2002))
        imports->setVisible(false);
}

void TTransfersListForm::ImportMetersActExecute()
{
    if (!OpenDownloadWizard)
        return;
    m_store.OpenTransferDetails();
    // A switch of the language while the wizard is open makes the page anew.
    const QPointer<TTransfersListForm> self(this);
    OpenDownloadWizard();
    // A new transfer from the meter is listed.
    if (self)
        Refresh();
}

void TTransfersListForm::ImportMakeProtActExecute()
{
    if (!OpenProtocolTarget)
        return;
    m_store.OpenTransferDetails();
    OpenProtocolTarget();
}

void TTransfersListForm::TranfersOpenActExecute()
{
    const int id = CurrentTransferId();
    if (id <= 0)
        return;
    LastTransferId = id;
    m_app.OpenPage(Page::Transfers, id);
}

void TTransfersListForm::TransferGridDblClick()
{
    m_store.OpenTransferDetails();
    TranfersOpenActExecute();
}

void TTransfersListForm::TranfersDeleteActExecute()
{
    if (CurrentTransferId() <= 0)
        return;
    // The store asks, and tells why when the database refuses.
    m_store.DeleteCurrentTransfer();
    Reposition();
}

void TTransfersListForm::ImportFileActExecute(const QString& path)
{
    ImportFile(path);
}

int TTransfersListForm::ImportFile(const QString& path)
{
    const int format = m_import.ImportFileActExecute(path);
    Reposition();
    return format;
}

bool TTransfersListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TransferGrid && event->type() == QEvent::KeyPress && m_store.transfers->Active()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            TranfersOpenAct->trigger();
            return true;
        }
        if (key->key() == Qt::Key_F9 && plain) {
            ImportMakeProtAct->trigger();
            return true;
        }
        if (key->key() == Qt::Key_F8 && plain) {
            TranfersDeleteAct->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorlix
