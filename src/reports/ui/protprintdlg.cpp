/*
 * Asks how protocols are to be printed and hands the answer back through objects owned by others:
 * the chosen kinds go into the caller's string list, the table of contents flag into the settings,
 * and the printer's state into whatever PrintOptions points at. Each showing starts again from all
 * tables, and the kind list is read from the dataset when the user first asks to choose. Accepting
 * passes through done, which asks for confirmation and saves before the dialog closes.
 * ProtPrintDialogAsk wraps this as a callback that lends the dialog a batch's printer, options and
 * preview for one run.
 */
#include "reports/ui/protprintdlg.h"

#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/named.h"
#include "database/database.h"
#include "protocol/waitcursor.h"
#include "reportengine/ui/printoptionsdialog.h"
#include "shell/settings.h"
#include "verdicts/measkind.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlix::reports
{

namespace
{

    // Heights of the dialog with the kind list hidden and shown. FillKindList switches between
    // them and keeps the width.
    constexpr int ShortHeight = 155;
    constexpr int TallHeight = 500;
    constexpr int SymbolColumnWidth = 120;
    // Kinds the template prints when all tables are chosen.
    constexpr int LastPrintedKind = 37;

} // namespace

// The data, the settings and the kind list are held by reference, so they must outlive the dialog.
TProtPrintDlg::TProtPrintDlg(TDataProt& dataProt, TSettings& settings, QStringList& printKinds, QWidget* parent)
    : QDialog(parent)
    , PrintOptions(&m_ownOptions)
    , m_dataProt(dataProt)
    , m_settings(settings)
    , m_printKinds(printKinds)
    , m_ownPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ProtPrintDlg"));
    setWindowTitle(tr("Drukowanie wielu protokołów"));

    OptionsPanel = Named(new QFrame(this), "OptionsPanel");
    PrintAllTableCheckBox = Named(new QCheckBox(tr("Drukuj wszystkie tabele"), OptionsPanel), "PrintAllTableCheckBox");
    PrintTOCCheckBox = Named(new QCheckBox(tr("Drukuj Spis Treści"), OptionsPanel), "PrintTOCCheckBox");
    auto* options = new QVBoxLayout(OptionsPanel);
    options->setContentsMargins(8, 8, 8, 4);
    options->addWidget(PrintAllTableCheckBox);
    options->addWidget(PrintTOCCheckBox);

    SelectTablePanel = Named(new QFrame(this), "SelectTablePanel");
    HeadersPanel = Named(new QFrame(SelectTablePanel), "HeadersPanel");
    HeadersLabel = Named(new QLabel(tr("Wybierz tabele do wydrukowania:"), HeadersPanel), "HeadersLabel");
    DeselectAllBtn = Named(new QPushButton(tr("Odznacz wszystkie"), HeadersPanel), "DeselectAllBtn");
    SelectAllBtn = Named(new QPushButton(tr("Zaznacz wszystkie"), HeadersPanel), "SelectAllBtn");
    // Without auto-default these buttons never take over the Enter key when focused, so it stays
    // with the print button.
    for (QPushButton* b : { DeselectAllBtn, SelectAllBtn }) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }
    auto* headers = new QHBoxLayout(HeadersPanel);
    headers->setContentsMargins(0, 0, 0, 0);
    headers->addWidget(HeadersLabel);
    headers->addStretch(1);
    headers->addWidget(DeselectAllBtn);
    headers->addWidget(SelectAllBtn);
    KindListView = Named(new QTreeWidget(SelectTablePanel), "KindListView");
    KindListView->setColumnCount(2);
    KindListView->setHeaderLabels({ tr("Symbol"), tr("Opis") });
    KindListView->setRootIsDecorated(false);
    KindListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    KindListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* select = new QVBoxLayout(SelectTablePanel);
    select->setContentsMargins(8, 0, 8, 0);
    select->addWidget(HeadersPanel);
    select->addWidget(KindListView, 1);

    ButtonsPanel = Named(new QFrame(this), "ButtonsPanel");
    SelectPrinterBtn = Named(new QPushButton(tr("&Opcje wydruku"), ButtonsPanel), "SelectPrinterBtn");
    PrintPreviewBtn = Named(new QPushButton(tr("&Podgląd wydruku"), ButtonsPanel), "PrintPreviewBtn");
    OKBtn = Named(new QPushButton(tr("&Drukuj"), ButtonsPanel), "OKBtn");
    CancelBtn = Named(new QPushButton(tr("Zamknij"), ButtonsPanel), "CancelBtn");
    for (QPushButton* b : { SelectPrinterBtn, PrintPreviewBtn, CancelBtn })
        b->setAutoDefault(false);
    OKBtn->setDefault(true);
    PrintPreviewBtn->hide();
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(8, 4, 8, 8);
    buttons->addWidget(SelectPrinterBtn);
    buttons->addStretch(1);
    buttons->addWidget(PrintPreviewBtn);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(OptionsPanel);
    layout->addWidget(SelectTablePanel, 1);
    layout->addStretch(0);
    layout->addWidget(ButtonsPanel);
    resize(560, ShortHeight);
    SelectTablePanel->hide();

    // The clicked signal comes from the user and not from setChecked, so FormShow can preset both
    // boxes without running this handler. It calls FillKindList itself.
    connect(PrintAllTableCheckBox, &QCheckBox::clicked, this, &TProtPrintDlg::PrintAllTableCheckBoxClick);
    connect(PrintTOCCheckBox, &QCheckBox::clicked, this, &TProtPrintDlg::PrintAllTableCheckBoxClick);
    connect(SelectAllBtn, &QPushButton::clicked, this, &TProtPrintDlg::SelectAllBtnClick);
    connect(DeselectAllBtn, &QPushButton::clicked, this, &TProtPrintDlg::DeselectAllBtnClick);
    connect(SelectPrinterBtn, &QPushButton::clicked, this, &TProtPrintDlg::SelectPrinterBtnClick);
    connect(PrintPreviewBtn, &QPushButton::clicked, this, &TProtPrintDlg::PrintPreviewBtnClick);
    // QDialog::accept ends in the overridden done, so the confirmation and the saving happen there
    // and need no slot of their own.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Makes the first OptionsDialog on the dialog's own printer. FormShow and FillKindList use
    // that pointer without a check.
    SetPrinter(nullptr);
}

