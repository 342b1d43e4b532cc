/*
 * Lists the protocols of a source database and copies the chosen ones into the target database,
 * one after another on the GUI thread. ImportProtocolsFromOtherDatabase opens the source, runs the
 * dialog and hands back the created ids. The dialog fills its model through FormShow, narrows it
 * through a proxy, and passes the selected ids to SourceImport. Event processing between steps
 * keeps the stop and close controls alive; they merely set flags, which the import loop reads.
 * While m_importing is set the dialog must stay open, so closing is put off until ImportProtList
 * has finished.
 */
#include "database/ui/importfromvorlixdlg.h"

#include "base/prompt.h"
#include "database/bckdataprot.h"
#include "database/database.h"
#include "database/sourceimport.h"
#include "database/ui/dbopendlg.h"
#include "shell/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The order is that of the model's columns, so the header labels and the items appended in
    // FillList must follow it.
    enum Column { Number, Date, Customer, Object, Address };
    // IdRole is set on the Number column alone, so an id has to be read from column 0 of a row.
    // SortRole is set on all five columns.
    constexpr int IdRole = Qt::UserRole + 1;
    constexpr int SortRole = Qt::UserRole + 2;

    // The search looks into the customer, the object and its address, as typed.
    class SearchProxy : public QSortFilterProxyModel
    {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;
        QString Text;
        void SetText(const QString& text)
        {
            Text = text;
            invalidateFilter();
        }

    protected:
        // The whole text has to occur within one cell: "dom opole" does not find a row with "Dom"
        // as the object and "Opole" in the address. The number and the date are not searched.
        bool filterAcceptsRow(int row, const QModelIndex& parent) const override
        {
            if (Text.isEmpty())
                return true;
            for (const int column : { Customer, Object, Address })
                if (sourceModel()
                        ->index(row, column, parent)
                        .data()
                        .toString()
                        .contains(Text, Qt::CaseInsensitive))
                    return true;
            return false;
        }
    };

} // namespace

