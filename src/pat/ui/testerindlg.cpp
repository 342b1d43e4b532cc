/*
 * Lists the measurements found in a tester's file in a grid with check marks and imports the
 * marked ones. The base dialog owns the grid, the buttons and the marks, while each derived dialog
 * supplies the column titles, the file filter, ReadFile and Import. ReadFile fills a list of
 * entries and adds one grid row for each, tagged with the entry's index. GoButtonClick collects
 * the tags of the marked rows and hands them to Import, which finds the entries again by these
 * indexes, so sorting the grid does not break the link. The list and the rows therefore have to be
 * replaced together.
 */
#include "pat/ui/testerindlg.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix
{

namespace
{

    // Kept on the item of the mark column under a role of its own, apart from the item's text and
    // check state.
    constexpr int TagRole = Qt::UserRole + 1;

} // namespace

// Builds what the tester dialogs share. The window title, the text of OpenBtn and the columns are
// left to the derived constructors, since a virtual call made from here would not reach their
// classes.
TTesterInDlg::TTesterInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_settings(settings)
    , m_app(app)
{
    resize(624, 441);
    auto* layout = new QVBoxLayout(this);
    TopLabel = new QLabel(this);
    TopLabel->setObjectName(QStringLiteral("TopLabel"));
    TopLabel->setWordWrap(true);
    layout->addWidget(TopLabel);
    ImportGrid = new QTableWidget(this);
    ImportGrid->setObjectName(QStringLiteral("ImportGrid"));
    ImportGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ImportGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ImportGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ImportGrid->horizontalHeader()->setStretchLastSection(true);
    // Room for two lines of text: a font height of 16 gives rows of 36 pixels.
    ImportGrid->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 4);
    ImportGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    ImportGrid->installEventFilter(this);
    ImportGrid->horizontalHeader()->installEventFilter(this);
    layout->addWidget(ImportGrid, 1);
    auto* buttons = new QHBoxLayout;
    OpenBtn = new QPushButton(this);
    OpenBtn->setObjectName(QStringLiteral("OpenBtn"));
    OpenBtn->setFlat(true);
    GoButton = new QPushButton(this);
    GoButton->setObjectName(QStringLiteral("GoButton"));
    GoButton->setDefault(true);
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(OpenBtn);
    buttons->addStretch(1);
    buttons->addWidget(GoButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    PopupMenu = new QMenu(this);
    // The actions start without text; retranslate gives them one at the end of the constructor and
    // again on a language change.
    m_selectAll = PopupMenu->addAction(QString(), this, [this] { SelectAllItemClick(); });
    m_selectAll->setObjectName(QStringLiteral("SelectAllItem"));
    m_selectNone = PopupMenu->addAction(QString(), this, [this] { SelectNoneItemClick(); });
    m_selectNone->setObjectName(QStringLiteral("SelectNoneItem"));
    m_invert = PopupMenu->addAction(QString(), this, [this] { InversSelectedItemClick(); });
    m_invert->setObjectName(QStringLiteral("InversSelectedItem"));
    // A scroll area reports this position in viewport coordinates, so it is mapped from the
    // viewport; mapping it from the grid itself would shift the menu by the size of the headers.
    connect(ImportGrid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(ImportGrid->viewport()->mapToGlobal(at)); });
    connect(ImportGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Toggle(row); });
    // A double click on the titles marks all rows, or none when the current one is marked.
    connect(ImportGrid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int) {
        const int row = ImportGrid->currentRow();
        if (RowCount() == 0)
            return;
        // Without a current row, row is -1, Marked is not asked and all rows get marked.
        SetMarks(row >= 0 && Marked(row) ? 0 : 1);
    });
    connect(OpenBtn, &QPushButton::clicked, this, [this] { OpenBtnClick(); });
    connect(GoButton, &QPushButton::clicked, this, [this] { GoButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void TTesterInDlg::retranslate()
{
    TopLabel->setText(tr("Aby wybrać, które pomiary zaimportować, zmień zaznaczenie pierwszej kolumny."));
    GoButton->setText(tr("Importuj"));
    CloseButton->setText(tr("Zamknij"));
    m_selectAll->setText(tr("Zaznacz wszystko"));
    m_selectNone->setText(tr("Odznacz wszystko"));
    m_invert->setText(tr("Odwróć zaznaczenie"));
}

void TTesterInDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// A preset FileName is read at once, otherwise the user is asked for a file. Only a failed read
// stops the dialog: cancelling the file choice gives NoFile, and the dialog opens with an empty
// grid from which OpenBtn can be used.
int TTesterInDlg::exec()
{
    // A file that was refused or could not be read leaves nothing to choose from:
    // the dialog does not open empty after its message.
    if (FileName.isEmpty() ? OpenBtnClick() == ReadOutcome::Failed : !ReadFile(FileName, -1))
        return QDialog::Rejected;
    return QDialog::exec();
}

// Runs from exec before the dialog is shown, and later from the button. In the first case a
// failure is left to exec, which returns Rejected; in the second the dialog closes itself if the
// failed read left no rows, and stays open if the earlier rows are still there.
TTesterInDlg::ReadOutcome TTesterInDlg::OpenBtnClick()
{
    int entry = -1;
    const QString path = Prompt::current().openFileNameAndFilter(QString(), m_settings.ImportFilesDir, FileFilter(), &entry);
    if (path.isEmpty())
        return ReadOutcome::NoFile;
    FileName = path;
    // Stored before the file is read, so the next choice starts in this folder even if the file is
    // refused.
    m_settings.ImportFilesDir = QFileInfo(path).absolutePath();
    if (ReadFile(path, entry))
        return ReadOutcome::Read;
    // Shown and still empty: nothing is left to do in it.
    if (isVisible() && RowCount() == 0)
        reject();
    return ReadOutcome::Failed;
}

// The tags are gathered from the top row down, so Import gets them in the order the grid is sorted
// in at that moment.
void TTesterInDlg::GoButtonClick()
{
    QList<int> marked;
    for (int row = 0; row < RowCount(); ++row)
        if (Marked(row))
            marked.append(RowTag(row));
    hide();
    if (!marked.isEmpty()) {
        WaitCursor wait;
        m_newIds = Import(marked);
    }
    // Reached with nothing marked too: the dialog is then accepted without calling Import, and
    // m_newIds stays as it was.
    accept();
}

int TTesterInDlg::RowCount() const
{
    return ImportGrid->rowCount();
}

// A row without an item in the mark column counts as unmarked.
bool TTesterInDlg::Marked(int row) const
{
    const QTableWidgetItem* item = ImportGrid->item(row, 0);
    return item && item->checkState() == Qt::Checked;
}

// Gives the index the derived dialog passed to AddRow, not the row's present position; -1 when the
// row has no mark item.
int TTesterInDlg::RowTag(int row) const
{
    const QTableWidgetItem* item = ImportGrid->item(row, 0);
    return item ? item->data(TagRole).toInt() : -1;
}

// Called again on each language change; setting the same column count keeps the rows. The count
// has to come first, because the labels and the resize mode apply only to columns that exist.
void TTesterInDlg::SetTitles(const QStringList& titles)
{
    ImportGrid->setColumnCount(int(titles.size()));
    ImportGrid->setHorizontalHeaderLabels(titles);
    // The mark column is as wide as its title in every language.
    ImportGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FitColumnsToTitles();
}

void TTesterInDlg::FitColumnsToTitles()
{
    // Never narrower than its title beside the sort mark, in whatever language.
    QHeaderView* header = ImportGrid->horizontalHeader();
    // Starts at 1 because column 0 sizes itself to its contents. Widths only grow: with a title
    // needing 120, a column of 93 becomes 120 and one of 200 stays.
    for (int i = 1; i < ImportGrid->columnCount(); ++i)
        ImportGrid->setColumnWidth(i, std::max(ImportGrid->columnWidth(i), header->sectionSizeHint(i)));
}

void TTesterInDlg::ClearRows()
{
    ImportGrid->setRowCount(0);
}

// Adds a row that starts out marked, so everything is imported unless the user unmarks it.
// texts[0] goes to column 1, after the mark column, and tag must be the entry's index in the
// derived dialog's list.
void TTesterInDlg::AddRow(const QStringList& texts, int tag)
{
    const bool sorting = ImportGrid->isSortingEnabled();
    // With sorting on, filling the sorted column would move the row at once, and the remaining
    // texts would land in another row. Restoring the setting below sorts the grid with the
    // complete row.
    ImportGrid->setSortingEnabled(false);
    const int row = ImportGrid->rowCount();
    ImportGrid->insertRow(row);
    auto* check = new QTableWidgetItem;
    // The user can click the mark but not edit the cell.
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    check->setCheckState(Qt::Checked);
    check->setData(TagRole, tag);
    ImportGrid->setItem(row, 0, check);
    for (int i = 0; i < texts.size(); ++i)
        ImportGrid->setItem(row, i + 1, new QTableWidgetItem(texts[i]));
    ImportGrid->setSortingEnabled(sorting);
}

void TTesterInDlg::Toggle(int row)
{
    if (QTableWidgetItem* item = ImportGrid->item(row, 0))
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// A negative mark inverts each row on its own, 0 unmarks all rows and any other value marks them.
void TTesterInDlg::SetMarks(int mark)
{
    for (int row = 0; row < RowCount(); ++row) {
        if (mark < 0)
            Toggle(row);
        else if (QTableWidgetItem* item = ImportGrid->item(row, 0))
            item->setCheckState(mark ? Qt::Checked : Qt::Unchecked);
    }
}

// Space toggles the current row whichever column is current. The key is swallowed even without a
// current row; passed on, it would let the grid toggle the check box itself when the mark column
// is current, undoing the change made here.
bool TTesterInDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImportGrid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (ImportGrid->currentRow() >= 0)
            Toggle(ImportGrid->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Amprobe ---

TAmprobeInDlg::TAmprobeInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent)
    : TTesterInDlg(database, settings, app, parent)
{
    // The columns must exist before their widths are set, so the titles come first. They make six
    // columns, and the loop covers 1 to 5, leaving out the mark column.
    setObjectName(QStringLiteral("AmprobeInDlg"));
    retranslateColumns();
    for (int i = 1; i < 6; ++i)
        ImportGrid->setColumnWidth(i, 150);
}

void TAmprobeInDlg::retranslateColumns()
{
    setWindowTitle(tr("Import z miernika Amprobe"));
    OpenBtn->setText(tr("Otwórz inny plik..."));
    // The titles after the first stand in the same order as the texts ReadFile passes to AddRow;
    // change both together.
    SetTitles({ tr("Importuj"), tr("Zleceniodawca"), tr("Identyfikator obiektu"),
        tr("Lokalizacja"), tr("Data badania"), tr("Wykonawca") });
}

void TAmprobeInDlg::changeEvent(QEvent* event)
{
    // The base class renews the shared texts first, then the ones of this dialog follow.
    TTesterInDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateColumns();
}

QString TAmprobeInDlg::FileFilter() const
{
    return tr("Plik z miernika Amprobe") + QStringLiteral(" (*.csv)");
}

bool TAmprobeInDlg::ReadFile(const QString& path, int)
{
    // The old rows go before the read, so a file that fails leaves an empty grid, which makes
    // OpenBtnClick close a visible dialog.
    ClearRows();
    m_lines.clear();
    QString problem;
    if (!ReadAmprobeCsvFile(path, &m_lines, &problem)) {
        Prompt::current().error(problem);
        return false;
    }
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const QStringList& line = m_lines[i];
        AddRow({ line[AmprobeField::ClientCode], line[AmprobeField::ApplianceCode], line[AmprobeField::SiteCode],
                   line[AmprobeField::TestDate], line[AmprobeField::EngineerCode] },
            i);
    }
    return true;
}

QList<int> TAmprobeInDlg::Import(const QList<int>& markedRows)
{
    // The callback gets a position in markedRows, not an index into m_lines. With the tags 0 and 2
    // marked, item 1 gives markedRows[1], which is 2, and so the third line. markedRows is
    // captured by reference, so the callback must not outlive this call.
    const PatImportOutcome outcome = RunPatImport(m_database, m_settings, m_app, int(markedRows.size()),
        [this, &markedRows](int item, PatProtocolPlan* plan, QString*) {
            *plan = AmprobePlan(m_lines.at(markedRows[item]), m_settings);
            return 1;
        });
    return outcome.ids;
}

// --- Benning ---

TBenningInDlg::TBenningInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent)
    : TTesterInDlg(database, settings, app, parent)
{
    setObjectName(QStringLiteral("BenningInDlg"));
    retranslateColumns();
    ImportGrid->setColumnWidth(1, 93);
    ImportGrid->setColumnWidth(2, 200);
    // From here on AddRow has to suspend sorting for each row. The dates are written as
    // yyyy-MM-dd, so sorting them as text also puts them in order of time.
    ImportGrid->setSortingEnabled(true);
    ImportGrid->sortByColumn(1, Qt::AscendingOrder);
    // The fixed widths above may be narrower than a translated title, so the columns are widened
    // again where needed.
    FitColumnsToTitles();
}

void TBenningInDlg::retranslateColumns()
{
    setWindowTitle(tr("Import z miernika Benning ST 750"));
    OpenBtn->setText(tr("Otwórz inną bazę..."));
    SetTitles({ tr("Importuj"), tr("Data badania"), tr("Identyfikator urządzenia"), tr("Nr seryjny urządzenia") });
}

void TBenningInDlg::changeEvent(QEvent* event)
{
    TTesterInDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateColumns();
}

// Returns true when the file was refused, after showing the message; the extension is compared
// without regard to case.
bool TBenningInDlg::RefuseSt750(const QString& path)
{
    if (!path.endsWith(QLatin1String(".sdf"), Qt::CaseInsensitive))
        return false;
    Prompt::current().error(
        tr("Pliki bazy danych Benning ST 750 (*.sdf, Microsoft SQL Server Compact) nie są obsługiwane w tej wersji programu."),
        QDir::toNativeSeparators(path));
    return true;
}

QString TBenningInDlg::FileFilter() const
{
    // The format that is read comes first; an ST 750 file chosen anyway is refused by name.
    return tr("Plik bazy danych Benning ST 755") + QStringLiteral(" (*.db);;") + LoadStr(21690) + QStringLiteral(" (*.sdf)");
}

// The file's extension decides, not the filter: an ST 750 file could only be refused.
bool TBenningInDlg::ReadFile(const QString& path, int)
{
    // Comes before anything is cleared, so refusing a file keeps the rows and the snapshot already
    // loaded, and the dialog stays open with them.
    if (RefuseSt750(path))
        return false;
    ClearRows();
    m_listed.clear();
    // The previous snapshot is released before the new file is loaded.
    m_file.reset();
    QString problem;
    m_file = TesterSnapshot::Load(path, St755Layout(), St755ImportTables(), &problem);
    // Two steps can fail, and they report differently: without a snapshot the text is in problem,
    // while a failed listing leaves it in the snapshot. The message therefore has to be shown
    // before m_file is reset.
    if (!m_file || !ListSt755(*m_file, &m_listed)) {
        Prompt::current().error(m_file ? m_file->Error() : problem);
        // Nothing half read is kept: the snapshot and the list are either both from this file or
        // both empty.
        m_file.reset();
        m_listed.clear();
        return false;
    }
    for (int i = 0; i < int(m_listed.size()); ++i) {
        const St755Listing& listed = m_listed[i];
        AddRow({ listed.date.date().toString(QStringLiteral("yyyy-MM-dd")), listed.deviceCode, listed.deviceSerial }, i);
    }
    return true;
}

QList<int> TBenningInDlg::Import(const QList<int>& markedRows)
{
    // Without a loaded file there is nothing to build plans from, and no ids are returned.
    if (!m_file)
        return {};
    return RunPatImport(m_database, m_settings, m_app, int(markedRows.size()),
        [this, &markedRows](int item, PatProtocolPlan* plan, QString* error) {
            // The listing holds only what was read for the grid; the plan is built with the
            // snapshot as well, so m_file must stay loaded until the import ends.
            return St755Plan(*m_file, m_listed.at(markedRows[item]), m_settings, plan, error);
        })
        .ids;
}

// --- Megger ---

TMeggerInDlg::TMeggerInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent)
    : TTesterInDlg(database, settings, app, parent)
{
    // Sorting is not turned on for this grid, so the rows stay in the order ListPat450 gives them.
    setObjectName(QStringLiteral("MeggerInDlg"));
    retranslateColumns();
    ImportGrid->setColumnWidth(1, 130);
    ImportGrid->setColumnWidth(2, 200);
    FitColumnsToTitles();
}