// Defined here because the header only forward-declares QPrinter, and the unique_ptr needs the
// full type to delete it.
TProtPrintDlg::~TProtPrintDlg() = default;

// Null selects the dialog's own printer. A print dialog is bound to its printer when constructed,
// so a change of printer means a new OptionsDialog, and pointers to the former one become invalid.
void TProtPrintDlg::SetPrinter(QPrinter* printer)
{
    QPrinter* wanted = printer ? printer : m_ownPrinter.get();
    // The same printer again keeps the existing options dialog with what was set in it.
    if (OptionsDialog && wanted == m_printer)
        return;
    delete OptionsDialog;
    m_printer = wanted;
    // Without a printer Qt's dialog offers only a PDF file, which it proposes in the home
    // folder when it is made: it proposes one in the folder the other exports use instead.
    // The printer itself stays as it was until the user accepts the dialog.
    const bool propose = m_printer->outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty();
    // Setting a file name ending in .pdf also switches the printer to PDF output, so the format is
    // remembered first.
    const QPrinter::OutputFormat format = m_printer->outputFormat();
    if (propose)
        m_printer->setOutputFileName(
            m_settings.ExportFolder() + QLatin1Char('/') + tr("Protokół") + QStringLiteral(".pdf"));
    OptionsDialog = new QPrintDialog(m_printer, this);
    if (propose) {
        // Clearing the name resets the output format too, so the saved format must be put back
        // after it.
        m_printer->setOutputFileName(QString());
        m_printer->setOutputFormat(format);
    }
    OptionsDialog->setObjectName(QStringLiteral("OptionsDialog"));
    OptionsDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
}

void TProtPrintDlg::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. They must not reset what the user has already chosen.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TProtPrintDlg::FormShow()
{
    // Makes the next opening of the list read the kinds again, so ticks from an earlier showing
    // are not carried over.
    KindListFilled = false;
    if (ProtocolCount <= 1) {
        setWindowTitle(tr("Wydruk jednego protokołu"));
        PrintPreviewBtn->show();
        OptionsDialog->setMinMax(1, 999);
        m_printer->setFromTo(1, 999);
        OptionsDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    } else {
        setWindowTitle(tr("Wydruk wielu protokołów (%1)").arg(ProtocolCount));
        PrintPreviewBtn->hide();
    }
    PrintAllTableCheckBox->setChecked(true);
    PrintTOCCheckBox->setChecked(m_settings.PrintTOC);
    FillKindList(true);
}

