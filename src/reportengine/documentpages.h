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
};
// A yellow picture with the whole text wrapped in it, to stand in for what
// cannot be printed: as high as the text needs, its words kept with it.
WordedImage noticePicture(const QString& text);

} // namespace vorlix::report
