#pragma once
// The pages of an embedded document as pictures, and the notice picture
// printed where a document cannot be shown.

#include "reportengine/preparedreport.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace vorlix::report
{

struct DocumentPages {
    std::vector<QImage> pages; // as the document has them; a landscape page is wider than tall
    std::vector<std::shared_ptr<const PageWords>> words; // of each page
    QString error; // empty when every page was rendered
};

// A PDF rendered at the resolution; any other kind gives an error, in the
// language textOf gives.
DocumentPages loadDocumentPages(const QString& fileName, double dpi = 150, const TextOf& textOf = {});

// Why an attached file gives no page of its own.
enum class NotPrinted {
    Missing, // no file at the path
    Unreadable, // there, but it cannot be opened
    Damaged, // opened, but not what its extension says
    Protected, // a document locked by a password
    Unsupported, // a kind of file the printouts do not print
    PicturesOnly, // a document where only pictures print
};
// What the notice page of an attached file says, and the summary with it:
// the document's kind (told by the extension), its path and why, as
// "Dokument Word C:\raport.docx nie został wydrukowany: ...", in the language
// textOf gives.
QString notPrintedText(const QString& file, NotPrinted why, const TextOf& textOf = {});
// Whether the printouts take a file of that name as a picture.
bool isPictureFile(const QString& file);

// Where an image goes in a box: its aspect kept, centred across, at the top;
// never larger than its own size unless enlarge.
QRectF fitImage(const QSize& image, const QSizeF& box, bool enlarge);

// An attachment picture fitted from the object's width into the greatest
// box, its aspect kept (10 x 10 for a picture without pixels).
QSizeF fitPictureSize(const QSize& pixels, double currentWidth, double maxWidth, double maxHeight);
// A picture with the words on it, which a PDF keeps as text under it.
struct WordedImage {
    QImage image;
    std::shared_ptr<const PageWords> words;
    // The image as the PDF writer encodes it (PdfImageJpeg), when it was
    // encoded so already: a PDF takes these bytes as they are.
    std::shared_ptr<const QByteArray> jpeg;
};
// The JPEG a PDF holds for an image: the same bytes for the same image,
// wherever it is encoded; empty when it cannot be encoded.
QByteArray PdfImageJpeg(const QImage& image);
// A yellow picture with the whole text wrapped in it, to stand in for what
// cannot be printed: as high as the text needs, its words kept with it.
WordedImage noticePicture(const QString& text);

} // namespace vorlix::report