TImportFromVorlixDlg::TImportFromVorlixDlg(TDataProt& target, TbckDataProt& source, QWidget* parent)
    : QDialog(parent)
    , m_target(target)
    , m_source(source)
{
    setWindowTitle(tr("Import protokołów z innej bazy danych..."));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(760, 520);
    auto* main = new QVBoxLayout(this);
    DlgPageControl = new QStackedWidget(this);
    main->addWidget(DlgPageControl, 1);

    auto* grid = new QWidget;
    auto* g = new QVBoxLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(tr("Wybierz jeden lub więcej protokołów (kilka z klawiszem Ctrl lub Shift), "
                               "a następnie uruchom import."));
    hint->setWordWrap(true);
    g->addWidget(hint);
    ProtSearchEdit = new QLineEdit;
    ProtSearchEdit->setPlaceholderText(tr("Szukaj"));
    ProtSearchEdit->setClearButtonEnabled(true);
    g->addWidget(ProtSearchEdit);
    // The five columns match enum Column.
    Model = new QStandardItemModel(0, 5, this);
    Model->setHorizontalHeaderLabels({ tr("Numer protokołu"), tr("Data protokołu"), tr("Zleceniodawca"),
        tr("Obiekt"), tr("Lokalizacja obiektu") });
    auto* proxy = new SearchProxy(this);
    Proxy = proxy;
    Proxy->setSourceModel(Model);
    // Sorting goes by SortRole instead of the displayed text, so numbers follow their sort key and
    // dates their value.
    Proxy->setSortRole(SortRole);
    bckProtGrid = new QTableView;
    bckProtGrid->setModel(Proxy);
    bckProtGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    bckProtGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bckProtGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bckProtGrid->setSortingEnabled(true);
    bckProtGrid->sortByColumn(Number, Qt::DescendingOrder);
    bckProtGrid->verticalHeader()->hide();
    bckProtGrid->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [column, width] :
        { std::pair { Number, 140 }, { Date, 120 }, { Customer, 180 }, { Object, 160 } })
        bckProtGrid->horizontalHeader()->resizeSection(column, width);
    bckProtGrid->installEventFilter(this);
    g->addWidget(bckProtGrid, 1);

    auto* lower = new QHBoxLayout;
    auto* options = new QGroupBox;
    auto* o = new QVBoxLayout(options);
    o->addWidget(new QLabel(tr("Status nowego protokołu")));
    ComboBoxNewStatus = new QComboBox;
    o->addWidget(ComboBoxNewStatus);
    CheckBoxNewNumber = new QCheckBox(tr("Nadaj nowy numer oraz datę"));
    o->addWidget(CheckBoxNewNumber);
    lower->addWidget(options, 1);
    auto* action = new QGroupBox;
    auto* a = new QVBoxLayout(action);
    LMDButton3 = new QPushButton(tr("Otwórz inną bazę..."));
    OKBtn = new QPushButton(tr("Importuj >>"));
    QFont bold = OKBtn->font();
    bold.setBold(true);
    OKBtn->setFont(bold);
    OKBtn->setDefault(true);
    a->addWidget(LMDButton3);
    a->addWidget(OKBtn);
    lower->addWidget(action);
    g->addLayout(lower);
    DlgPageControl->addWidget(grid);

    auto* wait = new QWidget;
    auto* w = new QVBoxLayout(wait);
    // The progress sits in the middle of the page the list left empty.
    w->addStretch(1);
    auto* prot = new QGroupBox(tr("Protokoły"));
    auto* p = new QVBoxLayout(prot);
    ProtProgress = new QProgressBar;
    ProtProgress->setTextVisible(true);
    p->addWidget(ProtProgress);
    w->addWidget(prot);
    auto* current = new QGroupBox(tr("Bieżący protokół"));
    auto* c = new QVBoxLayout(current);
    ValuesProgress = new QProgressBar;
    c->addWidget(ValuesProgress);
    w->addWidget(current);
    // The stop button stays in the middle of its panel at any width.
    StopPanel = new QWidget;
    StopPanel->setObjectName(QStringLiteral("StopPanel"));
    auto* stop = new QHBoxLayout(StopPanel);
    stop->setContentsMargins(0, 0, 0, 0);
    StopBtn = new QPushButton(tr("ESC aby zatrzymać"));
    StopBtn->setObjectName(QStringLiteral("StopBtn"));
    stop->addWidget(StopBtn, 0, Qt::AlignHCenter);
    w->addWidget(StopPanel);
    w->addStretch(1);
    DlgPageControl->addWidget(wait);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CancelBtn = new QPushButton(tr("Zamknij"));
    // Without autoDefault this button never takes the default role from the import button when it
    // gets the focus.
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    ProtSearchEdit->installEventFilter(this);
    connect(ProtSearchEdit, &QLineEdit::textChanged, this, &TImportFromVorlixDlg::ProtSearchEditChange);
    // The activated signal comes from a user's choice alone. With currentIndexChanged, the
    // refilling in FormShow would call the handler as well.
    connect(ComboBoxNewStatus, &QComboBox::activated, this, &TImportFromVorlixDlg::ComboBoxNewStatusClick);
    connect(LMDButton3, &QPushButton::clicked, this, &TImportFromVorlixDlg::OpenVorlixBck);
    connect(OKBtn, &QPushButton::clicked, this, &TImportFromVorlixDlg::ImportProtList);
    // Sets just the flag, unlike reject: if nothing was imported by then, the dialog returns to
    // the list instead of closing.
    connect(StopBtn, &QPushButton::clicked, this, [this] { StopRequested = true; });
    connect(CancelBtn, &QPushButton::clicked, this, &TImportFromVorlixDlg::reject);
    // Comes last because FormShow uses the widgets made above and reads the source. EditStatuses
    // is still unset here; FormShow does not need it.
    FormShow();
}

TImportFromVorlixDlg::~TImportFromVorlixDlg() = default;

