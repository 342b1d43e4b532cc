/*
 * Builds the update dialog and drives it in two phases that share the source flags, the refusals
 * and the parsed catalogues. Showing it resets that state and starts a timer, whose handler
 * fetches one listing per category, parses it and fills a tick list. The OK button turns the ticks
 * back into template indexes, manufacturer elements or norm references, passes them to the import
 * functions and sums the results up in one message. Closing raises a cancel flag that is checked
 * between steps and offered to running transfers, while a busy flag keeps the OK handler from
 * starting inside another run.
 */
#include "catalogues/ui/updatedlg.h"

#include "base/dataset/sqldataset.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "catalogues/ui/barheight.h"
#include "catalogues/updateimport.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/onlineversion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The access entries of the three categories.
    constexpr int AclIds[] = { 9, 10, 12 };

    // Creates the list of one category, with its tick boxes in column 0. The headers are always
    // set but can be hidden, as the one-column template list needs none.
    QTreeWidget* newList(QWidget* parent, const char* name, const QStringList& columns, bool headers)
    {
        auto* list = new QTreeWidget(parent);
        list->setObjectName(QLatin1String(name));
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setAlternatingRowColors(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setColumnCount(int(columns.size()));
        list->setHeaderLabels(columns);
        list->setHeaderHidden(!headers);
        // The last column takes whatever width is left, so SizeColumns sets widths for the columns
        // before it only.
        list->header()->setStretchLastSection(true);
        return list;
    }

    // Appends one row. The caller may attach a key under Qt::UserRole; a row without one is
    // identified by its column 0 text, see TickedTexts.
    QTreeWidgetItem* addItem(QTreeWidget* list, const QStringList& texts, bool ticked)
    {
        auto* item = new QTreeWidgetItem(list, texts);
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        return item;
    }

    // Runs fn with the hourglass showing.
    template <typename Fn> auto busy(Fn fn)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor puts the cursor back after fn has produced its result, and also when fn
        // throws, so the override cursors stay balanced.
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        return fn();
    }

} // namespace