void TMeggerInDlg::retranslateColumns()
{
    setWindowTitle(tr("Import z miernika Megger PAT 450"));
    OpenBtn->setText(tr("Otwórz inną bazę..."));
    SetTitles({ tr("Importuj"), tr("Data badania"), tr("Identyfikator urządzenia"), tr("Nr seryjny urządzenia") });
}

void TMeggerInDlg::changeEvent(QEvent* event)
{
    TTesterInDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateColumns();
}

QString TMeggerInDlg::FileFilter() const
{
    return tr("Plik z miernika Megger PAT 450") + QStringLiteral(" (*.db)");
}

bool TMeggerInDlg::ReadFile(const QString& path, int)
{
    // Rows, list and snapshot are dropped together, since the row tags are indexes into the list.
    ClearRows();
    m_listed.clear();
    m_file.reset();
    QString problem;
    m_file = TesterSnapshot::Load(path, Pat450Layout(), Pat450ImportTables(), &problem);
    // As the message may come from the snapshot itself, it is shown before the reset below.
    if (!m_file || !ListPat450(*m_file, &m_listed)) {
        Prompt::current().error(m_file ? m_file->Error() : problem);
        m_file.reset();
        m_listed.clear();
        return false;
    }
    for (int i = 0; i < int(m_listed.size()); ++i) {
        const Pat450Listing& listed = m_listed[i];
        // Midnight is taken as a date without a time: 00:00:00 shows the date alone, while
        // 14:20:05 is written out after it. An invalid date gives an empty text either way.
        const QString when = listed.date.time() == QTime(0, 0)
            ? listed.date.toString(QStringLiteral("yyyy-MM-dd"))
            : listed.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        AddRow({ when, listed.assetId, listed.assetSerial }, i);
    }
    return true;
}

QList<int> TMeggerInDlg::Import(const QList<int>& markedRows)
{
    if (!m_file)
        return {};
    // Each item is turned into a list index through markedRows before the listing is looked up;
    // the ids come straight from the outcome and end up in m_newIds.
    return RunPatImport(m_database, m_settings, m_app, int(markedRows.size()),
        [this, &markedRows](int item, PatProtocolPlan* plan, QString* error) {
            return Pat450Plan(*m_file, m_listed.at(markedRows[item]), m_settings, plan, error);
        })
        .ids;
}

} // namespace vorlix
