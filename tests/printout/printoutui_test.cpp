/*
 * Runs the preview window and the batch print call without a person at the screen. The checks on
 * the window sit in a zero-delay timer, and a lambda plays the print dialog: it sets up the
 * printer and answers true to print or false to cancel. Marks land in a list instead of the
 * database, so a test can compare what was reported as printed.
 */
#include "printouttestsupport.h"

#include "base/appservices.h"
#include "formcheck.h"
#include "printout/ui/printoutui.h"
#include "reportengine/ui/previewwindow.h"

#include <QPrinter>
#include <QTimer>
#include <QTreeWidget>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

class MarkingApp : public NullAppServices
{
public:
    void MarkProtocolPrinted(int id) override { marked << id; }
    QList<int> marked;
};

class PrintoutUi : public test::PrintoutTest
{
};

TEST_P(PrintoutUi, PreviewOpensAtTheZoomOfTheSettingsWithTheJobName)
{
    const int a = addProtocolA();
    settings.PreviewZoomMode = 7;
    bool seen = false;
    PreviewProtocol(*module, settings, nullptr, a, [&](PreviewWindow& window) {
        // The shot fires only when the event loop runs, so it sees the opened window; reject()
        // then closes it and lets the call return.
        QTimer::singleShot(0, &window, [&] {
            seen = true;
            EXPECT_EQ(window.zoomMode(), ZoomMode::WholePage);
            EXPECT_GT(window.outline()->topLevelItemCount(), 0);
            window.resize(900, 700);
            test::SaveFormPicture(window, QStringLiteral("printout_preview"));
            window.reject();
        });
    });
    // Fails if the timer never fired, which would leave the checks in it silently skipped.
    EXPECT_TRUE(seen);

    // Mode 1 is a fixed zoom of one half, where 7 above fitted the whole page.
    settings.PreviewZoomMode = 1;
    PreviewProtocol(*module, settings, nullptr, a, [&](PreviewWindow& window) {
        QTimer::singleShot(0, &window, [&] {
            EXPECT_EQ(window.zoomMode(), ZoomMode::Fixed);
            EXPECT_DOUBLE_EQ(window.zoom(), 0.5);
            window.reject();
        });
    });
}

TEST_P(PrintoutUi, BatchPrintingAsksOnceAndPrintsEachProtocol)
{
    const int a = addProtocolA();
    const int c = addProtocolC();
    MarkingApp app;
    int asked = 0;
    const QString out = m_dir.filePath(QStringLiteral("wydruk.pdf"));
    auto ask = [&](QPrinter& printer, PrintOptions&, int count, const BatchPreview& preview) {
        ++asked;
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(preview); // many protocols: no preview
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    };
    prompt.allowNotices(true); // C is incomplete
    PrintProtocolsWithBuilder(*module, settings, app, { a, c }, ask);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app.marked, QList<int>({ a, c }));
    // One file per protocol beside the chosen one.
    EXPECT_TRUE(test::BatchPdfText(out).contains(QStringLiteral("Obwód C przy korzeniu")));

    // Cancelled: nothing printed.
    app.marked.clear();
    // With a single protocol the dialog gets a callable preview; the flag proves that the lambda
    // was reached.
    bool previewed = false;
    PrintProtocolsWithBuilder(*module, settings, app, { a },
        [&](QPrinter&, PrintOptions&, int count, const BatchPreview& preview) {
            EXPECT_EQ(count, 1);
            EXPECT_TRUE(preview);
            previewed = bool(preview);
            return false;
        });
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(app.marked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(File, PrintoutUi, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
