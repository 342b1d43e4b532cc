// A Word document attached to a protocol, printed through both printouts as
// the user reaches them: the previews and the batch print. The office
// program is a stand-in on PATH; the time limit runs on the test's clock,
// which never moves here, so only the user's Esc or the office program ends a wait.

#include "printouttestsupport.h"

#include "base/appservices.h"
#include "fakeoffice.h"
#include "printout/ui/printoutui.h"
#include "reportengine/ui/previewwindow.h"
#include "reports/reportsform.h"
#include "reports/ui/templateui.h"
#include "testclock.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QTimer>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

// The main window's progress as the user meets it: Esc held while a
// progress runs asks it to stop; every step lets the events through.
class Keyboard : public NullAppServices, public QObject
{
public:
    bool ShowStatusProgress(int mode, int value, const QString&, int) override
    {
        if (mode == 1) {
            if (!m_running)
                qApp->installEventFilter(this);
            m_running = true;
            m_held = false;
            return true;
        }
        if (mode == 0) {
            ++steps;
            if (value < 0)
                ++waits;
            QCoreApplication::processEvents();
            return !m_held;
        }
        if (m_running)
            qApp->removeEventFilter(this);
        m_running = false;
        return true;
    }
    void MarkProtocolPrinted(int id) override { marked << id; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_held = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    int steps = 0;
    int waits = 0; // steps that kept the bar where it was
    QList<int> marked;

private:
    bool m_running = false;
    bool m_held = false;
};

class WordAttachments : public test::PrintoutTest
{
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        prot = addProtocolA();
        document = m_dir.filePath(QStringLiteral("umowa serwisowa.doc"));
        addWordDocument(prot, document, QStringLiteral("Umowa serwisowa"));
        m_before = AppServices::install(&keyboard);
    }
    void TearDown() override
    {
        AppServices::install(m_before);
        PrintoutTest::TearDown();
    }
    // The builder's (false) or the template's (true) preview; whether its
    // window opened. The user's look at it before it closes.
    bool preview(bool fromTemplate, const std::function<void(PreviewWindow&)>& look = {})
    {
        bool shown = false;
        auto close = [&shown, &look](PreviewWindow& w) {
            shown = true;
            if (look)
                look(w);
            QTimer::singleShot(0, &w, &QDialog::reject);
        };
        if (fromTemplate)
            reports::PreviewProtocolWithTemplate(
                *module, settings, nullptr, prot, test::TemplateKinds(), close);
        else
            printout::PreviewProtocol(*module, settings, nullptr, prot, close);
        return shown;
    }

    Keyboard keyboard;
    test::ManualWaitClock clock;
    int prot = 0;
    QString document;

private:
    AppServices* m_before = nullptr;
};

