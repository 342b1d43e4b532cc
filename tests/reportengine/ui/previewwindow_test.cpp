// The preview window on the sample report: zoom modes, find, the outline,
// hints, page setup and export.

#include "base/appservices.h"
#include "reportengine/ui/pagesetupdialog.h"
#include "reportengine/ui/previewwindow.h"

#include "formcheck.h"
#include "printers.h"
#include "samplereport.h"
#include "scriptedprompt.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::report;
using namespace vorlix::report::sample;

namespace
{

// Opens a real window on a freshly prepared sample for each test. The window is declared after the
// report and its data, so it is destroyed before them.
class Preview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmpl = sampleTemplate();
        data.bind(*tmpl);
        // Has to be set before prepare(), because the window gets only the prepared pages and
        // never looks at the template.
        tmpl->find<MemoView>(QStringLiteral("TitleMemo"))->hint = QStringLiteral("Numer protokołu");
        // Counts how often the report says it was printed; a test can then show that looking at it
        // does not count.
        tmpl->events.afterPrintReport = [this] { ++afterPrint; };
        window = std::make_unique<PreviewWindow>(prepare());
        window->resize(1000, 760);
        window->show();
        // Fitted zooms and scroll positions depend on the size of the view, which is settled only
        // once the window is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The engine lives only in this function, so the result is copied into a shared object of its
    // own. Page setup calls this again after changing the template.
    std::shared_ptr<const PreparedReport> prepare()
    {
        Engine engine(*tmpl);
        EXPECT_TRUE(engine.prepare());
        return std::make_shared<PreparedReport>(engine.prepared());
    }

    // A move over the page, delivered straight to it whatever the platform does with the pointer.
    static void hover(QWidget* page, const QPoint& pos)
    {
        // The event carries the position both within the widget and on the screen, and no button
        // is pressed, so it counts as plain hovering.
        QMouseEvent move(
            QEvent::MouseMove, pos, page->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }

    // The view less the gap of 10 pixels that the window leaves on each side of the page.
    QSize room() const { return window->findChild<QScrollArea*>()->viewport()->size() - QSize(20, 20); }

    SampleData data;
    std::unique_ptr<Report> tmpl;
    std::unique_ptr<PreviewWindow> window;
    int afterPrint = 0;
};

} // namespace

TEST_F(Preview, WindowPassesTheFormsCheck)
{
    EXPECT_TRUE(vorlix::test::FormIsClean(*window, window->size()));
}

TEST_F(Preview, EachZoomModeGivesTheExpectedPageSize)
{
    // The page in report units, which are pixels at zoom 1. A width of 210 mm is about 793.7
    // units, so zoom 0.5 must give 397 pixels.
    const QSizeF a4(mm(210), mm(297));
    for (double z : { 0.25, 0.5, 0.75, 1.0, 1.5, 2.0 }) {
        SCOPED_TRACE(z);
        window->setZoom(PreviewWindow::ZoomMode::Fixed, z);
        EXPECT_EQ(window->pagePixmapSize(), QSize(qRound(a4.width() * z), qRound(a4.height() * z)));
    }
    window->setZoom(PreviewWindow::ZoomMode::PageWidth);
    // Lets the layout and the scroll bars settle before the sizes are compared.
    QApplication::processEvents();
    EXPECT_NEAR(window->pagePixmapSize().width(), room().width(), 1);
    window->setZoom(PreviewWindow::ZoomMode::WholePage);
    QApplication::processEvents();
    // The window is wider than it is high and the page is upright, so the height is what limits
    // the zoom; the width only has to fit.
    EXPECT_NEAR(window->pagePixmapSize().height(), room().height(), 1);
    EXPECT_LE(window->pagePixmapSize().width(), room().width());
    // Page width follows the window.
    window->setZoom(PreviewWindow::ZoomMode::PageWidth);
    // The zoom is not set again: the window itself has to refit the page when its size changes.
    window->resize(800, 700);
    QApplication::processEvents();
    EXPECT_NEAR(window->pagePixmapSize().width(), room().width(), 1);
}

TEST_F(Preview, TheZoomSettingChoosesTheMode)
{
    struct Case {
        int setting;
        PreviewWindow::ZoomMode mode;
        double zoom; // expected fixed zoom; 0 for the fitted modes
    };
    window->setZoom(PreviewWindow::ZoomMode::Fixed, 0.5); // the template's zoom
    // The order matters, since each case starts from what the one before left. The numbers 8 and
    // -1 lie outside the settings 0 to 7, and both are expected at a fixed 2.0, the last fixed
    // zoom set, even though setting 7 comes in between with a fitted mode.
    for (const Case& c : { Case { 0, ZoomMode::Fixed, 0.25 }, Case { 3, ZoomMode::Fixed, 1.0 },
             Case { 5, ZoomMode::Fixed, 2.0 }, Case { 6, ZoomMode::PageWidth, 0 },
             Case { 7, ZoomMode::WholePage, 0 }, Case { 8, ZoomMode::Fixed, 2.0 },
             Case { -1, ZoomMode::Fixed, 2.0 }, Case { 1, ZoomMode::Fixed, 0.5 } }) {
        SCOPED_TRACE(c.setting);
        window->setZoom(previewZoomOfSetting(c.setting));
        EXPECT_EQ(window->zoomMode(), c.mode);
        // In the fitted modes the zoom follows from the window's size, so only the mode is
        // checked.
        if (c.zoom > 0) {
            EXPECT_DOUBLE_EQ(window->zoom(), c.zoom);
        }
    }
}

