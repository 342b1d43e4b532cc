/*
 * Shows a prepared report one page at a time and turns toolbar, keyboard, wheel and outline input
 * into page, zoom and search changes. setReport builds the model that the other methods query for
 * pages, hints and search hits. Input that changes the page goes through showPage, and a new page
 * or zoom takes effect through updateZoomFactor followed by render. m_mode holds the chosen way to
 * zoom, m_fixedZoom the last fixed factor and m_zoom the factor in effect, which scrolling and
 * hints use too. Printing and export work from m_report, not from the drawn page.
 */
#include "reportengine/ui/previewwindow.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "reportengine/reportexport.h"
#include "reportengine/reportpainter.h"
#include "reportengine/ui/printoptionsdialog.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace vorlix::report
{

namespace
{

    // A position here is also the index of the entry in the zoom box: 0.75 at position 2 is shown
    // as "75 %" and comes back to zoomChosen as 2.
    constexpr double zoomSteps[] = { 0.25, 0.5, 0.75, 1.0, 1.5, 2.0 };
    // The two fitted modes follow the six steps in the zoom box, so a step added or removed above
    // moves both indexes.
    constexpr int pageWidthIndex = 6;
    constexpr int wholePageIndex = 7;
    constexpr int pageGap = 10; // pixels around the page in the view

    // Adds the children of item but not item itself, so the root of the outline is not shown. A
    // null parent makes top-level nodes; the recursion passes the node just made.
    void addOutline(QTreeWidgetItem* parent, QTreeWidget* tree, const OutlineItem& item)
    {
        for (const OutlineItem& child : item.children) {
            auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
            node->setText(0, child.text);
            // The target page and the height on it travel with the node in two roles, which the
            // itemClicked handler reads back for showPage.
            node->setData(0, Qt::UserRole, child.page);
            node->setData(0, Qt::UserRole + 1, child.y);
            addOutline(node, tree, child);
        }
    }

} // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const PreparedReport> report, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Podgląd wydruku"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1000, 760);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(tr("Drukuj"), this, &PreviewWindow::print);
    bar->addAction(tr("Eksport"), this, &PreviewWindow::exportReport);
    m_pageSetupAction = bar->addAction(tr("Ustawienia strony"), this, &PreviewWindow::pageSetup);
    // Off until setPageSetup hands over a function that can prepare the pages again.
    m_pageSetupAction->setEnabled(false);
    bar->addSeparator();
    m_zoomBox = new QComboBox(bar);
    for (double z : zoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(qRound(z * 100)));
    m_zoomBox->addItem(tr("Szerokość strony"));
    m_zoomBox->addItem(tr("Cała strona"));
    bar->addWidget(m_zoomBox);
    bar->addSeparator();
    m_findEdit = new QLineEdit(bar);
    m_findEdit->setPlaceholderText(tr("Znajdź"));
    m_findEdit->setMaximumWidth(160);
    bar->addWidget(m_findEdit);
    bar->addAction(tr("Znajdź dalej"), this, [this] { findNext(); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("|<"), this, [this] { showPage(0); })->setToolTip(tr("Pierwsza strona"));
    // At the first page this asks for page -1; showPage clamps it, so the buttons need no check of
    // their own.
    bar->addAction(QStringLiteral("<"), this, [this] { showPage(m_page - 1); })
        ->setToolTip(tr("Poprzednia strona"));
    m_pageBox = new QSpinBox(bar);
    // The box counts pages from 1 and m_page from 0, hence the + 1 and - 1 where they meet.
    m_pageBox->setMinimum(1);
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(bar);
    bar->addWidget(m_pageCount);
    bar->addAction(QStringLiteral(">"), this, [this] { showPage(m_page + 1); })
        ->setToolTip(tr("Następna strona"));
    bar->addAction(QStringLiteral(">|"), this, [this] { showPage(m_model->pageCount() - 1); })
        ->setToolTip(tr("Ostatnia strona"));

    m_outline = new QTreeWidget(this);
    m_outline->setObjectName(QStringLiteral("PreviewOutline"));
    m_outline->setHeaderHidden(true);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageLabel = new QLabel;
    // Without tracking, the label would get mouse moves only while a button is held, and hints
    // would not follow the pointer.
    m_pageLabel->setMouseTracking(true);
    m_pageLabel->installEventFilter(this);
    // updateZoomFactor and showHint subtract this same margin, so the three must change together.
    m_pageLabel->setMargin(pageGap);
    // The scroll area takes ownership of the label, which was made without a parent.
    m_scroll->setWidget(m_pageLabel);
    // The fitted zooms follow the view itself: its size is known only once it is laid out.
    m_scroll->viewport()->installEventFilter(this);
    auto* split = new QSplitter(this);
    split->addWidget(m_outline);
    split->addWidget(m_scroll);
    split->setStretchFactor(1, 1);
    split->setSizes({ 200, 800 });
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(split, 1);
    layout->addWidget(m_status);

    // activated is sent for a choice by the user only, so setCurrentIndex in setZoom does not come
    // back here.
    connect(m_zoomBox, &QComboBox::activated, this, &PreviewWindow::zoomChosen);
    connect(m_findEdit, &QLineEdit::returnPressed, this, [this] { find(m_findEdit->text()); });
    // A lowered maximum in setReport can change the value and land here too; the new model is
    // already in place by then.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) {
        if (v - 1 != m_page)
            showPage(v - 1);
    });
    connect(m_outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        showPage(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toDouble());
    });

    // Must come before setZoom, which reads the page size from the model made here.
    setReport(std::move(report));
    setZoom(ZoomMode::Fixed, 0.5);
}

