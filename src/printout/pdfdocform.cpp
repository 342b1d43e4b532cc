#include "printout/pdfdocform.h"

#include "printout/fastform.h"
#include "reportengine/pdfreader.h"
#include "shell/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <memory>

namespace vorlix::printout
{

TPdfDocForm::TPdfDocForm(const QString& folder, const QString& base)
    : m_folder(folder)
    , m_base(base)
{
}

QString TPdfDocForm::pageName(int page) const
{
    return QDir(m_folder).filePath(
        m_base + QLatin1Char('_') + QString::number(page) + QStringLiteral(".jpeg"));
}

bool TPdfDocForm::save(const report::WordedImage& image, const QString& name)
{
    if (image.image.isNull())
        return false;
    // Encoded once, as the printout's PDF holds it, so the PDF takes the file's bytes.
    auto jpeg = std::make_shared<const QByteArray>(report::PdfImageJpeg(image.image));
    QFile file(name);
    if (jpeg->isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(*jpeg) != jpeg->size()
        || !file.flush())
        return false;
    file.close();
    if (Pictures) {
        report::WordedImage kept = image;
        kept.jpeg = std::move(jpeg);
        Pictures->insert(name, kept);
    }
    return true;
}

bool TPdfDocForm::RenderPagesToJpeg(const QString& path, QStringList& files)
{
    Error.clear();
    if (!QFileInfo(path).isFile()) {
        Error = LoadStrOfText("Brak pliku: ") + path;
        return false;
    }
    // Whatever cannot be read stands on paper as a notice, so a missing page is seen.
    auto notice = [&](int page, const QString& why) {
        if (Error.isEmpty())
            Error = why;
        const QString name = pageName(page);
        if (save(report::noticePicture(why), name))
            files << name;
    };
    const std::unique_ptr<report::PdfDocument> doc = report::OpenPdf(path);
    if (!doc || doc->locked()) {
        notice(1,
            report::notPrintedText(
                path, doc ? report::NotPrinted::Protected : report::NotPrinted::Damaged, CatalogueText()));
        return true;
    }
    for (int n = 1; n <= doc->pageCount(); ++n) {
        // The page's words go with its picture, so the printout's PDF holds its text too.
        auto words = std::make_shared<report::PageWords>();
        QImage image = doc->page(n - 1, Dpi, words.get());
        if (image.isNull()) {
            notice(n,
                report::textIn(CatalogueText(), QStringLiteral("Nie można odczytać strony %1 pliku PDF: %2"),
                    { QString::number(n), path })); // untranslated: textIn translates it
            continue;
        }
        // 150 dpi in the file too, so a viewer shows the page at its size.
        const int dotsPerMetre = qRound(Dpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        const QString name = pageName(n);
        if (!save({ image, std::move(words), nullptr }, name)) {
            notice(n,
                report::textIn(CatalogueText(), QStringLiteral("Nie można zapisać strony %1 pliku PDF: %2"),
                    { QString::number(n), path })); // untranslated: textIn translates it
            continue;
        }
        files << name;
        if (image.width() > image.height())
            Landscape << name;
    }
    return true;
}

} // namespace vorlix::printout