// Also runs after another source is opened and after the statuses are edited. It clears
// ImportedIds, so ids that a caller still needs must be taken before it is called.
void TImportFromVorlixDlg::FormShow()
{
    StopRequested = false;
    ProtectionsAdded = false;
    ImportedIds.clear();
    DlgPageControl->setCurrentIndex(0);
    ComboBoxNewStatus->clear();
    // The item data tells the entries apart: -1 is the fixed first entry, -2 the last one that
    // runs EditStatuses, and the ones between carry their p_status id.
    ComboBoxNewStatus->addItem(LoadStr(21640), -1);
    {
        // The block ends the query on the target before FillList reads the source. If the query
        // fails, the two fixed entries are still offered.
        QSqlQuery q(m_target.Connection());
        if (q.exec(QStringLiteral("SELECT id, description FROM p_status ORDER BY pos, id")))
            while (q.next())
                ComboBoxNewStatus->addItem(q.value(1).toString(), q.value(0).toInt());
    }
    ComboBoxNewStatus->addItem(LoadStr(21650), -2);
    ComboBoxNewStatus->setCurrentIndex(0);
    FillList();
    if (m_source.IsOpen())
        setWindowTitle(LoadStr(21660) + QStringLiteral(": ") + m_source.FileName);
    bckProtGrid->setFocus();
}

void TImportFromVorlixDlg::FillList()
{
    Model->removeRows(0, Model->rowCount());
    std::vector<SourceProtocol> rows;
    QString error;
    if (!m_source.ReadProtocols(&rows, &error))
        Prompt::current().error(error);
    for (const SourceProtocol& p : rows) {
        QList<QStandardItem*> items;
        auto* number = new QStandardItem(p.numberCalc);
        number->setData(p.id, IdRole);
        // Without this role the number would have no sort value, as the proxy does not look at the
        // displayed text. The texts further down are stored in lower case, so that capitals do not
        // affect their order.
        number->setData(p.numberSort, SortRole);
        items << number;
        auto* date = new QStandardItem(
            p.printDate.isValid() ? p.printDate.date().toString(QStringLiteral("yyyy-MM-dd")) : QString());
        date->setData(p.printDate, SortRole);
        items << date;
        for (const QString& text : { p.customerFirm, p.objectDescription, p.objectAddress }) {
            auto* item = new QStandardItem(text);
            item->setData(text.toLower(), SortRole);
            items << item;
        }
        Model->appendRow(items);
    }
    // Makes the first row in the sorted order current, so an import can start without a click in
    // the list.
    if (Proxy->rowCount() > 0)
        bckProtGrid->setCurrentIndex(Proxy->index(0, 0));
}

void TImportFromVorlixDlg::ProtSearchEditChange(const QString& text)
{
    // The id is taken before the filter changes, because a proxy row number means another protocol
    // afterwards. For example, id 7 in row 4 may move to row 1 and is found there again by its id;
    // if the filter hides it, row 0 becomes current.
    const QModelIndex current = bckProtGrid->currentIndex();
    const QVariant id = current.isValid() ? Proxy->index(current.row(), 0).data(IdRole) : QVariant();
    ProtSearchEdit->setStyleSheet(
        text.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: yellow; }"));
    // The cast holds because the constructor makes Proxy a SearchProxy. Replacing Proxy with
    // another class would break it.
    static_cast<SearchProxy*>(Proxy)->SetText(text);
    QModelIndex again;
    for (int row = 0; row < Proxy->rowCount() && id.isValid(); ++row)
        if (Proxy->index(row, 0).data(IdRole) == id)
            again = Proxy->index(row, 0);
    if (!again.isValid() && Proxy->rowCount() > 0)
        again = Proxy->index(0, 0);
    if (again.isValid())
        bckProtGrid->setCurrentIndex(again);
}

void TImportFromVorlixDlg::ComboBoxNewStatusClick(int index)
{
    if (ComboBoxNewStatus->itemData(index).toInt() != -2)
        return;
    if (EditStatuses)
        EditStatuses();
    // Rebuilds the choice with the edited statuses and goes back to its first entry, so the -2
    // entry does not stay selected.
    FormShow();
}

void TImportFromVorlixDlg::OpenVorlixBck()
{
    m_source.OpenSourceDatabase(QString());
    FormShow();
}