// Builds the widgets only; no list is filled and nothing is fetched until the dialog is shown. An
// empty checkAccess grants every category, see Allowed.
TUpdateDlg::TUpdateDlg(TDataProt& dataProt, std::function<bool(int aclId)> checkAccess, QWidget* owner)
    : QDialog(owner)
    , m_dataProt(dataProt)
    , m_checkAccess(std::move(checkAccess))
{
    setObjectName(QStringLiteral("UpdateDlg"));
    setWindowTitle(tr("Aktualizacja danych"));
    resize(560, 480);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* headerLayout = new QHBoxLayout(header);
    auto* picture = new QLabel(header);
    picture->setObjectName(QStringLiteral("HeaderImage"));
    picture->setPixmap(QIcon(QStringLiteral(":/icons/32/folder-download.svg")).pixmap(32, 32));
    picture->setFixedSize(36, 36);
    HeaderLabel = new QLabel(header);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    QFont bold = HeaderLabel->font();
    bold.setBold(true);
    HeaderLabel->setFont(bold);
    HeaderLabel->setWordWrap(true);
    headerLayout->addWidget(picture);
    headerLayout->addWidget(HeaderLabel, 1);
    layout->addWidget(header);

    CategoryPanelGroup = new QToolBox(this);
    CategoryPanelGroup->setObjectName(QStringLiteral("CategoryPanelGroup"));
    const char* panelNames[] = { "CategoryPanelTemplates", "CategoryPanelProtections", "CategoryPanelLighting" };
    const QString titles[] = { tr("Szablony dokumentów"), tr("Definicje zabezpieczeń"), tr("Normy oświetleniowe") };
    // The pages are added in the order of Category, so a category value also serves as the page
    // index in the tool box and as the index into CategoryLabels. A new category has to keep these
    // orders and AclIds in step.
    for (int c = 0; c < 3; ++c) {
        auto* panel = new QWidget(CategoryPanelGroup);
        panel->setObjectName(QLatin1String(panelNames[c]));
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(2, 2, 2, 2);
        CategoryLabels[size_t(c)] = new QLabel(panel);
        CategoryLabels[size_t(c)]->setWordWrap(true);
        CategoryLabels[size_t(c)]->setObjectName(QStringLiteral("CategoryLabel%1").arg(c));
        panelLayout->addWidget(CategoryLabels[size_t(c)]);
        QTreeWidget* list = nullptr;
        if (c == Templates)
            list = FileToDownloadListView
                = newList(panel, "FileToDownloadListView", { tr("Nazwa  dokumentu") }, false);
        else if (c == Protections)
            list = ProtToDownloadListView = newList(
                panel, "ProtToDownloadListView", { tr("Nazwa  producenta"), tr("Ilość"), tr("Typ") }, true);
        else
            list = NormToDownloadListView
                = newList(panel, "NormToDownloadListView", { tr("Numer"), tr("Tytuł normy") }, true);
        panelLayout->addWidget(list, 1);
        // The list is captured by value: the local pointer is gone by the time the signal arrives.
        // A double click on one row flips the whole list.
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list] { ToggleAll(list); });
        CategoryPanelGroup->addItem(panel, titles[c]);
    }
    layout->addWidget(CategoryPanelGroup, 1);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ButtonPanel"));
    SetBarHeight(bar);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    HelpBitBtn = new QPushButton(tr("Pomoc"), bar);
    HelpBitBtn->setObjectName(QStringLiteral("HelpBitBtn"));
    OKBtn = new QPushButton(tr("Aktualizuj"), bar);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CloseBtn = new QPushButton(tr("Zamknij"), bar);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    barLayout->addWidget(HelpBitBtn);
    barLayout->addStretch(1);
    barLayout->addWidget(OKBtn);
    barLayout->addWidget(CloseBtn);
    layout->addWidget(bar);
    // No help file is shipped: the help button says so, as the help menu does.
    connect(HelpBitBtn, &QPushButton::clicked, this, [] { Prompt::current().information(LoadStr(91706)); });
    connect(OKBtn, &QPushButton::clicked, this, &TUpdateDlg::OKBtnClick);
    // Goes through the overridden reject, which also handles Escape, so each of these ways out
    // raises the cancel flag.
    connect(CloseBtn, &QPushButton::clicked, this, &TUpdateDlg::reject);

    StartDonwloadTimer = new QTimer(this);
    StartDonwloadTimer->setObjectName(QStringLiteral("StartDonwloadTimer"));
    StartDonwloadTimer->setSingleShot(true);
    // The short delay lets the dialog appear before the downloads occupy the handler.
    StartDonwloadTimer->setInterval(50);
    connect(StartDonwloadTimer, &QTimer::timeout, this, &TUpdateDlg::StartDonwloadTimerTimer);
}

TUpdateDlg::~TUpdateDlg() = default;

void TUpdateDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeColumns();
}

// Uses the width of the tool box, because a list on a collapsed page need not have its final size
// yet. With a tool box 548 wide, w is 520: the manufacturer columns get 260 and 130, the norm
// number gets 173, and the last columns stretch over the rest.
void TUpdateDlg::SizeColumns()
{
    // Shares of the list's width less 20 pixels: manufacturers 1/2, 1/4, 1/4; norms 1/3, 2/3.
    const int w = CategoryPanelGroup->width() - 20 - 8;
    ProtToDownloadListView->setColumnWidth(0, w / 2);
    ProtToDownloadListView->setColumnWidth(1, w / 4);
    NormToDownloadListView->setColumnWidth(0, w / 3);
}

// Asked again on listing and on adding, not just once, so a list filled earlier does not decide
// whether records may be written.
bool TUpdateDlg::Allowed(Category category) const
{
    return !m_checkAccess || m_checkAccess(AclIds[category]);
}

void TUpdateDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TUpdateDlg::reject()
{
    // Stops a transfer that is running; the dialog closes once it ended.
    m_cancel = true;
    QDialog::reject();
}