PreviewWindow::~PreviewWindow() = default;

// Keeps the page number where the new report still has it: from m_page 4, a report of 3 pages
// gives clamp(4, 0, 2) = 2, its last page. A search starts afresh, since m_found referred to the
// old pages.
void PreviewWindow::setReport(std::shared_ptr<const PreparedReport> report)
{
    // An empty report stands in for null, so the other methods can use m_report and m_model
    // without a check.
    if (!report)
        report = std::make_shared<PreparedReport>();
    // Copied first, because the next line moves report away.
    m_report = report;
    m_model = std::make_unique<PreviewModel>(std::move(report));
    const int count = m_model->pageCount();
    // With no pages the range stays 1 to 1; a maximum of 0 would pull the minimum down with it.
    m_pageBox->setMaximum(std::max(1, count));
    m_pageCount->setText(tr(" z %1 ").arg(count));
    buildOutline();
    // std::clamp needs an upper bound not below the lower one, and count - 1 is -1 for an empty
    // report.
    m_page = std::clamp(m_page, 0, std::max(0, count - 1));
    m_found = -1;
    updateZoomFactor();
    render();
}

// A fitted mode ignores zoom and leaves m_fixedZoom as it was. In the fixed mode a factor of 0 or
// less is ignored too, and the last fixed one applies.
void PreviewWindow::setZoom(ZoomMode mode, double zoom)
{
    m_mode = mode;
    if (mode == ZoomMode::Fixed && zoom > 0)
        m_fixedZoom = zoom;
    // -1 means no entry yet. A fixed factor that is not among the steps, such as 1.25, keeps it,
    // and the box shows no selection.
    int index = mode == ZoomMode::PageWidth ? pageWidthIndex
        : mode == ZoomMode::WholePage       ? wholePageIndex
                                            : -1;
    for (int i = 0; index < 0 && i < int(std::size(zoomSteps)); ++i)
        if (qFuzzyCompare(zoomSteps[i], m_fixedZoom))
            index = i;
    m_zoomBox->setCurrentIndex(index);
    updateZoomFactor();
    render();
}

// An empty reprepare switches the action off again.
void PreviewWindow::setPageSetup(const PageMargins& margins, Reprepare reprepare)
{
    m_margins = margins;
    m_reprepare = std::move(reprepare);
    m_pageSetupAction->setEnabled(bool(m_reprepare));
}

void PreviewWindow::zoomChosen(int index)
{
    if (index == pageWidthIndex)
        setZoom(ZoomMode::PageWidth);
    else if (index == wholePageIndex)
        setZoom(ZoomMode::WholePage);
    else if (index >= 0 && index < int(std::size(zoomSteps)))
        setZoom(ZoomMode::Fixed, zoomSteps[index]);
}

