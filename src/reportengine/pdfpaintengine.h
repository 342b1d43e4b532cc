#pragma once
// The paint engine of PdfWriter. It keeps the state the painter asks for
// apart from the state the page's content has been given, and writes an
// operator only where the two differ when something is drawn.

#include "reportengine/pdffile.h"
#include "reportengine/pdffonts.h"

#include <QBrush>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QSet>
#include <QTransform>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace vorlix::report
{

class PdfWriter;

class PdfPaintEngine : public QPaintEngine
{
public:
    explicit PdfPaintEngine(PdfWriter& writer);
    ~PdfPaintEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
        Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    void drawTextItem(const QPointF& p, const QTextItem& item) override;
    Type type() const override { return User; }

    bool newPage();
    // jpeg is PdfImageJpeg(image): written as it is when the whole image is drawn.
    void keepEncoded(const QImage& image, std::shared_ptr<const QByteArray> jpeg);
    // A text of the report layout at its baseline, in the painter's pen.
    void drawLayoutText(
        const QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font);

private:
    // What the page's content has set so far.
    struct Written {
        QRgb fill = qRgb(0, 0, 0);
        QRgb stroke = qRgb(0, 0, 0);
        int alpha = -1; // the ExtGState in force; -1 for opaque
        double width = 1;
        int cap = 0;
        int join = 0;
        double miter = 10;
        QByteArray dash; // empty for a solid line
        int font = -1;
        double size = 0;
        int render = 0; // the text rendering mode: 0 filled, 3 invisible
    };

    void startPage();
    void finishPage();
    void beginText();
    void endText();
    void syncClip();
    void setFill(const QColor& color);
    void setStroke();
    void setAlpha(int stroke, int fill);
    bool hasPen() const { return m_pen.style() != Qt::NoPen; }
    bool hasBrush() const { return m_brush.style() != Qt::NoBrush; }
    static int alphaOf(const QColor& color, double opacity);
    void point(const QPointF& p);
    void writePath(const QPainterPath& devicePath);
    // The state a filled or stroked shape is drawn in.
    void beginShape(bool stroke, bool fill);
    void paint(bool stroke, bool fill, Qt::FillRule rule);
    void drawShaped(const QTransform& transform, const QColor& color, double opacity, const QPointF& origin,
        const PdfFonts::Shaped& shaped);
    int imageObject(const QImage& image, const QRectF& source);
    std::map<qint64, std::shared_ptr<const QByteArray>> m_encoded; // by the image's cache key

    PdfWriter& m_writer;
    PdfFile m_file;
    std::unique_ptr<PdfFonts> m_fonts;
    int m_catalog = 0;
    int m_pagesTree = 0;
    int m_info = 0;
    std::vector<int> m_pages;

    // Wanted, as the painter last told.
    QTransform m_transform; // to the contents' units
    QPen m_pen;
    QBrush m_brush;
    double m_opacity = 1;
    bool m_clipEnabled = false;
    std::vector<QPainterPath> m_clips; // device space, all of them apply

    // The current page.
    QByteArray m_content;
    QSizeF m_pageSize; // points
    Written m_written;
    Written m_outside; // what the clip's q saved
    std::vector<QPainterPath> m_writtenClips;
    bool m_inText = false;
    QSet<int> m_pageFonts;
    QSet<int> m_pageImages;
    QSet<int> m_pageAlphas;

    std::vector<std::pair<int, int>> m_alphas; // stroke and fill alpha of each ExtGState
    std::map<std::tuple<qint64, int, int, int, int>, int> m_images; // by image and source rectangle
};

} // namespace vorlix::report