TEST_F(Preview, FindAndOutlineShowTheRightPage)
{
    // Seven rows of group B fit on the first page, so "Gniazdo 8" is the first one on the second
    // page, which has index 1.
    EXPECT_TRUE(window->find(QStringLiteral("Gniazdo 8")));
    EXPECT_EQ(window->currentPage(), 1);
    window->showPage(0);
    // Each of the three pages has this word once, in its footer. The search and two repeats
    // therefore visit pages 0, 1 and 2; a third finds nothing more and must leave the page where
    // it is.
    EXPECT_TRUE(window->find(QStringLiteral("Strona")));
    EXPECT_EQ(window->currentPage(), 0);
    EXPECT_TRUE(window->findNext());
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_TRUE(window->findNext());
    EXPECT_EQ(window->currentPage(), 2);
    EXPECT_FALSE(window->findNext());
    EXPECT_EQ(window->currentPage(), 2);
    EXPECT_FALSE(window->find(QStringLiteral("nie ma takiego tekstu")));

    // At this zoom one report unit is one pixel, so the scroll position below can be compared with
    // millimetres turned into units.
    window->setZoom(PreviewWindow::ZoomMode::Fixed, 1.0);
    window->showPage(0);
    QTreeWidget* tree = window->outline();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* notes = tree->topLevelItem(2);
    EXPECT_EQ(notes->text(0), QStringLiteral("Uwagi"));
    // The rectangle is in the coordinates of the tree's viewport, so the click is sent there and
    // not to the tree itself.
    const QRect at = tree->visualItemRect(notes);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(window->currentPage(), 1);
    const QScrollBar* bar = window->findChild<QScrollArea*>()->verticalScrollBar();
    // The notes start 122 mm down the second page. If the page is too short to scroll that far,
    // the bar stops at its maximum, and that counts as right.
    EXPECT_NEAR(bar->value(), std::min<int>(bar->maximum(), qRound(mm(122))), 2);
    EXPECT_EQ(afterPrint, 0); // a preview alone never counts as printed
}

TEST_F(Preview, HintsShowInTheTooltipAndStatusBar)
{
    // The positions below are given in millimetres of the page, which match pixels directly only
    // at this zoom.
    window->setZoom(PreviewWindow::ZoomMode::Fixed, 1.0);
    auto* label = window->findChild<QScrollArea*>()->widget();
    // The title memo: 10 mm from the left, 20 mm from the top, plus the page's gap.
    hover(label, QPoint(qRound(mm(100)) + 10, qRound(mm(24)) + 10));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Numer protokołu"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Numer protokołu"));
    // At 60 mm the pointer is over the table header, which has no hint, so the tooltip of the
    // title must be gone.
    hover(label, QPoint(qRound(mm(100)) + 10, qRound(mm(60)) + 10));
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(Preview, PageSetupPreparesAgainWithTheNewMargins)
{
    // The window knows the margins but not the template. It hands the new margins to this function
    // and shows the report that comes back.
    window->setPageSetup({ 10, 10, 10, 10 }, [this](const PageMargins& m) {
        for (const auto& page : tmpl->pages())
            page->leftMargin = m.left, page->topMargin = m.top;
        return prepare();
    });
    // Queued before pageSetup() is called, because that call waits in the modal dialog until it is
    // closed; the timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<PageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto spins = dialog->findChildren<QDoubleSpinBox*>();
        // An assertion in here leaves only the lambda, not the test, but it keeps the lines below
        // from using a box that is not there.
        ASSERT_EQ(spins.size(), 4);
        // The first box is the left margin, in millimetres.
        spins[0]->setValue(25);
        EXPECT_TRUE(vorlix::test::FormIsClean(*dialog));
        dialog->grab().save(QStringLiteral(VORLIX_SCREENSHOT_DIR "/pagesetupdialog.png"));
        dialog->accept();
    });
    // Returns only after the lambda above has accepted the dialog.
    window->pageSetup();
    window->setZoom(PreviewWindow::ZoomMode::Fixed, 1.0);
    auto* label = window->findChild<QScrollArea*>()->widget();
    // The title now starts 25 mm from the left: 24 mm is empty, 26 mm shows its hint.
    hover(label, QPoint(qRound(mm(24)) + 10, qRound(mm(24)) + 10));
    EXPECT_TRUE(label->toolTip().isEmpty());
    hover(label, QPoint(qRound(mm(26)) + 10, qRound(mm(24)) + 10));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Numer protokołu"));
}