// Only computes m_zoom; the callers draw. For a page of 800 by 1100 in a room of 600 by 550, the
// page width gives 600 / 800 = 0.75, and the whole page the smaller of 0.75 and 0.5.
void PreviewWindow::updateZoomFactor()
{
    const QSize page = m_model->pageSize(m_page, 1.0);
    QSize room = m_scroll->viewport()->size() - QSize(2 * pageGap, 2 * pageGap);
    // At page width the page is taller than the view: leave room for the scroll bar to come.
    if (m_mode == ZoomMode::PageWidth && !m_scroll->verticalScrollBar()->isVisible())
        room.rwidth() -= m_scroll->verticalScrollBar()->sizeHint().width();
    // Without a measurable page or view there is no ratio to take, and a page width of 0 would be
    // a divisor; the last fixed factor is used instead.
    if (m_mode == ZoomMode::Fixed || page.isEmpty() || room.isEmpty()) {
        m_zoom = m_fixedZoom;
        return;
    }
    const double width = double(room.width()) / page.width();
    m_zoom = m_mode == ZoomMode::PageWidth ? width : std::min(width, double(room.height()) / page.height());
}

void PreviewWindow::render()
{
    if (m_model->pageCount() == 0) {
        m_pageLabel->setPixmap(QPixmap());
        m_pageLabel->setText(tr("Raport nie ma stron."));
        m_pageLabel->adjustSize();
        return;
    }
    m_pageLabel->setPixmap(QPixmap::fromImage(m_model->renderPage(m_page, m_zoom)));
    // The scroll area does not resize its widget by default, so the label has to take the new size
    // itself for the scroll range to fit.
    m_pageLabel->adjustSize();
    // The box follows the page here; blocked, its change is not sent on as a request for a page.
    const QSignalBlocker block(m_pageBox);
    m_pageBox->setValue(m_page + 1);
}

// In pixels and without the label's margin; empty while the report has no pages.
QSize PreviewWindow::pagePixmapSize() const
{
    return m_pageLabel->pixmap().size();
}

// y is a height on the page at zoom 1.0: with m_zoom 0.5, a y of 300 scrolls to 150. The page is
// drawn again only when it changes, but the view scrolls either way, so an outline entry can jump
// within the current page.
void PreviewWindow::showPage(int page, double y)
{
    if (m_model->pageCount() == 0)
        return;
    page = std::clamp(page, 0, m_model->pageCount() - 1);
    if (page != m_page) {
        m_page = page;
        updateZoomFactor();
        render();
    }
    // Scrolled after render, because the range of the bar depends on the size of the new page.
    m_scroll->verticalScrollBar()->setValue(int(y * m_zoom));
    m_status->showMessage(tr("Strona %1 z %2").arg(m_page + 1).arg(m_model->pageCount()));
}

// Starts over from the current page. m_found stays -1 after a miss, which makes the next findNext
// start over as well.
bool PreviewWindow::find(const QString& text)
{
    m_findText = text;
    m_found = -1;
    // A search started from code shows its text too; findNext compares the field with m_findText
    // to notice an edit.
    if (m_findEdit->text() != text)
        m_findEdit->setText(text);
    if (text.isEmpty())
        return false;
    const int at = m_model->find(text, m_page);
    if (at < 0) {
        m_status->showMessage(tr("Nie znaleziono tekstu „%1”.").arg(text));
        return false;
    }
    m_found = at;
    showPage(at);
    return true;
}

// Goes on from the page after the last hit, not from the page in view: after a hit on page index 3
// it asks from 4. A miss keeps m_found and does not wrap round to the first page.
bool PreviewWindow::findNext()
{
    // An edited field or a missing earlier hit makes this a new search; a cleared field repeats
    // the last text.
    if (m_findText != m_findEdit->text() || m_found < 0)
        return find(m_findEdit->text().isEmpty() ? m_findText : m_findEdit->text());
    const int at = m_model->find(m_findText, m_found + 1);
    if (at < 0) {
        m_status->showMessage(tr("Nie znaleziono więcej wystąpień tekstu „%1”.").arg(m_findText));
        return false;
    }
    m_found = at;
    showPage(at);
    return true;
}

void PreviewWindow::buildOutline()
{
    m_outline->clear();
    addOutline(nullptr, m_outline, m_report->outline);
    m_outline->expandAll();
    // A report without outline entries leaves the whole width to the page.
    m_outline->setVisible(m_outline->topLevelItemCount() > 0);
}

