// What the report does for each object just before it prints: attachment
// and stamp pictures loaded and fitted to the room left, the front page's
// contents of additional documents; and the completeness notice before a run.

#include "printout/fastform.h"
#include "printout/pdfdocform.h"
#include "reportengine/documentpages.h"

#include "base/prompt.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

namespace vorlix::printout
{

using namespace report;

// Returns false for a file that is no picture and leaves the view as it was. A file that cannot be
// opened still returns true, with a notice in its place. A file that opens but cannot be decoded
// throws before the view or the cache is touched, so the caller has to catch it, as
// frxNewReportBeforePrint does.
bool TFastForm::LoadAttachmentPicture(PictureView& picture, const QString& file, double maxWidth,
    double maxHeight, QHash<QString, WordedImage>* pictures)
{
    if (!isPictureFile(file))
        return false;
    const QString ext = QFileInfo(file).suffix().toLower();

    // An unknown path gives a default value with a null image, which counts as not loaded yet.
    // Without a cache the file is read at every call.
    WordedImage shown = pictures ? pictures->value(file) : WordedImage();
    if (shown.image.isNull()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            // On paper a missing attachment shows as a yellow strip with the
            // reason, in the printout's words (the system's are in its own language).
            shown = noticePicture(notPrintedText(
                file, f.exists() ? NotPrinted::Unreadable : NotPrinted::Missing, CatalogueText()));
        } else {
            // The lower-cased suffix names the format, so "SCAN.JPG" gives "jpg" and is handed
            // over as "jpeg".
            QImageReader reader(&f, ext == QLatin1String("jpg") ? QByteArray("jpeg") : ext.toLatin1());
            shown.image = reader.read();
            if (shown.image.isNull())
                throw std::runtime_error(QStringLiteral("Plik %1 nie jest poprawnym rysunkiem: %2")
                                             .arg(file, reader.errorString())
                                             .toStdString());
        }
        // Notices for missing or unreadable files are stored here like real pictures. A decoding
        // failure has already thrown, so the caller stores that notice itself.
        if (pictures)
            pictures->insert(file, shown);
    }
    ShowFitted(picture, shown, maxWidth, maxHeight);
    picture.hint = LoadStrOfText("Rysunek wczytany z pliku: ") + file;
    return true;
}

void TFastForm::ShowFitted(PictureView& picture, const WordedImage& shown, double maxWidth, double maxHeight)
{
    picture.image = shown.image;
    picture.words = shown.words;
    picture.jpeg = shown.jpeg;
    // The view's present width is an input to the fit, so this must run before the width is
    // overwritten below. A caller that wants another starting width sets it first, as the
    // landscape case does.
    const QSizeF fitted = fitPictureSize(shown.image.size(), picture.width, maxWidth, maxHeight);
    picture.stretched = true;
    picture.keepAspect = true;
    picture.width = fitted.width();
    picture.height = fitted.height();
}