// Returns the dialog to its starting state and schedules the listing. SiteAddress, Offline and
// StartCategory must be set before showing, since they are read from here on.
void TUpdateDlg::FormShow()
{
    ProtectionsFile.clear();
    LightingFile.clear();
    m_cancel = false;
    // Offline puts all three categories on the shipped copies from the start, so no request goes
    // to the site. Otherwise each category begins with the site and falls back on its own.
    m_shipped = { Offline, Offline, Offline };
    m_refusals = {};
    FileToDownloadListView->clear();
    ProtToDownloadListView->clear();
    NormToDownloadListView->clear();
    const QString subtitles[] = {
        tr("Zaznacz, które szablony chcesz pobrać. Wstępnie zaznaczono nowe oraz brakujące szablony. "
           "Zaznaczenie istniejącego szablonu spowoduje jego nadpisanie."),
        tr("Zaznacz, które zabezpieczenia chcesz dodać. Istniejące zabezpieczenia nie zostaną zmienione."),
        tr("Zaznacz, które normy chcesz dodać. Wstępnie zaznaczono normy, których brak w bazie danych."),
    };
    const QString refused[] = {
        tr("Nie masz uprawnień do zmiany kartoteki szablonów dokumentów."),
        tr("Nie masz uprawnień do zmiany kartoteki zabezpieczeń."),
        tr("Nie masz uprawnień do zmiany kartoteki norm oświetleniowych."),
    };
    QTreeWidget* lists[] = { FileToDownloadListView, ProtToDownloadListView, NormToDownloadListView };
    // Undoes what NoteRefusal left on the label and the page from an earlier showing. Disabling a
    // list without access also makes TickedTexts return nothing for it.
    for (int c = 0; c < 3; ++c) {
        const bool allowed = Allowed(Category(c));
        CategoryLabels[size_t(c)]->setText(allowed ? subtitles[c] : refused[c]);
        CategoryLabels[size_t(c)]->setToolTip({});
        CategoryLabels[size_t(c)]->setStyleSheet({});
        CategoryPanelGroup->setItemIcon(c, QIcon());
        CategoryPanelGroup->setItemToolTip(c, QString());
        lists[c]->setEnabled(allowed);
    }
    CategoryPanelGroup->setCurrentIndex(StartCategory);
    ShowSource();
    SizeColumns();
    StartDonwloadTimer->start();
}

// Fills the three lists one after another. A cancel during one of them skips the rest.
void TUpdateDlg::StartDonwloadTimerTimer()
{
    StartDonwloadTimer->stop();
    // Set together with the disabled button, so OKBtnClick cannot import from catalogues that are
    // still being replaced.
    m_busy = true;
    OKBtn->setEnabled(false);
    ListTemplates();
    if (!m_cancel)
        ListProtections();
    if (!m_cancel)
        ListNorms();
    m_busy = false;
    OKBtn->setEnabled(true);
    // Repeated because a category may have fallen back to the shipped files while its list was
    // being fetched.
    ShowSource();
}

// One category on shipped data is enough to change the header for the whole dialog.
void TUpdateDlg::ShowSource()
{
    const bool shipped = m_shipped[0] || m_shipped[1] || m_shipped[2];
    HeaderLabel->setText(shipped
            ? tr("Serwer aktualizacji jest niedostępny. Poniżej są dane dostarczone z programem.")
            : tr("Zaznacz dane, które chcesz dodać do bazy danych, i naciśnij \"Aktualizuj\"."));
}

// Gets one file into bytes from the source the category currently uses. It never switches the
// source itself; FetchListed does that. On failure it returns false with bytes empty.
bool TUpdateDlg::Fetch(Category category, const QString& name, const QString& localName, QByteArray& bytes)
{
    bytes.clear();
    const QString local = QDir(m_folder.path()).filePath(localName);
    if (!m_shipped[size_t(category)]) {
        // Dropping a trailing slash avoids a double one, and any path in the address is kept: a
        // base path of "/app/" and the name "lastver.ini" give "/app/download/lastver.ini".
        QUrl url(SiteAddress.endsWith(QLatin1Char('/')) ? SiteAddress.chopped(1) : SiteAddress);
        url.setPath(url.path() + QStringLiteral("/download/") + name);
        DownloadLimits limits;
        limits.timeoutMs = TimeoutMs;
        // Reads the flag at the moment of the call, so a reject during the transfer is seen.
        limits.cancelled = [this] { return m_cancel; };
        // A download folder that could not be created counts as a failed transfer, which lets the
        // listing fall back to the shipped copy.
        if (m_folder.isValid() && busy([&] { return DownloadUpdateFile(url, m_folder.path(), localName, limits); })) {
            QFile file(local);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            bytes = file.readAll();
            return true;
        }
        return false;
    }
    // Shipped files are read in place under their own name; localName plays no part here.
    QFile shipped(ShippedFolder + name);
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    bytes = shipped.readAll();
    return true;
}

