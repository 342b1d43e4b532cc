#pragma once
// The laid-out pages of one preparation: a display list per page that the
// PDF writer, the printer, the preview and the tests all read.

#include "reportengine/reporttypes.h"
#include "reportengine/textlayout.h"

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace vorlix::report
{

struct DisplayItem {
    enum class Kind { Text, Rich, Picture, Line, Fill };
    Kind kind = Kind::Text;
    QString name; // the object that printed it
    QRectF rect; // on the page, report units from the paper's top left corner
    QColor fill;
    Frame frame;
    QString hint;

    // Text: the printed text (lines joined by LF), the memo's font and colour,
    // and the laid-out fragments relative to rect (before rotation).
    QString text;
    QFont font;
    QColor color = Qt::black;
    HAlign hAlign = HAlign::Left;
    int rotation = 0;
    QPointF textOrigin; // where fragment coordinates start inside rect
    std::vector<TextFragment> fragments;

    // Rich: the slice [docTop, docTop + rect height - 2 gaps) of the document,
    // and the device it was laid out on, kept alive with it.
    std::shared_ptr<QImage> layoutDevice;
    std::shared_ptr<QTextDocument> doc;
    double docTop = 0;
    double docHeight = 0;

    // Picture: the image and where it goes inside rect; a document's page
    // also has its words, which a PDF keeps as text under the picture.
    QImage image;
    QRectF imageRect;
    std::shared_ptr<const PageWords> words;
    std::shared_ptr<const QByteArray> jpeg; // the image already encoded for a PDF

    // Line.
    QLineF line;
};

struct PreparedPage {
    QSizeF size; // paper, report units
    std::vector<DisplayItem> items;
    // First item of a given object; null when the page has none.
    const DisplayItem* find(const QString& name) const;
    QStringList texts() const;
};

struct OutlineItem {
    QString text;
    int page = 0; // 0-based
    double y = 0;
    std::vector<OutlineItem> children;
};

struct PreparedReport {
    std::vector<PreparedPage> pages;
    OutlineItem outline; // the root has no text
    QHash<QString, int> anchors; // name -> 1-based page
    QStringList errors;
    QString title;
    QString creator;
    // Document properties of a PDF export; empty ones are left out.
    QString author;
    QString subject;
    QString keywords;
};

} // namespace vorlix::report
