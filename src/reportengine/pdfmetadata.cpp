// The document properties of a PDF as an XMP packet: the writer's own
// information holds only the title and the creator.

#include "reportengine/reportpainter.h"

namespace vorlix::report
{

// Builds the XMP packet as one string: a fixed head, then an element for each property the report
// has set, then the closing tags, returned as UTF-8. Empty properties leave no element, and the
// values are HTML-escaped, so that an ampersand in a title becomes an entity and the XML stays
// well formed.
QByteArray pdfXmpMetadata(const PreparedReport& report)
{
    auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    QString x = QStringLiteral("<?xpacket begin=\"") + QChar(0xFEFF)
        + QStringLiteral(
            "\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
            " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n");
    // Title and description are held as language alternatives with one default entry; the tag
    // fills both places of %1, the opening and the closing element.
    auto alt = [&](const char* tag, const QString& value) {
        if (!value.isEmpty())
            x += QStringLiteral(
                "<dc:%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:%1>\n")
                     .arg(QLatin1String(tag), esc(value));
    };
    alt("title", report.title);
    alt("description", report.subject);
    if (!report.author.isEmpty())
        x += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                 .arg(esc(report.author));
    if (!report.keywords.isEmpty())
        x += QStringLiteral("<pdf:Keywords>%1</pdf:Keywords>\n").arg(esc(report.keywords));
    if (!report.creator.isEmpty())
        x += QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(esc(report.creator));
    x += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
    return x.toUtf8();
}

} // namespace vorlix::report