bool TUpdateDlg::FetchListed(Category category, const QString& name, QByteArray& bytes)
{
    if (Fetch(category, name, name, bytes))
        return true;
    // A cancelled transfer is no sign of a failing site, so it must not switch the source. A
    // category already on shipped files has nothing further to fall back to.
    if (m_cancel || m_shipped[size_t(category)])
        return false;
    // The site failed: the category offers the shipped definitions instead.
    m_shipped[size_t(category)] = true;
    return Fetch(category, name, name, bytes);
}

// Turns an import result into the count or -1 that OKBtnClick works with, and adds the skipped
// entries to the running total.
int TUpdateDlg::Stored(const UpdateImportResult& result, SqlDataSet& shown)
{
    if (!result.ok) {
        Prompt::current().error(result.error);
        return -1;
    }
    m_skipped += result.skipped;
    // A data set that is not open is left closed; an open one is read again so that it shows the
    // new records.
    if (shown.Active())
        m_dataProt.ReopenAndLocate(shown, QStringLiteral("id"));
    return result.added;
}

// Offers the templates of "lastver.ini" and ticks those whose number is not yet in the notes
// table. Leaving early, without access or without a file, leaves both the list and the catalogue
// empty.
void TUpdateDlg::ListTemplates()
{
    FileToDownloadListView->clear();
    m_templates = {};
    if (!Allowed(Templates))
        return;
    QByteArray bytes;
    const QString name = QStringLiteral("lastver.ini");
    if (!FetchListed(Templates, name, bytes))
        return;
    m_templates = ReadTemplateCatalogue(bytes);
    // NULL numbers are left out because toInt would turn them into 0 and make a template numbered
    // 0 look present.
    QSet<int> present;
    for (const QSqlRecord& row : SelectRows(m_dataProt.Connection(), QStringLiteral("SELECT notes_number FROM notes")))
        if (!row.value(0).isNull())
            present.insert(row.value(0).toInt());
    for (int i = 0; i < m_templates.offered.size(); ++i) {
        const TemplateEntry& e = m_templates.offered[i];
        QTreeWidgetItem* item = addItem(FileToDownloadListView, { e.title }, !present.contains(e.number));
        // The row carries its index into m_templates.offered, which DownloadTemplates uses to find
        // the entry. The catalogue and the list therefore have to be replaced together.
        item->setData(0, Qt::UserRole, i);
        item->setToolTip(0, e.file);
    }
}

void TUpdateDlg::ListProtections()
{
    ProtToDownloadListView->clear();
    m_protections = {};
    // Cleared before the fetch, so a refusal from an earlier listing does not reach the closing
    // box.
    m_refusals[Protections] = {};
    ProtectionsFile.clear();
    if (!Allowed(Protections))
        return;
    QByteArray bytes;
    const QString name = QStringLiteral("protections.xml");
    if (!FetchListed(Protections, name, bytes))
        return;
    // Set once the bytes have arrived, even if the reader then refuses them. AddProtections takes
    // an empty path to mean that there is nothing to import from.
    ProtectionsFile = m_shipped[Protections] ? ShippedFolder + name : QDir(m_folder.path()).filePath(name);
    m_protections = ReadProtectionsUpdate(bytes);
    // value(0) yields an empty problem when the reader gave none, where indexing would be out of
    // range.
    if (m_protections.refused)
        NoteRefusal(Protections, name, m_protections.problems.value(0));
    for (const ProtectionManufacturer& m : m_protections.manufacturers) {
        QString devices;
        for (const ProtectionDefinition& d : m.devices)
            devices += d.description + QStringLiteral(", ");
        QTreeWidgetItem* item
            = addItem(ProtToDownloadListView, { m.description, QString::number(m.devices.size()), devices }, false);
        // The element, not the visible description, is the key that AddProtections passes to the
        // import.
        item->setData(0, Qt::UserRole, m.element);
    }
}

