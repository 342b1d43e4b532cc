#pragma once
// One preparation of a report: a fresh working copy of the template, the
// begin-document and start events, then one or two passes that lay the
// bands out into pages. Handlers get the engine to read the run's state,
// break pages, place anchors and outline entries and evaluate expressions.

#include "reportengine/expression.h"
#include "reportengine/preparedreport.h"
#include "reportengine/report.h"
#include "reportengine/textlayout.h"

#include <QSet>
#include <QVarLengthArray>
#include <optional>

class QPrinter;

namespace vorlix::report
{

struct DocumentPages;
struct PrintOptions;

class Engine : private ExpressionContext
{
public:
    explicit Engine(const Report& tmpl);
    ~Engine() override;

    // Lays the report out; false when it was stopped or errors were collected.
    // The end-of-document event runs once at its end, whatever happened.
    bool prepare();
    // Only the working copy after the begin-document and start events, with
    // no pass: what a layout dump shows.
    void prepareTemplate();
    // Where the views of a band stand after docking in the given width.
    static std::vector<QRectF> dockedRects(Band& band, double width);
    const PreparedReport& prepared() const { return m_out; }
    const QStringList& errors() const { return m_out.errors; }
    // Tells the collected errors once, through the prompt.
    void reportErrors() const;

    // The working copy of this preparation.
    Report& report() { return *m_work; }

    // For handlers while the report runs.
    int pass() const { return m_pass; }
    // A number no other preparation in this process has had: what a handler
    // reads once a run it keeps under it.
    quint64 runId() const { return m_run; }
    bool finalPass() const { return m_finalPass; }
    int pageNo() const
    {
        notePageRead();
        return int(m_out.pages.size());
    }
    int totalPages() const { return m_totalPages; }
    double freeSpace() const
    {
        notePageRead();
        return m_bottom - m_curY;
    }
    void newPage();
    // Goes to a sheet of the running page in the given orientation: a sheet
    // that holds nothing yet is kept or turned in place, else a new one
    // starts. The sheets after it take the page's own orientation again.
    void newSheet(bool landscape);
    bool sheetLandscape() const;
    // Printable width of the current sheet.
    double sheetPrintWidth() const
    {
        notePageRead();
        return printWidthOfSheet();
    }
    void addAnchor(const QString& name);
    int anchorPage(const QString& name) const;
    void addOutline(const QString& text);
    void outlineUp();
    // A handler's note about what it has printed (the last outline entry it
    // made, whether a first anchor is placed), kept for the run and taken
    // back with a kept record's trial as its outline entries and anchors
    // are: a handler's own memory would outlive the trial.
    void setNote(const QString& name, const QVariant& value);
    QVariant note(const QString& name) const { return m_notes.value(name); }
    QVariant evaluate(const QString& expression);
    QString expandText(const QString& text, bool hideZeros = false, QVariant* lastValue = nullptr);
    void addError(const QString& message);
    void stop() { m_stopped = true; }
    bool stopped() const { return m_stopped; }
    ReportDataset* dataset(const QString& name) const { return m_work->dataset(name); }

    // Output of the prepared pages.
    bool exportPdf(const QString& fileName, QString* error = nullptr) const;
    bool print(QPrinter& printer) const;
    // Prints with the options; the after-print event runs only when pages went out.
    bool print(QPrinter& printer, const PrintOptions& options, const QString& jobName,
        QString* error = nullptr) const;

private:
    struct DataNode;
    struct LaidItem {
        DisplayItem item; // rect relative to the band's top left
        std::vector<double> breaks; // where the content may be cut, from the item's top
        bool splittable = false;
        double contentHeight = 0; // height the content needs, gaps included
        double textHeight = 0; // text block alone, for vertical alignment
        View* view = nullptr;
        VAlign vAlign = VAlign::Top;
        double gapY = 0;
        QRectF laidRect; // item.rect before it went onto a page
    };
    struct PendingDocument {
        QString name;
        double left = 0; // in the band
        double width = 0;
        std::vector<QImage> pages; // the pages after the first, each on a sheet of its own
        std::vector<std::shared_ptr<const PageWords>> words; // of those pages
    };
    struct LaidBand {
        double height = 0;
        std::vector<LaidItem> items;
        std::vector<PendingDocument> documents;
    };
    // Whether a band's part prints anything but fills and empty frames.
    static bool holdsContent(const LaidBand& part);
    // Whether a band leaves no mark at all on the paper: no text, picture,
    // line, frame or fill.
    static bool printsNothing(const LaidBand& band);

