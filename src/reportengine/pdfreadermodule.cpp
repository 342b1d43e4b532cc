// The module that reads PDF files with poppler (see pdfreader.h).

#include "reportengine/pdfreader.h"

#include <poppler-qt6.h>

namespace
{

// Owns the Poppler document as long as the caller keeps this object, which is deleted through
// PdfDocument's virtual destructor.
class PopplerDocument final : public vorlix::report::PdfDocument
{
public:
    explicit PopplerDocument(std::unique_ptr<Poppler::Document> doc)
        : m_doc(std::move(doc))
    {
        m_doc->setRenderHint(Poppler::Document::Antialiasing);
        m_doc->setRenderHint(Poppler::Document::TextAntialiasing);
    }

    bool locked() const override { return m_doc->isLocked(); }
    int pageCount() const override { return m_doc->numPages(); }

    QImage page(int index, double dpi, vorlix::report::PageWords* words) override
    {
        const std::unique_ptr<Poppler::Page> page = m_doc->page(index);
        // A null page becomes a null image, and the return below leaves before page is
        // dereferenced.
        QImage image = page ? page->renderToImage(dpi, dpi) : QImage();
        if (!words || image.isNull())
            return image;
        const QSizeF size = page->pageSizeF();
        // Boxes and page size are both in points, so the fractions do not depend on dpi: a box
        // 59.5 wide on a 595-point page gets width 0.1. A zero side would divide by zero, so such
        // a page adds no words.
        if (size.width() > 0 && size.height() > 0)
            for (const auto& box : page->textList()) {
                const QRectF r = box->boundingBox();
                words->push_back({ QRectF(r.left() / size.width(), r.top() / size.height(),
                                       r.width() / size.width(), r.height() / size.height()),
                    box->text() });
            }
        return image;
    }

private:
    std::unique_ptr<Poppler::Document> m_doc;
};

} // namespace

extern "C" Q_DECL_EXPORT vorlix::report::PdfDocument* vorlix_open_pdf(const QString& path)
{
    // A document that needs a password still loads, so the caller has to ask locked(). The caller
    // owns the object returned.
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    return doc ? new PopplerDocument(std::move(doc)) : nullptr;
}
