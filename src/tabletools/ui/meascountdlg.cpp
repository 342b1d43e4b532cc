/*
 * Shows a costed summary of the measurements in chosen protocols and lets counts and unit prices
 * be edited, copied and printed. On show the dialog builds the summary, loads the default prices,
 * resets the model and totals. The model keeps no data of its own: it reads and writes the
 * dialog's Summary, so the grid, the grand total, price saving and the report all work on the same
 * lines. A cell edit leaves the grand total alone until the next recalculation.
 */
#include "tabletools/ui/meascountdlg.h"

#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "base/ui/gridtext.h"
#include "protocol/waitcursor.h"
#include "reportengine/engine.h"
#include "reportengine/report.h"
#include "reportengine/reportdataset.h"
#include "reportengine/ui/previewwindow.h"
#include "shell/ui/gridheaderview.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace vorlix
{

// The summary's lines: description and value read-only, count and price edited.
class MeasCountModel : public QAbstractTableModel
{
public:
    explicit MeasCountModel(MeasCountSummary& summary, QObject* parent)
        : QAbstractTableModel(parent)
        , m_summary(summary)
    {
    }
    void reload()
    {
        // The lines have already changed when this is called; the empty reset only makes the view
        // ask for everything again. It also drops the current cell and the selection, without a
        // signal from the selection model.
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_summary.Lines.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column 3 is worked out from the line on each request, so there is no stored line value
        // to keep in step.
        const MeasCountLine& line = m_summary.Lines[size_t(index.row())];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 0:
                return line.desc;
            case 1:
                return line.count;
            case 2:
                return MeasCountSummary::Money(line.price, DisplayLocale());
            default:
                return MeasCountSummary::Money(line.total(), DisplayLocale());
            }
        }
        // The editor gets the bare number rather than the money text shown in the cell, in a form
        // meant for typing.
        if (role == Qt::EditRole)
            return index.column() == 1 ? QVariant(line.count) : QVariant(TypedNumberText(line.price));
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // The button colour marks the two columns that cannot be edited.
        if (role == Qt::BackgroundRole && (index.column() == 0 || index.column() == 3))
            return QApplication::palette().button();
        return {};
    }
    // Takes a typed count or price into the summary line. Returning false leaves the line as it
    // was.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        MeasCountLine& line = m_summary.Lines[size_t(index.row())];
        const QString text
            = value.toString().trimmed().remove(QStringLiteral("zł")); // untranslated: the sign Money writes
        const std::optional<double> number = ReadTypedNumber(text);
        // A fractional count, such as two and a half, is refused here without a message. Text that
        // is no number at all passes on to the next branch, which warns; the test of number must
        // come first, since an empty optional may not be dereferenced.
        if ((index.column() != 1 && index.column() != 2)
            || (index.column() == 1 && number && *number != std::floor(*number))) {
            return false;
        } else if (!number) {
            // Queued, so the message box opens once control is back in the event loop and not
            // while the view is still committing its editor. The text is captured by value because
            // the locals are gone by then.
            QMetaObject::invokeMethod(
                this, [refusal = NotANumberText(text)] { Prompt::current().warning(refusal); },
                Qt::QueuedConnection);
            return false;
        } else if (index.column() == 1) {
            line.count = int(*number);
        } else {
            line.price = *number;
        }
        // The line's value follows at once; the grand total with the next recalculation.
        emit dataChanged(this->index(index.row(), 1), this->index(index.row(), 3));
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.column() == 1 || index.column() == 2)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        // The context is spelled out because this class has no Q_OBJECT, so its own tr would not
        // look under the dialog's name.
        static const char* const captions[]
            = { QT_TRANSLATE_NOOP("vorlix::TMeasCountDlg", "Rodzaj czynności"),
                  QT_TRANSLATE_NOOP("vorlix::TMeasCountDlg", "Ilość pomiarów"),
                  QT_TRANSLATE_NOOP("vorlix::TMeasCountDlg", "Jednostkowy"),
                  QT_TRANSLATE_NOOP("vorlix::TMeasCountDlg", "Razem") };
        if (role == Qt::DisplayRole)
            return QCoreApplication::translate("vorlix::TMeasCountDlg", captions[section]);
        // A second caption shared by neighbours: sections 0 and 1 answer "Ilość", 2 and 3 "Koszt".
        if (role == GridHeaderView::HeaderRole)
            return section < 2 ? QCoreApplication::translate("vorlix::TMeasCountDlg", "Ilość")
                               : QCoreApplication::translate("vorlix::TMeasCountDlg", "Koszt");
        return {};
    }

private:
    // Refers to the dialog's Summary; an accepted edit is at once what totals, saved prices and
    // the report see.
    MeasCountSummary& m_summary;
};