// Esc pressed once the office program hangs, as a key event the event loop
// delivers while it waits: the office program and its child are gone, no
// window opens, no page is printed and no protocol marked, and nothing is
// kept, so the next printout converts the document anew.
TEST_P(WordAttachments, EscStopsAHungConversionAndChangesNothing)
{
    test::OfficeOnPath office(test::OfficeOnPath::Kind::Hangs);
    QWidget focus;
    QTimer watch;
    qint64 child = 0;
    int ticks = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        QFile pid(office.childPidFile());
        if (child == 0 && pid.open(QIODevice::ReadOnly) && (child = pid.readAll().trimmed().toLongLong()) > 0)
            QCoreApplication::postEvent(
                &focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    auto stopped = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_GT(ticks, 0) << "the event loop turned during the conversion";
        EXPECT_GT(keyboard.waits, 0);
        ASSERT_GT(child, 0);
        EXPECT_TRUE(test::WaitUntil([&] { return !test::ProcessAlive(child); }))
            << "the office program's child outlived Esc";
        QFile::remove(office.childPidFile());
        child = 0;
        keyboard.waits = 0;
    };
    watch.start(5);

    EXPECT_FALSE(preview(false)) << "no preview of a stopped printout";
    stopped("builder preview");
    EXPECT_FALSE(preview(true));
    stopped("template preview");

    const QString pdf = m_dir.filePath(QStringLiteral("wydruk.pdf"));
    const printout::BatchResult batch = printout::PrintProtocolsWithBuilder(*module, settings, keyboard,
        { prot }, [&](QPrinter& printer, PrintOptions&, int, const printout::BatchPreview&) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    stopped("batch print");
    EXPECT_TRUE(batch.stopped);
    EXPECT_TRUE(batch.printed.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(keyboard.marked.isEmpty());
    EXPECT_EQ(clock.NowMs(), 0) << "the time limit had no part in it";
    EXPECT_EQ(office.runs(), 3) << "a stopped conversion is tried again by the next printout";
}

// One document, printed by both printouts and previewed twice each, under
// two names: LibreOffice converts it once, and every printout shows its page.
TEST_P(WordAttachments, BothPrintoutsAndEveryPreviewTakeTheOneConversion)
{
    const QString answer = m_dir.filePath(QStringLiteral("z-biura.pdf"));
    test::WriteTextPdf(answer, QStringLiteral("Umowa serwisowa na rok 2024"));
    const QString copy = m_dir.filePath(QStringLiteral("świadectwo.doc"));
    ASSERT_TRUE(QFile::copy(document, copy));
    exec(QStringLiteral("UPDATE meters SET leg_doc = '%1'").arg(copy));
    exec(QStringLiteral("UPDATE p_meters SET p_leg_print = 0"));
    test::OfficeOnPath office(test::OfficeOnPath::Kind::Copies, answer);
    for (int round = 0; round < 2; ++round)
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(
                testing::Message() << "round " << round << (fromTemplate ? " template" : " builder"));
            EXPECT_TRUE(preview(fromTemplate));
        }
    EXPECT_EQ(office.runs(), 1);

    // What the previews showed: the document's page in each printout.
    printout::TFastForm builder(*module, settings);
    builder.CollectErrors = true;
    ASSERT_TRUE(builder.OpenReportData(prot));
    const auto built = builder.PrepareReport();
    EXPECT_TRUE(builder.RunErrors.isEmpty()) << builder.RunErrors.join('\n').toStdString();
    int pages = 0;
    for (const PreparedPage& page : built->prepared().pages)
        if (const DisplayItem* pic = page.find(QStringLiteral("Picture_PagePictures")))
            pages += pic->image.width() == 1240 ? 1 : 0; // an A4 page at 150 dpi
    EXPECT_EQ(pages, 3) << "the end document and the two meters' certificates";
    reports::TReportsForm tmpl(*module, settings);
    tmpl.CollectErrors = true;
    ASSERT_TRUE(tmpl.OpenReportData(prot, test::TemplateKinds()));
    const QString pdf = m_dir.filePath(QStringLiteral("szablon.pdf"));
    ASSERT_TRUE(tmpl.PrepareReport()->exportPdf(pdf));
    EXPECT_TRUE(tmpl.RunErrors.isEmpty()) << tmpl.RunErrors.join('\n').toStdString();
    EXPECT_EQ(test::PdfText(pdf).count(QStringLiteral("Umowa serwisowa na rok 2024")), 3);
    EXPECT_EQ(office.runs(), 1);
}

// The preview's search finds what a page shows in its pictures: a notice
// that says why a document is missing, and the text of a PDF's page.
TEST_P(WordAttachments, ThePreviewFindsTheTextOfNoticesAndDocumentPages)
{
    const QString scan = m_dir.filePath(QStringLiteral("skan.pdf"));
    test::WriteTextPdf(scan, QStringLiteral("Skan protokołu odbioru"));
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 1 }, { "sort", 2 }, { "description", "Skan" }, { "link", scan },
            { "noprint", 0 } });
    test::OfficeOnPath office(test::OfficeOnPath::Kind::Missing);
    for (bool fromTemplate : { false, true }) {
        SCOPED_TRACE(fromTemplate ? "template" : "builder");
        int noticePage = -1, scanPage = -1;
        prompt.expectNotice(QStringLiteral("umowa serwisowa.doc"));
        EXPECT_TRUE(preview(fromTemplate, [&](PreviewWindow& w) {
            w.showPage(0);
            if (w.find(QStringLiteral("nie znaleziono programu LibreOffice")))
                noticePage = w.currentPage();
            w.showPage(0);
            if (w.find(QStringLiteral("skan protokołu")))
                scanPage = w.currentPage();
        }));
        EXPECT_GT(noticePage, 0);
        EXPECT_EQ(scanPage, noticePage + 1) << "the scan is the document after the Word one";
    }
}

INSTANTIATE_TEST_SUITE_P(File, WordAttachments, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