    // ExpressionContext
    QVariant field(const QString& dataset, const QString& field) override;
    QVariant variable(const QString& name) override;
    // A variable of the report's handler or its list, not a built-in one.
    QVariant reportVariable(const QString& name);
    std::optional<QVariant> callFunction(const QString& name, const QVariantList& args) override;
    QLocale locale() const override { return m_work->locale; }
    QLocale textLocale() const override { return m_work->textLocale; }
    void error(const QString& message) override { addError(message); }

    void run();
    void runPass();
    void runPage(ReportPage& page);
    void runSubreport(ReportPage& page);
    void printSubreports(Band& band);
    void printDocumentPages(const Band& band, const std::vector<PendingDocument>& documents);

    // A record with all it prints below it moves whole to a new page when it
    // would cross a page end and fits on an empty one.
    struct Mark {
        size_t pages = 0;
        size_t items = 0;
        double curY = 0, bottom = 0, freshY = 0;
        ReportPage* sheetDef = nullptr;
        bool turned = false;
        Band* sheetFooter = nullptr;
        // Taken for every kept record: a few headers and outline levels, kept in place.
        QVarLengthArray<Band*, 8> reprint;
        QVarLengthArray<int, 8> outlinePath;
        QVarLengthArray<size_t, 9> outlineCounts;
        size_t anchorLog = 0;
        size_t noteLog = 0;
    };
    Mark mark() const;
    void rollback(const Mark& m);
    template <class Body> void keepTogether(const Body& body);

    // The bands a kept-together record laid out, in order, so that running
    // it again (on the next page, or from its start when taller than a
    // page) places the same bands without their events and layout. The
    // outline entries, anchors and notes its view events made are made
    // again where it is placed anew. A band is laid out anew where its
    // view events or layout changed the pages, and every band after
    // something of the run read the page (its number, free space, sheet or
    // an anchor).
    struct Written {
        enum class Kind { Outline, OutlineUp, Anchor, Note } kind;
        QString name;
        QVariant value;
    };
    struct Journaled {
        Band* band = nullptr;
        double width = 0;
        const ReportDataset* data = nullptr;
        int record = 0;
        bool reusable = false;
        bool onPage = false; // its items are on m_out.pages[page] from first
        // On trial: its place is taken on m_out.pages[page] at (x, y), its
        // items go there only once the record is known to fit.
        bool pending = false;
        size_t page = 0;
        size_t first = 0;
        double x = 0, y = 0;
        LaidBand laid; // the items' rest while they are on the page, all of them while pending
        std::vector<Written> written;
    };
    static constexpr size_t NotJournaled = size_t(-1);
    // The band laid out, or taken from the journal; entry is its place there.
    LaidBand layoutOrReplay(Band& band, double width, size_t& entry);
    void placeJournaled(Band& band, LaidBand& laid, size_t entry);
    // Takes the items of the bands placed from that place of the journal on back out of the pages.
    void unplaceJournal(size_t from);
    // Puts the items of the bands on trial onto their pages, before anything
    // else goes onto a page, the pages change or the journal ends.
    void placePending();
    void notePageRead() const
    {
        if (!m_inPageBand)
            m_readPage = true;
    }
    void notePageWrite() { ++m_pageWrites; }
    void noteWritten(Written::Kind kind, const QString& name, const QVariant& value = {})
    {
        if (m_written)
            m_written->push_back({ kind, name, value });
    }
    std::vector<std::unique_ptr<DataNode>> structure(ReportPage& page);
    void runData(DataNode& node);
    void printRecordColumns(DataNode& node, ReportDataset* ds);
    bool printBand(Band* band, bool withChildren = true);
    // Where a band went out whole, in one piece, on one sheet.
    struct Placement {
        bool defer = false; // asked: a whole band's items are kept off the page
        bool whole = false;
        bool cut = false; // a part went onto a page
        size_t page = 0;
        size_t first = 0;
        double x = 0, y = 0; // where deferred items go
    };
    void placeBand(Band& band, LaidBand& laid, Placement* placed = nullptr);
    // Moves the laid items onto the current sheet; only the height stays behind.
    void emitBand(LaidBand& laid, double x, double y);
    static void moveItems(std::vector<DisplayItem>& items, LaidBand& laid, double x, double y);
    void startSheet(ReportPage& page, bool turned = false);
    double printWidthOfSheet() const;
    void finishSheet();
    double chainHeight(Band* band) const;
    void fire(ReportObject& obj);
    void printRecord(DataNode& node);
    void progressStep();

