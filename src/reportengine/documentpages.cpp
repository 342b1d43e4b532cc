/*
 * Decides how an attached file is shown in a printout: renders the pages of a PDF to images with
 * their words, and words and draws the notice for a file that cannot be shown. The file name's
 * extension alone picks the kind, and the kind picks the wording of a refusal. loadDocumentPages()
 * hands a failure back as text in its result, and noticePicture() turns a text into an image that
 * carries its words. The fitting functions are plain arithmetic and share no state with the rest.
 */
#include "reportengine/documentpages.h"

#include "reportengine/pdfreader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vorlix::report
{

namespace
{

    // The values index the sentences table in notPrintedText(), so the order here and there must
    // stay the same.
    enum class Kind { Picture, Pdf, Word, Drawing, Other };

    Kind kindOf(const QString& file)
    {
        const QString ext = QFileInfo(file).suffix().toLower();
        // TIFF counts as a picture for the wording only: isPictureFile() says no to it, yet a
        // notice about scan.tif still speaks of a picture.
        if (isPictureFile(file) || ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
            return Kind::Picture;
        if (ext == QLatin1String("pdf"))
            return Kind::Pdf;
        static const QStringList word { QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("docm"),
            QStringLiteral("dot"), QStringLiteral("dotx") };
        if (word.contains(ext))
            return Kind::Word;
        if (ext == QLatin1String("pdr"))
            return Kind::Drawing;
        return Kind::Other;
    }

} // namespace

// Goes by what follows the last dot, whatever its case: photo.old.JPG is accepted, a name without
// an extension is not.
bool isPictureFile(const QString& file)
{
    static const QStringList accepted { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("png") };
    return accepted.contains(QFileInfo(file).suffix().toLower());
}

QString notPrintedText(const QString& file, NotPrinted why, const TextOf& textOf)
{
    const Kind kind = kindOf(file);
    // untranslated from here: textIn translates them in the printout's language
    QString reason;
    switch (why) {
    case NotPrinted::Missing:
        reason = textIn(textOf, QStringLiteral("nie znaleziono pliku."));
        break;
    case NotPrinted::Unreadable:
        reason = textIn(textOf, QStringLiteral("nie można otworzyć pliku."));
        break;
    case NotPrinted::Damaged:
        reason = textIn(textOf,
            kind == Kind::Picture   ? QStringLiteral("plik jest uszkodzony albo nie jest rysunkiem.")
                : kind == Kind::Pdf ? QStringLiteral("plik jest uszkodzony albo nie jest dokumentem PDF.")
                                    : QStringLiteral("plik jest uszkodzony."));
        break;
    case NotPrinted::Protected:
        reason = textIn(textOf, QStringLiteral("dokument jest chroniony hasłem."));
        break;
    case NotPrinted::Unsupported:
        // Word and .pdr files get a text of their own; the remaining kinds, a .tif among them, get
        // the list of what prints.
        reason = textIn(textOf,
            kind == Kind::Word ? QStringLiteral(
                "wydruk drukuje dokumenty Word tylko w formacie .doc; zapisz go jako .doc albo PDF.")
                : kind == Kind::Drawing
                ? QStringLiteral("wydruk nie drukuje rysunków .pdr.")
                : QStringLiteral("wydruk drukuje tylko dokumenty PDF i Word (.doc) oraz "
                                 "rysunki JPG, PNG, BMP i GIF."));
        break;
    case NotPrinted::PicturesOnly:
        reason = textIn(textOf, QStringLiteral("na tej stronie wydruk drukuje tylko rysunki."));
        break;
    }
    static const char* const sentences[] = {
        "Rysunek %1 nie został wydrukowany: %2",
        "Dokument PDF %1 nie został wydrukowany: %2",
        "Dokument Word %1 nie został wydrukowany: %2",
        "Rysunek CAD %1 nie został wydrukowany: %2",
        "Plik %1 nie został wydrukowany: %2",
    };
    // untranslated to here
    return textIn(textOf, QString::fromUtf8(sentences[int(kind)]), { file, reason });
}

DocumentPages loadDocumentPages(const QString& fileName, double dpi, const TextOf& textOf)
{
    DocumentPages out;
    const QFileInfo info(fileName);
    // The kind is checked before the disk, so a .docx that does not exist is reported as
    // unsupported, not as missing.
    if (kindOf(fileName) != Kind::Pdf) {
        out.error = notPrintedText(fileName, NotPrinted::Unsupported, textOf);
        return out;
    }
    if (!info.isFile()) {
        out.error = notPrintedText(fileName, NotPrinted::Missing, textOf);
        return out;
    }
    const std::unique_ptr<PdfDocument> doc = OpenPdf(fileName);
    // A document that did not open counts as damaged, as does an unlocked one without pages.
    if (!doc || doc->locked() || doc->pageCount() <= 0) {
        out.error = notPrintedText(
            fileName, doc && doc->locked() ? NotPrinted::Protected : NotPrinted::Damaged, textOf);
        return out;
    }
    for (int i = 0; i < doc->pageCount(); ++i) {
        auto words = std::make_shared<PageWords>();
        QImage image = doc->page(i, dpi, words.get());
        // One unreadable page drops those already rendered, so the caller gets either the whole
        // document or an error with no pages. The two lists grow together: index i is the same
        // page in both.
        if (image.isNull()) {
            out.pages.clear();
            out.words.clear();
            out.error = textIn(textOf, QStringLiteral("Nie można odczytać strony %1 dokumentu PDF %2."),
                { QString::number(i + 1), fileName }); // untranslated: textIn translates it
            return out;
        }
        out.pages.push_back(std::move(image));
        out.words.push_back(std::move(words));
    }
    return out;
}

QRectF fitImage(const QSize& image, const QSizeF& box, bool enlarge)
{
    if (image.isEmpty() || box.isEmpty())
        return {};
    QSizeF size = QSizeF(image).scaled(box, Qt::KeepAspectRatio);
    // The aspect is kept, so comparing widths is enough to see an enlargement. 400 x 200 pixels in
    // an 800 x 800 box scale to 800 x 400; without enlarge the size goes back to 400 x 200, placed
    // at x = (800 - 400) / 2 = 200.
    if (!enlarge && size.width() > image.width())
        size = image;
    return QRectF(QPointF((box.width() - size.width()) / 2, 0), size);
}

QByteArray PdfImageJpeg(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // The fixed quality and pixel format are what make equal images give equal bytes; changing
    // either changes the data for pictures encoded from then on.
    writer.setQuality(94);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        jpeg.clear();
    return jpeg;
}

WordedImage noticePicture(const QString& text)
{
    // As wide as a strip across the page; as high as the whole text needs.
    constexpr int Width = 800, Pad = 14, MinHeight = 60;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    QImage probe(1, 1, QImage::Format_RGB32);
    QTextLayout layout(text, font, &probe);
    QTextOption option(Qt::AlignHCenter);
    // A long path breaks where it must, so nothing of it is cut off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(Width - 2 * Pad);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // Text 20 high needs 48 with its padding and gets the minimum of 60, so it starts at (60 - 20)
    // / 2 = 20. Text 100 high gives 128 and starts at 14.
    const int height = std::max(MinHeight, int(std::ceil(y)) + 2 * Pad);
    const QPointF origin(Pad, (height - y) / 2);

    WordedImage out;
    out.image = QImage(Width, height, QImage::Format_RGB32);
    out.image.fill(QColor(255, 255, 160));
    QPainter p(&out.image);
    p.setPen(QPen(Qt::black, 2));
    // The inset keeps the two pixel wide border inside the image.
    p.drawRect(out.image.rect().adjusted(1, 1, -2, -2));
    layout.draw(&p, origin);
    p.end();

    // The words where they are drawn, so a PDF holds the notice as text too.
    auto words = std::make_shared<PageWords>();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        // Cuts the line into runs without spaces. A long path wrapped over two lines gives two
        // entries, each with the box of its own part.
        for (int at = line.textStart(); at < end;) {
            while (at < end && text[at].isSpace())
                ++at;
            int stop = at;
            while (stop < end && !text[stop].isSpace())
                ++stop;
            if (stop > at) {
                const double x0 = origin.x() + line.cursorToX(at), x1 = origin.x() + line.cursorToX(stop);
                const QRectF box(x0, origin.y() + line.y(), x1 - x0, line.height());
                // Boxes are kept as fractions of the picture, so they hold at whatever size it is
                // printed: x = 400 of 800 becomes 0.5.
                words->push_back({ QRectF(box.left() / Width, box.top() / height, box.width() / Width,
                                       box.height() / height),
                    text.mid(at, stop - at) });
            }
            at = stop;
        }
    }
    out.words = std::move(words);
    return out;
}

// The pixels give only the aspect; the size starts from currentWidth. With 400 x 800 pixels, width
// 300 and limits 200 x 500, the height 600 is cut to 500, giving width 250, which is cut to 200,
// giving 200 x 400. The second cut only lowers the height, so the first limit still holds.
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