// Works like ListProtections, but compares with the database and ticks the norms whose reference
// is not stored there.
void TUpdateDlg::ListNorms()
{
    NormToDownloadListView->clear();
    m_lighting = {};
    m_refusals[Norms] = {};
    LightingFile.clear();
    if (!Allowed(Norms))
        return;
    QByteArray bytes;
    const QString name = QStringLiteral("lighting.xml");
    if (!FetchListed(Norms, name, bytes))
        return;
    LightingFile = m_shipped[Norms] ? ShippedFolder + name : QDir(m_folder.path()).filePath(name);
    m_lighting = ReadLightingUpdate(bytes);
    if (m_lighting.refused)
        NoteRefusal(Norms, name, m_lighting.problems.value(0));
    QSet<QString> present;
    for (const QSqlRecord& row : SelectRows(m_dataProt.Connection(), QStringLiteral("SELECT reference FROM osw_norms")))
        present.insert(row.value(0).toString());
    // No key is attached: column 0 already holds the reference, and TickedTexts falls back to that
    // text.
    for (const LightNormDefinition& n : m_lighting.norms)
        addItem(NormToDownloadListView, { n.reference, n.description }, !present.contains(n.reference));
}

// Returns the keys of the ticked rows: the template index as text, the manufacturer element, or
// the norm reference. An index of 3 comes back as "3" and is converted again by the caller.
QStringList TUpdateDlg::TickedTexts(QTreeWidget* list) const
{
    QStringList texts;
    if (!list->isEnabled())
        return texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            texts << (item->data(0, Qt::UserRole).isValid() ? item->data(0, Qt::UserRole).toString() : item->text(0));
    }
    return texts;
}

// Fetches the ticked templates one by one, then stores them in a single call. A template that
// cannot be fetched is left out without stopping the others.
int TUpdateDlg::DownloadTemplates()
{
    if (!Allowed(Templates) || m_templates.offered.isEmpty())
        return 0;
    // Read again rather than taken from the ticks, since the notes may have changed since listing
    // and the user can tick a template that exists.
    QSet<int> present;
    for (const QSqlRecord& row : SelectRows(m_dataProt.Connection(), QStringLiteral("SELECT notes_number FROM notes")))
        if (!row.value(0).isNull())
            present.insert(row.value(0).toInt());
    QList<FetchedTemplate> fetched;
    for (const QString& index : TickedTexts(FileToDownloadListView)) {
        const TemplateEntry& e = m_templates.offered.value(index.toInt());
        FetchedTemplate t { e, {}, false };
        if (present.contains(e.number)) {
            // Declining leaves out this template only. Agreeing sets replace, which tells the
            // import that the existing document may be overwritten.
            if (!Prompt::current().confirm(
                    LoadStrOfText("Dokument: \"%1\" już istnieje.\nCzy nadpisać?").arg(e.title)))
                continue;
            t.replace = true;
        }
        // Lets a click on the close button through between two files, so that m_cancel is up to
        // date in the next check.
        QApplication::processEvents();
        if (m_cancel || !Fetch(Templates, e.file, e.LocalName(), t.body))
            continue;
        fetched.append(t);
    }
    if (fetched.isEmpty())
        return 0;
    return Stored(AddTemplates(m_dataProt.Connection(), fetched), *m_dataProt.notes_sql);
}

// Imports from the catalogue parsed by ListProtections; the file itself is not read again.
int TUpdateDlg::AddProtections()
{
    if (!Allowed(Protections) || ProtectionsFile.isEmpty())
        return 0;
    const QStringList elements = TickedTexts(ProtToDownloadListView);
    if (elements.isEmpty())
        return 0;
    // The vorlix:: prefix is needed because the member function of the same name hides the free
    // one.
    return Stored(busy([&] { return vorlix::AddProtections(m_dataProt.Connection(), m_protections, elements); }),
        *m_dataProt.protections_sql);
}