// Handles three kinds of object: the front page's contents text, the bands of the two document
// datasets, and the listed pictures. The rest pass through unchanged. Field values come from the
// row the dataset stands on at that moment.
void TFastForm::frxNewReportBeforePrint(Engine& engine, ReportObject& obj)
{
    Report& r = engine.report();
    if (obj.type() == ReportObject::Type::Rich && obj.name() == QLatin1String("TOCRich_PageFront")) {
        QString t = KindsTocText;
        // The line break goes in only between two non-empty parts: "A" and "B" give two lines,
        // while an empty first part gives just "B" with no blank line above it.
        if (!EndDocumentsToc.isEmpty())
            t += (t.isEmpty() ? QString() : QStringLiteral("\n")) + EndDocumentsToc;
        static_cast<RichView&>(obj).document()->setPlainText(t);
        return;
    }
    if (obj.type() == ReportObject::Type::Band) {
        // A landscape page of a PDF attachment prints on a landscape sheet.
        const QString& set = static_cast<Band&>(obj).dataSetName;
        ReportDataset* ds = set == QLatin1String("frx_prot_view_attachments") ? &prot_view_attachments
            : set == QLatin1String("frx_prot_view_docs_first")                ? &prot_view_docs_first
                                                                              : nullptr;
        // The sheet has to be turned here, at the band, because the picture branch further down
        // asks the engine whether the sheet is landscape and sizes the picture by the answer.
        if (ds
            && m_landscapePages.contains(ds->value(QStringLiteral("link")).value_or(QVariant()).toString()))
            engine.newSheet(true);
        return;
    }
    static const QStringList pictures { QStringLiteral("Picture_PageTitle"),
        QStringLiteral("Picture_PagePictures"), QStringLiteral("PictureStamp_PageFrontComplete"),
        QStringLiteral("PictureStamp_PageLast"), QStringLiteral("Picture_PageCerts"),
        QStringLiteral("Picture_PageMetersCerts") };
    if (obj.type() != ReportObject::Type::Picture || !pictures.contains(obj.name()))
        return;
    auto& picture = static_cast<PictureView&>(obj);
    auto text = [](ReportDataset& ds, const char* field) {
        return ds.value(QLatin1String(field)).value_or(QVariant()).toString();
    };
    // Space from the view's own top down to the end of the free area, less one unit: 700 free and
    // a top of 40 leave 659.
    auto roomBelow = [&engine, &picture] { return engine.freeSpace() - 1 - picture.top; };
    auto richWidth = [&r](const char* name) {
        const RichView* rich = r.find<RichView>(QLatin1String(name));
        return rich ? rich->width : 0.0;
    };
    QString file;
    double maxWidth = 0;
    double maxHeight = 0;
    QString hint;
    if (picture.dataSet == QLatin1String("frx_prot_view_docs_first")) {
        file = text(prot_view_docs_first, "link");
        maxWidth = richWidth("Rich_PageTitle");
        maxHeight = roomBelow();
    } else if (picture.dataSet == QLatin1String("frx_prot_view_attachments")) {
        file = text(prot_view_attachments, "link");
        maxWidth = richWidth("Rich_PagePictures");
        maxHeight = roomBelow();
    } else if (picture.dataSet == QLatin1String("frx_fastview_users")) {
        file = text(fastview_users, "leg_stamp");
        const ReportPage* page = picture.band() ? picture.band()->page() : nullptr;
        // A stamp gets a third of the print width and half of that as height: a print width of 720
        // allows 240 by 120. A view without a page gets 0 for both.
        maxWidth = page ? page->printWidth() / 3 : 0;
        maxHeight = maxWidth / 2;
        hint = LoadStrOfText("Pieczątka: ") + file;
    } else {
        return;
    }
    // Both conditions are needed: a picture not listed as landscape keeps the limits chosen above
    // even when the current sheet is landscape.
    if (engine.sheetLandscape() && m_landscapePages.contains(file)) {
        // The fit starts from the view's width: on a landscape sheet, the sheet's.
        maxWidth = engine.sheetPrintWidth() - picture.left;
        picture.width = maxWidth;
    }
    try {
        const bool shown = LoadAttachmentPicture(picture, file, maxWidth, maxHeight, &m_pictures);
        picture.visible = shown;
        // LoadAttachmentPicture has just written its own hint, so the stamp's hint can replace it
        // only after that call.
        if (shown && !hint.isEmpty())
            picture.hint = hint;
    } catch (const std::exception&) {
        // Not the picture its name says: its page says so instead of standing empty.
        const QString why = notPrintedText(file, NotPrinted::Damaged, CatalogueText());
        const WordedImage notice = noticePicture(why);
        // With the notice stored under the file's path, a later object with the same file takes it
        // from the cache instead of decoding again, and the run error is not added a second time.
        m_pictures.insert(file, notice);
        ShowFitted(picture, notice, maxWidth, maxHeight);
        picture.hint = LoadStrOfText("Rysunek wczytany z pliku: ") + file;
        picture.visible = true;
        AddRunError(why);
    }
}

// Returns an empty string when nothing is missing, else the notice with one line per gap; quiet
// suppresses just the message box. The three datasets must be filled before the call, since an
// empty one counts as a gap.
QString TFastForm::CheckCompleteness(bool quiet)
{
    WaitCursor wait;
    QString missing;
    // untranslated from here: listed through the catalogue below
    const std::pair<const ReportDataset*, const char*> checks[] = {
        { &fastview_meters, "nie podano przyrządów pomiarowych" },
        { &prot_view_nextdates, "nie podano terminu następnych pomiarów" },
        { &fastview_users, "nie podano wykonawców pomiaru" },
    };
    // untranslated to here
    for (const auto& [ds, line] : checks)
        if (ds->recordCount() == 0)
            missing += QStringLiteral("\n - ") + LoadStrOfText(QString::fromUtf8(line));
    // Stands before the early return, so the preview zoom is set for a complete protocol too.
    PreviewZoom = previewZoomOfSetting(m_settings.PreviewZoomMode);
    if (missing.isEmpty())
        return {};
    const QString notice = LoadStrOfText(QStringLiteral("Uwagi do Protokołu nr ")) + ProtocolNumber()
        + QLatin1Char(':') + missing;
    if (!quiet)
        Prompt::current().information(notice);
    return notice;
}

} // namespace vorlix::printout
