/*
 * Defines the fonts and named styles of the protocol templates: AddProtocolStyles() pairs a
 * TemplateFont() with a frame for each style and stores it in the report, where
 * TemplateBuilder::memo() applies it by name.
 */
#include "printout/templatebuilder.h"

namespace vorlix::printout
{

using namespace report;

QFont TemplateFont(int pixelHeight, bool bold, const QString& face)
{
    QFont f(face);
    // Pixels at 96 to the inch become points at 72: 12 gives 9 pt and 9 gives 6.75 pt, hence the
    // fractional setter.
    f.setPointSizeF(pixelHeight * 72.0 / 96.0);
    f.setBold(bold);
    return f;
}

void AddProtocolStyles(Report& r)
{
    auto add = [&](const char* name, QFont font, Frame f) {
        r.setStyle({ QString::fromLatin1(name), font, Qt::black, f, {} });
    };
    const Frame none;
    add("Standard", TemplateFont(12, false), none);
    add("Title", TemplateFont(16, true), none);
    add("Customer", TemplateFont(15, true), none);
    add("Point", TemplateFont(12, true), none);
    add("Table", TemplateFont(9, false), Frame::all());
    add("Subtitle", TemplateFont(12, true), none);
    add("TableInfo", TemplateFont(9, false), none);
    // TableHeader has no bottom line and TableUnits no top line, so the two stacked read as one
    // box.
    add("TableHeader", TemplateFont(9, false), Frame { true, true, true, false });
    add("TableUnits", TemplateFont(9, false), Frame { true, false, true, true });
    add("TableData", TemplateFont(9, false), Frame::all());
    add("Decision", TemplateFont(13, false), none);
    add("TableUnitsSymbol", TemplateFont(9, false, QStringLiteral("Symbol")), Frame { true, false, true, true });
    add("TableUnitsTopLine", TemplateFont(9, false), Frame::all());
    add("TableUnitsSymbolTopLine", TemplateFont(9, false, QStringLiteral("Symbol")), Frame::all());
    add("TableHeaderSymbol", TemplateFont(9, false, QStringLiteral("Symbol")), Frame { true, true, true, false });
}

} // namespace vorlix::printout