// Collapsing leaves the rows alone, so ticks survive switching to all tables and back within one
// showing.
void TProtPrintDlg::FillKindList(bool printAll)
{
    if (printAll) {
        SelectTablePanel->hide();
        layout()->activate(); // the short height is below the list's minimum
        resize(width(), ShortHeight);
        return;
    }
    SelectTablePanel->show();
    resize(width(), TallHeight);
    layout()->activate(); // the list's width for its columns
    if (KindListFilled)
        return;
    KindListView->header()->resizeSection(0, SymbolColumnWidth);
    // The description column gets what is left of the viewport: at 540 pixels wide, 540 - 120 =
    // 420.
    KindListView->header()->resizeSection(1, KindListView->viewport()->width() - SymbolColumnWidth);
    KindListView->clear();
    SqlDataSet& kinds = *m_dataProt.p_kind_sql;
    if (!kinds.Active())
        kinds.Open();
    // Enables the dataset's controls again on leaving the function, also when reading a row
    // throws.
    struct Controls {
        SqlDataSet& ds;
        ~Controls() { ds.EnableControls(); }
    } controls { kinds };
    kinds.DisableControls();
    for (kinds.First(); !kinds.Eof(); kinds.Next()) {
        const int id = kinds.FieldByName(QStringLiteral("id")).AsInteger();
        // Kind 1 is not offered for choosing, so a hand-picked selection never contains it, while
        // the all-tables selection does.
        if (id == 1)
            continue;
        auto* item = new QTreeWidgetItem(KindListView);
        item->setText(0, kinds.FieldByName(QStringLiteral("symbol")).AsString());
        item->setText(1,
            MeasKinds::descriptionInLanguage(
                id, kinds.FieldByName(QStringLiteral("description")).AsString()));
        // SaveSelectBtnClick reads the id back from this role; the visible texts play no part in
        // the selection.
        item->setData(0, Qt::UserRole, id);
    }
    // Chosen tables print page by page of each protocol: no range to offer.
    // Setting the pages offers a range again: the option goes after them.
    OptionsDialog->setMinMax(1, 1);
    m_printer->setFromTo(1, 1);
    OptionsDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Setting a check state is also what gives the new rows their check boxes.
    setTicks(true);
    KindListFilled = true;
    if (KindListView->isVisible())
        KindListView->setFocus();
}

void TProtPrintDlg::PrintAllTableCheckBoxClick()
{
    // The contents box leads here as well; its click only applies the current layout again, as the
    // list is not refilled.
    FillKindList(PrintAllTableCheckBox->isChecked());
}

void TProtPrintDlg::setTicks(bool ticked)
{
    for (int i = 0; i < KindListView->topLevelItemCount(); ++i)
        KindListView->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void TProtPrintDlg::SelectAllBtnClick()
{
    setTicks(true);
}

void TProtPrintDlg::DeselectAllBtnClick()
{
    setTicks(false);
}

void TProtPrintDlg::SelectPrinterBtnClick()
{
    // Cancelling leaves the print options as they were.
    if (OptionsDialog->exec() == QDialog::Accepted)
        TakePrinterOptions();
}

void TProtPrintDlg::TakePrinterOptions()
{
    report::readPrintOptions(*m_printer, *PrintOptions);
}

// Replaces the caller's list as a whole. All tables gives "0" to "37", 38 entries, whatever is
// ticked in the hidden list; otherwise the ticked ids follow in row order, and no ticks give an
// empty list.
void TProtPrintDlg::SaveSelectBtnClick()
{
    QStringList kinds;
    if (PrintAllTableCheckBox->isChecked()) {
        for (int kind = 0; kind <= LastPrintedKind; ++kind)
            kinds << QString::number(kind);
    } else {
        for (int i = 0; i < KindListView->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = KindListView->topLevelItem(i);
            if (item->checkState(0) == Qt::Checked)
                kinds << QString::number(item->data(0, Qt::UserRole).toInt());
        }
    }
    m_printKinds = kinds;
    m_settings.PrintTOC = PrintTOCCheckBox->isChecked();
}

// Refusing the question returns before anything is saved. A single protocol is not asked about.
bool TProtPrintDlg::FormCloseQuery()
{
    if (ProtocolCount > 1
        && !Prompt::current().confirm(
            tr("Czy chcesz wydrukować zaznaczone protokoły?\nLiczba protokołów do wydruku: %1 protokołów?")
                .arg(ProtocolCount)))
        return false;
    SaveSelectBtnClick();
    return true;
}

void TProtPrintDlg::done(int result)
{
    // Returning without the base call keeps the dialog open and exec running. Rejecting skips both
    // question and saving.
    if (result == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(result);
}

void TProtPrintDlg::PrintPreviewBtnClick()
{
    WaitCursor wait;
    // Saved first so that the preview callback can work from the current choices. They stay saved
    // even if the dialog is then cancelled.
    SaveSelectBtnClick();
    if (Preview)
        Preview(this);
}

printout::AskBatchPrint ProtPrintDialogAsk(TProtPrintDlg& dialog)
{
    // The callback may outlive the dialog. The guarded pointer then turns null and the answer is
    // false, as if the user had cancelled.
    QPointer<TProtPrintDlg> guarded(&dialog);
    return [guarded](QPrinter& printer, report::PrintOptions& options, int protocolCount,
               const printout::BatchPreview& preview) {
        if (!guarded)
            return false;
        TProtPrintDlg& d = *guarded;
        // All of this must be set before exec, because showing the dialog runs FormShow, which
        // reads the count and sets the page range on the current printer and its options dialog.
        d.ProtocolCount = protocolCount;
        d.PrintOptions = &options;
        d.Preview = preview;
        d.SetPrinter(&printer);
        const bool ok = d.exec() == QDialog::Accepted;
        // The printer and the preview belong to this batch only.
        d.Preview = {};
        d.PrintOptions = &d.OwnPrintOptions();
        // Drops the options dialog bound to the batch's printer while that printer still exists.
        d.SetPrinter(nullptr);
        return ok;
    };
}

} // namespace vorlix::reports
