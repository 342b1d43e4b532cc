#pragma once
// Turns the pages of a PDF attachment into JPEG pictures for the printout:
// 150 dpi, one file "<base>_<n>.jpeg" per page; the landscape pages are
// named apart so that they print on landscape sheets.

#include "reportengine/documentpages.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace vorlix::printout
{

class TPdfDocForm
{
public:
    // folder: where the pictures go (the printout form's temporary folder);
    // base: the file part of the names, distinct for every attachment.
    TPdfDocForm(const QString& folder, const QString& base);

    // False when the file does not exist (Error says so; the list is unchanged).
    // Otherwise true and one name per page appended in page order: a PDF that
    // cannot be read (damaged, protected), or a page that cannot be rendered
    // or written, gives a notice picture in its place and sets Error.
    bool RenderPagesToJpeg(const QString& path, QStringList& files);

    QString Error;
    // The pages written that are wider than tall.
    QStringList Landscape;
    // When set, every page written is kept here too, by its file name, so
    // the printout need not read it back.
    QHash<QString, report::WordedImage>* Pictures = nullptr;
    static constexpr double Dpi = 150;

private:
    QString pageName(int page) const;
    bool save(const report::WordedImage& image, const QString& name);

    QString m_folder;
    QString m_base;
};

} // namespace vorlix::printout
