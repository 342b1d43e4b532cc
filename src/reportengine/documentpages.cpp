#include "reportengine/documentpages.h"

#include <QFileInfo>
#include <QPainter>
#include <poppler-qt6.h>

namespace vorlix::report
{

DocumentPages loadDocumentPages(const QString& fileName, double dpi)
{
    DocumentPages out;
    const QFileInfo info(fileName);
    if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
        out.error = QStringLiteral("Dokumentu %1 nie można osadzić w wydruku; osadzane są tylko pliki PDF.")
                        .arg(info.fileName());
        return out;
    }
    if (!info.isFile()) {
        out.error = QStringLiteral("Nie znaleziono dokumentu %1.").arg(fileName);
        return out;
    }
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
    if (!doc || doc->isLocked() || doc->numPages() <= 0) {
        out.error = QStringLiteral("Nie można odczytać dokumentu PDF %1.").arg(fileName);
        return out;
    }
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page = doc->page(i);
        QImage image = page ? page->renderToImage(dpi, dpi) : QImage();
        if (image.isNull()) {
            out.pages.clear();
            out.words.clear();
            out.error
                = QStringLiteral("Nie można odczytać strony %1 dokumentu PDF %2.").arg(i + 1).arg(fileName);
            return out;
        }
        out.pages.push_back(std::move(image));
        auto words = std::make_shared<PageWords>();
        const QSizeF size = page->pageSizeF();
        if (size.width() > 0 && size.height() > 0)
            for (const auto& box : page->textList()) {
                const QRectF r = box->boundingBox();
                words->push_back({ QRectF(r.left() / size.width(), r.top() / size.height(),
                                       r.width() / size.width(), r.height() / size.height()),
                    box->text() });
            }
        out.words.push_back(std::move(words));
    }
    return out;
}

QRectF fitImage(const QSize& image, const QSizeF& box, bool enlarge)
{
    if (image.isEmpty() || box.isEmpty())
        return {};
    QSizeF size = QSizeF(image).scaled(box, Qt::KeepAspectRatio);
    if (!enlarge && size.width() > image.width())
        size = image;
    return QRectF(QPointF((box.width() - size.width()) / 2, 0), size);
}

QImage noticePicture(const QString& text)
{
    QImage image(600, 160, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 160));
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(image.rect().adjusted(1, 1, -2, -2));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    p.setFont(font);
    p.drawText(image.rect().adjusted(16, 12, -16, -12), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

QSizeF fitPictureSize(const QSize& pixels, double currentWidth, double maxWidth, double maxHeight)
{
    double width = 10;
    double height = 10;
    if (pixels.width() > 0) {
        const double ratio = double(pixels.height()) / pixels.width();
        width = currentWidth;
        height = width * ratio;
        if (height > maxHeight) {
            height = maxHeight;
            width = height / ratio;
        }
        if (width > maxWidth) {
            width = maxWidth;
            height = width * ratio;
        }
    }
    return { width, height };
}

} // namespace vorlix::report