void TImportFromVorlixDlg::ImportProtList()
{
    QList<int> ids;
    QStringList numbers;
    const QModelIndex current = bckProtGrid->currentIndex();
    auto* selection = bckProtGrid->selectionModel();
    // The current row counts as chosen even when it is not selected, for instance after Ctrl+click
    // took its selection away. With no current row and no selection the import ends below without
    // a message.
    if (current.isValid() && !selection->isRowSelected(current.row(), QModelIndex()))
        selection->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // selectedRows gives the column 0 index of each row, which is where IdRole is kept. Both lists
    // grow together, so numbers[i] names the protocol of ids[i] in a failure line.
    for (const QModelIndex& row : selection->selectedRows()) {
        ids << row.data(IdRole).toInt();
        numbers << row.data(Qt::DisplayRole).toString();
    }
    if (ids.isEmpty())
        return;
    ProtProgress->setRange(0, qMax(1, int(ids.size())));
    ProtectionsAdded = false;
    CustomersAdded = false;
    StopRequested = false;
    m_closeAsked = false;
    // Must be set before the first processEvents, since reject and closeEvent rely on it to keep
    // the dialog open. Switching to page 1 also hides the import button, so those events cannot
    // click it a second time.
    m_importing = true;
    DlgPageControl->setCurrentIndex(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One object serves the whole run, and its ids and flags are read after the loop.
    SourceImport import(m_target, m_source);
    import.StopRequested = [this] { return StopRequested; };
    import.Progress = [this](int position, int maximum) {
        // A range of 0 to 0 would turn the bar into a busy indicator. With maximum 0 and position
        // 0 the range becomes 0 to 1 and the value 0.
        ValuesProgress->setRange(0, qMax(1, maximum));
        ValuesProgress->setValue(qMin(position, maximum));
        QApplication::processEvents();
    };
    const int status = ComboBoxNewStatus->currentData().toInt();
    QStringList failures;
    int tried = 0;
    for (; tried < ids.size() && !StopRequested; ++tried) {
        ProtProgress->setFormat(LoadStr(21680) + QStringLiteral(" %1/%2").arg(tried + 1).arg(ids.size()));
        ProtProgress->setValue(tried + 1);
        QApplication::processEvents();
        // Asked inside the loop, so the value reflects the protocols imported just before.
        // Unchecked, the box gives 0.
        const int number
            = CheckBoxNewNumber->isChecked() ? m_target.LastProtocolNumberOfYear(QDate::currentDate()) : 0;
        // Status entries -1 and -2 are passed as 0, while a p_status id such as 3 goes through
        // unchanged. A negative result without an error text is not listed as a failure and ends
        // up among the skipped ones.
        if (import.ImportProtocol(ids[tried], number, status > 0 ? status : 0) < 0
            && !import.LastError().isEmpty())
            failures << numbers[tried] + QStringLiteral(": ") + import.LastError();
        // Ends the run as the stop button does; the protocols not yet tried count as skipped.
        if (import.Declined)
            StopRequested = true;
    }
    QApplication::restoreOverrideCursor();
    ImportedIds << import.ImportedIds;
    CustomersAdded = import.CustomersAdded;
    ProtectionsAdded = import.ProtectionsAdded;
    if (ProtectionsAdded) {
        // Datasets that are not open are left alone. The notification follows the refresh, so
        // whoever it reaches finds the reloaded rows.
        for (SqlDataSet* ds : { m_target.protections_sql, m_target.protectionschar_sql })
            if (ds->Active())
                ds->Refresh();
        m_target.NotifyProtectionsChanged();
    }
    if (CustomersAdded)
        for (SqlDataSet* ds : { m_target.customers_sql, m_target.objects_sql })
            if (ds->Active())
                ds->Refresh();
    if (m_target.protlist_sql->Active())
        m_target.ReopenAndLocate(*m_target.protlist_sql, QStringLiteral("id"));
    m_importing = false;
    DlgPageControl->setCurrentIndex(0);

    // Anything short of all imported is told once, each failure with its protocol's number.
    const int imported = int(import.ImportedIds.size());
    // With 5 chosen, 2 imported and 1 failed, 2 are reported as skipped. When all were imported no
    // message appears.
    const int skipped = int(ids.size()) - imported - int(failures.size());
    if (imported < ids.size()) {
        const QString summary
            = tr("Zaimportowano protokołów: %1 z %2.").arg(imported).arg(ids.size())
            + (skipped > 0 ? QLatin1Char('\n') + tr("Pominięto (przerwano): %1").arg(skipped) : QString())
            + (failures.isEmpty() ? QString()
                                  : QLatin1Char('\n') + tr("Nie zaimportowano: %1").arg(failures.size()));
        if (failures.isEmpty())
            Prompt::current().information(summary);
        else
            Prompt::current().error(summary, failures.join(QLatin1Char('\n')));
    }
    StopRequested = false;
    // Nothing imported is no success: the list stays open unless its closing was asked for.
    if (imported > 0)
        accept();
    else if (m_closeAsked)
        QDialog::reject();
}

// Esc and the close button both arrive here. During an import this just leaves the flags for
// ImportProtList, which is still running further up the call stack and closes the dialog itself.
void TImportFromVorlixDlg::reject()
{
    StopRequested = true;
    m_closeAsked = m_importing;
    // An import under way ends after its row; the dialog closes after it.
    if (!m_importing)
        QDialog::reject();
}

void TImportFromVorlixDlg::closeEvent(QCloseEvent* event)
{
    StopRequested = true;
    if (m_importing) {
        m_closeAsked = true;
        // Ignoring the event keeps the window open while ImportProtList still uses its widgets.
        event->ignore();
    } else
        QDialog::closeEvent(event);
}

void TImportFromVorlixDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (event->type() == QEvent::WindowStateChange && owner && isMinimized() && !owner->isMinimized())
        owner->showMinimized();
}

void TImportFromVorlixDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // The check of the dialog's own state keeps a resize during minimising from bringing the main
    // window straight back.
    if (owner && owner->isMinimized() && !isMinimized())
        owner->showMaximized();
}

bool TImportFromVorlixDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ProtSearchEdit) {
        if (key->key() == Qt::Key_Escape) {
            // The key is consumed even when the field is already empty; otherwise Esc would go on
            // to the dialog and close it.
            ProtSearchEdit->clear();
            return true;
        }
        // Consuming Enter keeps it from pressing the default import button. The keypad's Enter
        // works too, as its keypad modifier is not among those tested.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))) {
            bckProtGrid->setFocus();
            return true;
        }
    } else if (watched == bckProtGrid) {
        const QString text = key->text();
        // Shift is allowed, so capitals start a search too, while Ctrl and Alt combinations such
        // as Ctrl+A stay with the list.
        if (text.size() == 1 && text.at(0).isLetterOrNumber()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ProtSearchEdit->setFocus();
            // Drops any selection and goes to the end, so the character is appended: "ab" in the
            // field and "c" pressed give "abc". The insertion fires textChanged and thereby
            // filters the list.
            ProtSearchEdit->end(false);
            ProtSearchEdit->insert(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QStringList ImportProtocolsFromOtherDatabase(
    TDataProt& target, TSettings& settings, QWidget* parent, const std::function<void()>& editStatuses)
{
    TbckDataProt source(settings, &target);
    // The source is chosen as the working database is: a file or a server database.
    TDBOpenDlg chooser(settings, nullptr, parent);
    chooser.SetSourceMode(true);
    // The source keeps a pointer to this local dialog and may use it again when another database
    // is opened, so chooser has to live as long as the import dialog runs.
    source.Chooser = &chooser;
    // The target is checked first, so without a connection the user is not asked for a source at
    // all.
    if (!target.Connected() || !source.OpenSourceDatabase(QString()))
        return {};
    TImportFromVorlixDlg dialog(target, source, parent);
    dialog.EditStatuses = editStatuses;
    dialog.exec();
    source.Close();
    return dialog.ImportedIds;
}

} // namespace vorlix