    // bandlayout.cpp
    LaidBand layoutBand(Band& band, double width);
    void layoutMemo(MemoView& memo, LaidItem& out);
    void layoutRich(RichView& rich, LaidItem& out);
    void layoutPicture(PictureView& pic, LaidItem& out);
    // Index of the first page left for sheets of their own.
    size_t layoutDocument(DocumentView& view, LaidItem& out);
    std::optional<QString> quietExpand(const QString& expression);
    // The expression parsed once (null when it is not one), kept while the report is prepared.
    const Expression* parsed(const QString& expression);
    static void dock(Band& band, double width, std::vector<QRectF>& rects);
    static bool split(LaidBand& band, double at, LaidBand& rest);

    const Report& m_tmpl;
    std::unique_ptr<Report> m_work;
    PreparedReport m_out;
    TextMeasurer m_measure;
    QHash<QString, std::shared_ptr<const Expression>> m_exprCache;
    QHash<QString, QList<TextPart>> m_splitCache; // memo texts cut into text and expressions
    QSet<QString> m_errorSet;

    quint64 m_run = 0;
    int m_pass = 0;
    bool m_finalPass = false;
    int m_totalPages = 0;
    bool m_stopped = false;
    bool m_inPageBand = false;
    bool m_ended = false;
    int m_quiet = 0; // errors while above 0 only mark m_quietFailed
    bool m_quietFailed = false;
    QSet<QString> m_subreportPages; // lower-case names
    int m_subreportDepth = 0;
    QHash<QString, std::shared_ptr<const DocumentPages>> m_documents; // rendered once per run
    // The last layout of a rich view's own document with nothing to expand.
    struct RichLaid {
        quint64 edits = 0;
        double width = 0;
        double gapY = 0;
        std::vector<double> breaks;
        QString text;
        std::shared_ptr<QTextDocument> doc;
        double height = 0;
    };
    QHash<const RichView*, RichLaid> m_richLaid;

    ReportPage* m_pageDef = nullptr; // page whose bands run now
    Band* m_sheetFooter = nullptr; // footer printed at the end of the current sheet
    ReportPage* m_sheetDef = nullptr;
    bool m_turned = false; // the sheet is the page's paper turned a quarter
    double m_curY = 0;
    double m_bottom = 0;
    double m_freshY = 0;
    std::vector<Band*> m_reprint; // headers repeated on a new sheet
    std::vector<int> m_lineNo; // record numbers of the data bands running
    std::vector<int> m_outlinePath; // child indices from the outline's root
    // Every value set by name, with the one it had before: a rollback undoes
    // those since its mark instead of each mark copying the whole map.
    template <class V> struct ChangeLog {
        std::vector<std::pair<QString, std::optional<V>>> changes;
        void set(QHash<QString, V>& map, const QString& name, const V& value)
        {
            const auto it = map.constFind(name);
            changes.emplace_back(name, it == map.constEnd() ? std::nullopt : std::optional<V>(*it));
            map.insert(name, value);
        }
        void undo(QHash<QString, V>& map, size_t to)
        {
            for (; changes.size() > to; changes.pop_back()) {
                const auto& [name, before] = changes.back();
                if (before)
                    map.insert(name, *before);
                else
                    map.remove(name);
            }
        }
    };
    ChangeLog<int> m_anchorLog; // of m_out.anchors
    QHash<QString, QVariant> m_notes;
    ChangeLog<QVariant> m_noteLog;

    std::vector<Journaled> m_journal;
    size_t m_journalAt = 0; // the next band of the running record
    size_t m_pendingFrom = NotJournaled; // the first pending band of the journal
    int m_keepDepth = 0;
    mutable bool m_readPage = false; // this run of a kept record read the page
    quint64 m_pageWrites = 0;
    std::vector<Written>* m_written = nullptr; // while a band of the journal is laid out
    // The sheets a kept record on trial must stay on; a run that goes past
    // them is given up at once, as it is laid out again elsewhere.
    static constexpr size_t NoTrial = size_t(-1);
    size_t m_trialPages = NoTrial;
    bool m_givenUp = false;
    bool halted() const { return m_stopped || m_givenUp; }
    // A new sheet now gives the running trial up.
    bool trialOnLastSheet() const { return m_out.pages.size() >= m_trialPages; }
};

} // namespace vorlix::report
