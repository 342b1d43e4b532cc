#pragma once
// The objects of a report template: pages, bands and the views in them.
// Properties are plain members, as the template and the code building it
// set them; the engine reads them while it lays out a working copy.

#include "reportengine/reporttypes.h"
#include "richtext/rtf.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace vorlix::report
{

class Band;
class Engine;
class Report;
class ReportPage;

class ReportObject
{
public:
    enum class Type { Page, Band, Memo, Rich, Picture, Line, Subreport, Document };
    using Handler = std::function<void(Engine&, ReportObject&)>;

    virtual ~ReportObject() = default;
    virtual Type type() const = 0;
    const QString& name() const { return m_name; }

    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;
    int tag = 0;
    QString tagStr;
    Handler onBeforePrint;
    // Free for the host's handlers to mark an object within one preparation:
    // the working copy of each starts from the template's 0.
    int handlerMark = 0;

protected:
    friend class Report;
    QString m_name;
};

class View : public ReportObject
{
public:
    Align align = Align::None;
    StretchMode stretchMode = StretchMode::None;
    Frame frame;
    QColor fill; // invalid: no fill
    QString style;
    QString hint; // shown by the preview under the mouse
    QString dataSet;
    QString dataField;

    Band* band() const { return m_band; }
    int creationOrder() const { return m_order; }
    virtual std::unique_ptr<View> cloneView() const = 0;

protected:
    friend class Report;
    Band* m_band = nullptr;
    int m_order = 0;
};

class MemoView : public View
{
public:
    MemoView();
    Type type() const override { return Type::Memo; }
    std::unique_ptr<View> cloneView() const override { return std::make_unique<MemoView>(*this); }

    QString text;
    QFont font;
    QColor textColor = Qt::black;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool allowExpressions = true;
    bool hideZeros = false;
    bool allowHtmlTags = false;
    bool wordWrap = true;
    double gapX = 2;
    double gapY = 1;
    int rotation = 0; // 0 or 90 (bottom to top)
    std::function<void(Engine&, MemoView&)> onAfterData;

    // Value of the last expression of the current printing; read by after-data handlers.
    QVariant value;
};

class RichView : public View
{
public:
    RichView();
    RichView(const RichView& other);
    Type type() const override { return Type::Rich; }
    std::unique_ptr<View> cloneView() const override { return std::make_unique<RichView>(*this); }

    // The document to change: every call counts as a change (edits()). A
    // copy of the view shares the document until one of them changes it.
    QTextDocument* document();
    const QTextDocument* document() const { return m_doc.get(); }
    // Takes a copy of the document.
    void setDocument(const QTextDocument& doc);
    // Grows with every change of the document, so that a layout of it can be kept until then.
    quint64 edits() const { return m_edits; }

    // RTF from bytes, a stream or a file; on failure the document stays as it was.
    RtfResult loadRtf(const QByteArray& rtf);
    RtfResult loadRtf(QIODevice& device);
    RtfResult loadFromFile(const QString& path);

    bool allowExpressions = true;
    // Text typed by users (documents, table foots): a bracket that names no
    // known field, variable or function prints as it stands, without an error.
    bool userText = false;
    double gapX = 2;
    double gapY = 1;

private:
    std::shared_ptr<QTextDocument> m_doc;
    quint64 m_edits = 0;
};

class PictureView : public View
{
public:
    Type type() const override { return Type::Picture; }
    std::unique_ptr<View> cloneView() const override { return std::make_unique<PictureView>(*this); }
    // JPEG, PNG, BMP, GIF; false when the file cannot be read.
    bool loadFromFile(const QString& path);

    QImage image;
    // What the image says (a notice): a PDF keeps it as text under the picture.
    std::shared_ptr<const PageWords> words;
    std::shared_ptr<const QByteArray> jpeg; // the image encoded as a PDF holds it (PdfImageJpeg)
    bool stretched = true; // fitted to the box, else drawn at its own size
    bool keepAspect = true;
    bool center = false;
};

class LineView : public View
{
public:
    Type type() const override { return Type::Line; }
    std::unique_ptr<View> cloneView() const override { return std::make_unique<LineView>(*this); }
    // From (left, top) to (left + width, top + height) in the frame's width and colour.
};

// Prints the data bands of another page inline, across the full width of
// its band; the page itself is then not printed on its own. A data band that
// holds a subreport prints once when its dataset has records.
class SubreportView : public View
{
public:
    Type type() const override { return Type::Subreport; }
    std::unique_ptr<View> cloneView() const override { return std::make_unique<SubreportView>(*this); }

    QString pageName;
};

// A document file shown as page pictures: a PDF is rendered at 150 dpi, one
// page per sheet, each fitted to the room left below the view's top; a
// landscape page prints on a landscape sheet of its own. A file that cannot
// be shown prints a yellow notice picture and collects one error.
class DocumentView : public View
{
public:
    Type type() const override { return Type::Document; }
    std::unique_ptr<View> cloneView() const override { return std::make_unique<DocumentView>(*this); }

    QString fileName;
};

enum class BandType {
    ReportTitle,
    ReportSummary,
    PageHeader,
    PageFooter,
    Header,
    Footer,
    MasterData,
    DetailData,
    SubdetailData,
    GroupHeader,
    GroupFooter,
    Child,
};

class Band : public ReportObject
{
public:
    explicit Band(BandType t)
        : bandType(t)
    {
    }
    // Copies the properties, not the views.
    Band(const Band& other);
    Type type() const override { return Type::Band; }
    bool isData() const
    {
        return bandType == BandType::MasterData || bandType == BandType::DetailData
            || bandType == BandType::SubdetailData;
    }

    const BandType bandType;
    std::vector<std::unique_ptr<View>> views;
    ReportPage* page() const { return m_page; }

    bool stretched = false;
    bool allowSplit = false;
    bool keepTogether = false;
    bool keepChild = false;
    bool keepHeader = false;
    bool keepFooter = false;
    bool startNewPage = false;
    bool printChildIfInvisible = false;
    bool printIfEmpty = false; // data band: header and footer print without records
    bool reprintOnNewPage = false; // header and group header
    QColor fill;
    Band* child = nullptr;

    QString dataSetName; // data bands; without one a band prints rowCount times
    int rowCount = 1;
    QString condition; // group header: an expression whose change starts a group
    int columns = 1;
    double columnWidth = 0;
    double columnGap = 0;

private:
    friend class Report;
    ReportPage* m_page = nullptr;
};

class ReportPage : public ReportObject
{
public:
    Type type() const override { return Type::Page; }
    using PageHandler = std::function<void(Engine&, ReportPage&)>;

    // Paper and margins in millimetres.
    double paperWidth = 210;
    double paperHeight = 297;
    double leftMargin = 10;
    double topMargin = 10;
    double rightMargin = 10;
    double bottomMargin = 10;
    bool printOnPreviousPage = false;
    bool printIfEmpty = true;
    PageHandler onPageBeforePrint;

    std::vector<std::unique_ptr<Band>> bands;
    double printWidth() const { return mm(paperWidth - leftMargin - rightMargin); }
    double printHeight() const { return mm(paperHeight - topMargin - bottomMargin); }
    Band* band(BandType t) const;
};

} // namespace vorlix::report