int TUpdateDlg::AddNorms()
{
    if (!Allowed(Norms) || LightingFile.isEmpty())
        return 0;
    const QStringList references = TickedTexts(NormToDownloadListView);
    if (references.isEmpty())
        return 0;
    return Stored(busy([&] { return vorlix::AddNorms(m_dataProt.Connection(), m_lighting, references); }),
        *m_dataProt.osw_norms_sql);
}

// Runs the three imports in turn and reports them in one box.
void TUpdateDlg::OKBtnClick()
{
    // Events are processed during a run, so this handler could otherwise be entered a second time.
    if (m_busy)
        return;
    m_busy = true;
    OKBtn->setEnabled(false);
    // Starts with the template entries that were faulty on listing; Stored then adds what each
    // import skipped.
    m_skipped = m_templates.problems.size();
    const int t = DownloadTemplates();
    // A failure or cancel is passed down the chain: t = -1 makes p and n -1 as well, so the single
    // check of n below covers all three steps. Without a failure each value is 0 or more and can
    // be summed.
    const int p = t < 0 || m_cancel ? -1 : AddProtections();
    const int n = p < 0 || m_cancel ? -1 : AddNorms();
    m_busy = false;
    OKBtn->setEnabled(true);
    if (n < 0 || m_cancel)
        return; // the error was shown
    // A refused file is never "up to date": the box names it and says why.
    QStringList refused, details;
    for (const DefinitionProblem& refusal : m_refusals) {
        if (refusal.text.isEmpty())
            continue;
        refused << refusal.text;
        if (!refusal.detail.isEmpty())
            details << refusal.detail;
    }
    // For t = 2, p = 0, n = 1 the sum is 3 and the counts are shown. With a sum of 0 the wording
    // depends on whether a file was refused.
    QString text = t + p + n > 0
        ? LoadStrOfText(
            "Liczba pobranych szablonów: %1.\nLiczba pobranych zabezpieczeń: %2.\nLiczba pobranych norm: %3.")
              .arg(t)
              .arg(p)
              .arg(n)
        : refused.isEmpty() ? LoadStrOfText("Wszystkie dane są aktualne.")
                            : LoadStrOfText("Nie pobrano żadnych danych.");
    if (m_skipped > 0)
        text += LoadStrOfText("\nPominięto błędnych pozycji: %1.").arg(m_skipped);
    if (refused.isEmpty())
        Prompt::current().information(text);
    else
        Prompt::current().warning(
            text + QLatin1Char('\n') + refused.join(QLatin1Char('\n')), details.join(QLatin1Char('\n')));
}

// Called after the list method has cleared the old refusal. A non-empty text is what marks the
// category as refused for OKBtnClick.
void TUpdateDlg::NoteRefusal(Category category, const QString& file, const DefinitionProblem& problem)
{
    DefinitionProblem& refusal = m_refusals[size_t(category)];
    // Copies the whole problem first to keep its detail, then replaces the text with one that
    // names the file.
    refusal = problem;
    // The two-argument arg fills both places in one pass, so a "%2" within the file name would not
    // be replaced.
    refusal.text = LoadStrOfText("Nie odczytano pliku %1: %2.").arg(file, problem.text);
    QLabel* label = CategoryLabels[size_t(category)];
    label->setText(refusal.text);
    label->setToolTip(problem.detail);
    label->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Seen on the panel's bar too, while the panel is closed.
    CategoryPanelGroup->setItemIcon(category, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    CategoryPanelGroup->setItemToolTip(category, refusal.text);
}

// The first row decides for all: if it is ticked and the others are not, every row ends up
// unticked; if it is not, every row ends up ticked.
void TUpdateDlg::ToggleAll(QTreeWidget* list)
{
    if (list->topLevelItemCount() == 0)
        return;
    const Qt::CheckState state
        = list->topLevelItem(0)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, state);
}

} // namespace vorlix