// Returns true only for a wheel step that turned the page, so that the view does not scroll by it
// as well.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageLabel && event->type() == QEvent::MouseMove)
        showHint(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (watched == m_scroll->viewport()) {
        // Moving the splitter resizes the viewport without resizing the window, so resizeEvent
        // alone would miss it.
        if (event->type() == QEvent::Resize && m_mode != ZoomMode::Fixed) {
            const double before = m_zoom;
            updateZoomFactor();
            // Drawing can show or hide a scroll bar and so resize the viewport again; an unchanged
            // factor ends that round.
            if (!qFuzzyCompare(before, m_zoom))
                render();
        }
        if (event->type() == QEvent::Wheel && wheelPastPageEnd(static_cast<QWheelEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool PreviewWindow::wheelPastPageEnd(const QWheelEvent* event)
{
    // Scrolling on at the foot of a page goes on at the top of the next one,
    // and back up past the top of a page to the foot of the one before.
    const int delta = event->angleDelta().y();
    // On a page that fits the view, minimum and maximum coincide, so one wheel step turns the page
    // at once.
    QScrollBar* bar = m_scroll->verticalScrollBar();
    if (delta < 0 && bar->value() >= bar->maximum() && m_page + 1 < m_model->pageCount()) {
        showPage(m_page + 1);
        return true;
    }
    if (delta > 0 && bar->value() <= bar->minimum() && m_page > 0) {
        showPage(m_page - 1);
        // showPage has just scrolled to the top, while going back continues at the foot.
        bar->setValue(bar->maximum());
        return true;
    }
    return false;
}

void PreviewWindow::showHint(const QPoint& pos)
{
    // The pixmap starts inside the margin: a pointer at (110, 60) on the label is at (100, 50) on
    // the drawn page. hintAt gets the zoom along with this scaled point.
    const QPoint onPage = pos - QPoint(pageGap, pageGap);
    const QString hint = m_model->hintAt(m_page, onPage, m_zoom);
    m_pageLabel->setToolTip(hint);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        m_status->clearMessage();
        return;
    }
    QToolTip::showText(m_pageLabel->mapToGlobal(pos), hint, m_pageLabel);
    m_status->showMessage(hint);
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_mode != ZoomMode::Fixed) {
        updateZoomFactor();
        render();
    }
}

// Handled keys return at once; the rest reach QDialog, which closes on Escape. Home and End turn
// pages only with Ctrl.
void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_page + 1);
        return;
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        return;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(m_model->pageCount() - 1);
            return;
        }
        break;
    case Qt::Key_F3:
        findNext();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    PrintOptions options;
    if (!askPrintOptions(this, printer, options, m_model->pageCount()))
        return;
    QString error;
    if (!printPages(*m_report, printer, options, m_jobName, &error)) {
        Prompt::current().error(tr("Wydruk nie powiódł się."), error);
        return;
    }
    // Reached only after a successful print, not after a cancel or a failure.
    if (m_afterPrint)
        m_afterPrint();
}

void PreviewWindow::exportReport()
{
    // Without a proposed path the job name would be a path of its own ("/" in
    // a protocol number), relative to whatever the working folder is.
    QString proposed = m_exportPath;
    if (proposed.isEmpty()) {
        proposed = m_jobName;
        // A job name "A/12" is proposed as "A-12" in the home folder.
        proposed.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
        proposed = QDir::home().filePath(proposed);
    }
    const QString name = Prompt::current().saveFileName(tr("Eksport raportu"), proposed,
        tr("Dokument PDF (*.pdf);;Skoroszyt Excel (*.xlsx);;Dokument RTF (*.rtf)"));
    if (name.isEmpty())
        return;
    QString error;
    QString written;
    // The namespace is needed: inside the class, the bare name finds this method instead of the
    // free function.
    switch (report::exportReport(*m_report, name, {}, &error, &written)) {
    case ExportResult::Failed:
        Prompt::current().error(tr("Eksport nie powiódł się."), error);
        break;
    case ExportResult::Done:
        // Shown at once, as the user expects of an export.
        AppServices::current().OpenWrittenFile(written);
        break;
    default:
        break;
    }
}

void PreviewWindow::pageSetup()
{
    // The slot is public, so it can be called while the action is disabled.
    if (!m_reprepare)
        return;
    PageSetupDialog dialog(m_margins, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept even when preparing returns null, so the next dialog opens with the margins last
    // accepted.
    m_margins = dialog.margins();
    if (auto report = m_reprepare(m_margins))
        setReport(std::move(report));
}

} // namespace vorlix::report