TMeasCountDlg::TMeasCountDlg(TDataProt& database, TSettings& settings, QWidget* owner)
    : QDialog(owner)
    , Summary(database)
    , m_database(database)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("MeasCountDlg"));
    setWindowTitle(tr("Podsumowanie"));
    resize(720, 520);

    HeaderMemo = new QPlainTextEdit(this);
    HeaderMemo->setObjectName(QStringLiteral("HeaderMemo"));
    HeaderMemo->setMaximumHeight(110);

    CalcGrid = new QTableView(this);
    CalcGrid->setObjectName(QStringLiteral("CalcGrid"));
    // Replaced before the header is set up further down, as those settings apply to the header in
    // place at the time.
    CalcGrid->setHorizontalHeader(new GridHeaderView(CalcGrid));
    m_model = new MeasCountModel(Summary, this);
    // Must come before the resize mode of section 0, which needs the section to exist, and before
    // the connection to selectionModel(), which setModel creates.
    CalcGrid->setModel(m_model);
    CalcGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    CalcGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CalcGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    CalcGrid->verticalHeader()->hide();
    CalcGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        CalcGrid->setColumnWidth(c, 110);
    CalcGrid->installEventFilter(this);
    // A move to another row totals again, as the table did before every scroll.
    connect(CalcGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RecalcClick(); });

    TotalsLabel = new QLabel(this);
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    TotalsLabel->setFrameShape(QFrame::StyledPanel);
    QFont bold = TotalsLabel->font();
    bold.setBold(true);
    TotalsLabel->setFont(bold);

    MoreButton = new QPushButton(tr("Więcej funkcji..."), this);
    MoreButton->setObjectName(QStringLiteral("MoreButton"));
    auto* menu = new QMenu(MoreButton);
    menu->setObjectName(QStringLiteral("MoreMenu"));
    menu->addAction(tr("Przelicz tabelkę (F5)"), this, [this] { RecalcClick(); });
    menu->addAction(tr("Zapisz koszty jednostkowe jako domyślne"), this, [this] { SaveDefPriceClick(); });
    menu->addAction(tr("Wczytaj domyślne koszty jednostkowe"), this, [this] { LoadDefPriceClick(); });
    menu->addAction(tr("Skopiuj dane do schowka"), this, [this] { CopyToClipboardClick(); });
    menu->addAction(tr("Drukuj raport"), this, [this] { PrintReportClick(); });
    MoreButton->setMenu(menu);
    auto* close = new QPushButton(tr("Zamknij"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MoreButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HeaderMemo);
    layout->addWidget(CalcGrid, 1);
    layout->addWidget(TotalsLabel);
    layout->addLayout(buttons);

    // The default way to show a report, held in a member so that it can be replaced. The preview
    // is modal, so the report and the engine outlive it.
    ShowPreview = [this](report::Report& r) {
        report::Engine engine(r);
        engine.prepare();
        report::PreviewWindow preview(std::make_shared<report::PreparedReport>(engine.prepared()), this);
        preview.exec();
    };
}

TMeasCountDlg::~TMeasCountDlg() = default;

void TMeasCountDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Fills the dialog from ProtocolData and ProtocolIds, which must therefore be set before it is
// shown. Build comes first, because the price loading works on its lines and then resets the model
// to show them.
void TMeasCountDlg::FormShow()
{
    {
        // The inner block ends this wait cursor before LoadDefPriceClick sets its own.
        WaitCursor wait;
        HeaderMemo->clear();
        Summary.Build(ProtocolData, ProtocolIds);
        HeaderMemo->setPlainText(Summary.HeaderLines.join(QLatin1Char('\n')));
    }
    LoadDefPriceClick();
    // The reset left no current cell, so the first count is chosen, if there are lines at all.
    // This changes the current row and so totals once more.
    if (m_model->rowCount() > 0)
        CalcGrid->setCurrentIndex(m_model->index(0, 1));
    if (CalcGrid->isVisible())
        CalcGrid->setFocus();
}

// Renews GrandTotal and its label together. It runs on F5, on a change of row, after loading
// prices and before printing; a price edited in the current row waits for one of these.
void TMeasCountDlg::RecalcClick()
{
    GrandTotal = Summary.GrandTotal();
    TotalsLabel->setText(tr(" Suma: ") + MeasCountSummary::Money(GrandTotal, DisplayLocale()));
}

void TMeasCountDlg::SaveDefPriceClick()
{
    WaitCursor wait;
    Summary.SaveDefaultPrices();
}

void TMeasCountDlg::LoadDefPriceClick()
{
    {
        WaitCursor wait;
        Summary.LoadDefaultPrices();
    }
    // The prices were changed behind the model's back, so the view has to be told; the reset emits
    // no row change, hence the explicit recalculation after it.
    m_model->reload();
    RecalcClick();
}

void TMeasCountDlg::CopyToClipboardClick()
{
    // All rows stay selected after the copy.
    CalcGrid->selectAll();
    QApplication::clipboard()->setText(GridRowsText(*CalcGrid, true));
}

void TMeasCountDlg::PrintReportClick()
{
    // Brings in an edit made in the current row, which has not yet caused a recalculation.
    RecalcClick();
    // Declared before the report so that it is destroyed after it. The heading is taken from the
    // memo and not from HeaderLines, so text changed by hand is printed.
    std::unique_ptr<report::MemoryDataset> lines;
    const auto r = MeasCountReport(Summary, HeaderMemo->toPlainText(), m_settings, lines);
    if (ShowPreview)
        ShowPreview(*r);
}

bool TMeasCountDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CalcGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only plain F5 is taken, before the grid sees it; with Ctrl, Shift or Alt it goes on to
        // the grid as usual.
        if (key->key() == Qt::Key_F5
            && !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))) {
            RecalcClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorlix
