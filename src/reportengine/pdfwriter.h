#pragma once
// A PDF file as a paint device: what a painter draws on it becomes pages
// with the fonts embedded as subsets and the text extractable. A text is
// laid out once per string and font and shown as one string of glyphs, and
// the page contents are written without repeating the graphics state.

#include <QPageLayout>
#include <QPaintDevice>
#include <QString>
#include <memory>

class QPainter;

namespace vorlix::report
{

class PdfPaintEngine;

class PdfWriter : public QPaintDevice
{
public:
    static constexpr int Resolution = 600;

    explicit PdfWriter(const QString& fileName);
    ~PdfWriter() override;

    void setTitle(const QString& title) { m_title = title; }
    void setCreator(const QString& creator) { m_creator = creator; }
    void setXmpMetadata(const QByteArray& xmp) { m_xmp = xmp; }
    // The paper of the first page, then of the page the next newPage starts.
    void setPageLayout(const QPageLayout& layout) { m_layout = layout; }
    const QPageLayout& pageLayout() const { return m_layout; }
    bool newPage();
    int resolution() const { return Resolution; }

    QPaintEngine* paintEngine() const override;

    // A text at its baseline in a font of the report layout (unscaled, as
    // measured at 96 dpi), when the painter paints on a PdfWriter: the text
    // is laid out once for all its repetitions, where the painter would lay
    // it out anew each time. False for other painters, and for fonts whose
    // lines (underline, strike-out) the painter draws itself.
    static bool drawText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class PdfPaintEngine;
    QString m_fileName;
    QString m_title;
    QString m_creator;
    QByteArray m_xmp;
    QPageLayout m_layout;
    std::unique_ptr<PdfPaintEngine> m_engine;
};

} // namespace vorlix::report