TEST_F(Preview, ExportWritesTheChosenFileAndOpensIt)
{
    struct Opening : NullAppServices {
        QStringList opened;
        void OpenWrittenFile(const QString& path) override { opened << path; }
    } app;
    // The recorder stands in for the real service, so no other program is started. The previous
    // service is kept, since the recorder lives on this test's stack and has to be replaced before
    // it goes.
    AppServices* before = AppServices::install(&app);
    QTemporaryDir dir;
    // The chosen name and ending differ from those offered below, so the test can tell the chosen
    // file from the suggested one.
    const QString target = dir.filePath(QStringLiteral("podglad.xlsx"));
    test::ScriptedPrompt prompt;
    // Offered: the given name in its folder; then the file written is opened.
    window->setExportPath(dir.filePath(QStringLiteral("Protokół-1-2026.pdf")));
    // The answer is queued first, because exportReport() asks for the file name while it runs.
    prompt.expectInput(target);
    window->exportReport();
    EXPECT_EQ(prompt.lastDir(), dir.filePath(QStringLiteral("Protokół-1-2026.pdf")));
    EXPECT_TRUE(prompt.allConsumed());
    // Shows that a file with real content was written at the chosen path, not just an empty one
    // created.
    EXPECT_GT(QFileInfo(target).size(), 1000);
    EXPECT_EQ(app.opened, QStringList { target });
    // Cancelled: nothing written, nothing opened.
    prompt.expectInput(QString());
    window->exportReport();
    // Still the one entry from the first export.
    EXPECT_EQ(app.opened.size(), 1);
    AppServices::install(before);
}

// Does without the fixture, which shows its window first and chooses a zoom afterwards; here the
// order must be the other way round.
TEST(PreviewOpening, PageWidthFillsTheViewFromTheFirstShowAndTheWheelTurnsPages)
{
    sample::SampleData data;
    auto tmpl = sampleTemplate();
    data.bind(*tmpl);
    Engine engine(*tmpl);
    ASSERT_TRUE(engine.prepare());
    // Turning pages needs a second one to turn to.
    ASSERT_GT(engine.prepared().pages.size(), 1u);
    // Zoom chosen before the window has a size, as the printout opens it.
    PreviewWindow window(std::make_shared<PreparedReport>(engine.prepared()));
    // The view has no real size yet, so the fit must be worked out again when the window is laid
    // out.
    window.setZoom(PreviewWindow::ZoomMode::PageWidth);
    window.resize(1000, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // The tolerance below is the width of a scroll bar, because the page may have been fitted with
    // or without room for one.
    auto* scroll = window.findChild<QScrollArea*>();
    // The page fills the view's width (less room for a scroll bar), not a thumbnail's.
    EXPECT_NEAR(window.pagePixmapSize().width(), scroll->viewport()->width() - 20,
        scroll->verticalScrollBar()->sizeHint().width() + 1);

    // The wheel at the foot of page 1 goes on at the top of page 2, and back.
    auto wheel = [&](int delta) {
        // Aims at the middle of the view. A delta of 120 is one notch of a usual wheel; a negative
        // one scrolls down.
        const QPoint at(scroll->viewport()->width() / 2, scroll->viewport()->height() / 2);
        QWheelEvent event(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &event);
    };
    QScrollBar* bar = scroll->verticalScrollBar();
    // With nothing to scroll, the first notch would already be at the foot of the page and the
    // next check would mean nothing.
    ASSERT_GT(bar->maximum(), 0);
    // In the middle of a page the wheel only scrolls.
    wheel(-120);
    EXPECT_EQ(window.currentPage(), 0);
    EXPECT_GT(bar->value(), 0);
    // Puts the view at the foot of the page, where the same notch has to turn the page instead.
    bar->setValue(bar->maximum());
    wheel(-120);
    EXPECT_EQ(window.currentPage(), 1);
    EXPECT_EQ(bar->value(), 0);
    wheel(120);
    EXPECT_EQ(window.currentPage(), 0);
    // Going back lands at the foot of the first page, so the reader goes on where the page was
    // left.
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Preview, Screenshot)
{
    window->setZoom(PreviewWindow::ZoomMode::PageWidth);
    // The second page shows the most at once: the end of a table, the performers in two columns
    // and the start of the notes.
    window->showPage(1);
    QApplication::processEvents();
    // save() gives false when the picture cannot be written, so the screenshot folder has to
    // exist.
    EXPECT_TRUE(window->grab().save(QStringLiteral(VORLIX_SCREENSHOT_DIR "/previewwindow.png")));
}
