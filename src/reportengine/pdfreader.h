#pragma once
// A PDF file's pages as pictures with their words. Poppler, with some forty
// libraries behind it, lives in a module of its own (vorlix-pdfreader,
// beside the program) that is loaded with the first PDF read: linked, it was
// loaded at every start.

#include "reportengine/reporttypes.h"

#include <QImage>
#include <QString>

#include <memory>

namespace vorlix::report
{

class PdfDocument
{
public:
    virtual ~PdfDocument() = default;
    virtual bool locked() const = 0;
    virtual int pageCount() const = 0;
    // The page (from 0) at dpi, null when it cannot be rendered; words, when
    // given, gets its words placed in fractions of the page.
    virtual QImage page(int index, double dpi, PageWords* words) = 0;
};

// Null when the file cannot be read as a PDF, or the module cannot be loaded
// (said once in the log).
std::unique_ptr<PdfDocument> OpenPdf(const QString& path);

} // namespace vorlix::report

// The module's one entry.
using VorlixOpenPdf = vorlix::report::PdfDocument*(const QString& path);
