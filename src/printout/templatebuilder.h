#pragma once
// Helpers of report templates built in code: bands and views placed in
// centimetres with the usual defaults, and the fifteen named styles both
// protocol printouts share. A template is built in the language in force.

#include "reportengine/report.h"
#include "shell/messages.h"

namespace vorlix::printout
{

// A font of the given pixel height (96 dpi), as the templates store sizes.
QFont TemplateFont(int pixelHeight, bool bold, const QString& face = QStringLiteral("Arial"));

// The styles Standard, Title, Customer, Point, Table, Subtitle, TableInfo,
// TableHeader, TableUnits, TableData, Decision and the Symbol and top-line
// variants of the table styles, with their stored fonts and frames.
void AddProtocolStyles(report::Report& r);

struct TemplateBuilder {
    report::Report& r;

    report::Band* band(report::ReportPage* p, report::BandType t, const QString& name, double heightCm)
    {
        report::Band* b = r.addBand(p, t, name);
        b->height = report::cm(heightCm);
        b->width = p->printWidth();
        return b;
    }
    report::MemoView* memo(report::Band* b, const QString& name, const QString& text, double leftCm, double widthCm,
        const QString& style = QStringLiteral("Standard"), report::Align align = report::Align::None)
    {
        report::MemoView* m = r.addMemo(b, name);
        m->left = report::cm(leftCm);
        m->width = widthCm > 0 ? report::cm(widthCm) : b->width - report::cm(leftCm);
        m->height = b->height;
        // The template's own Polish texts in the language the report is built in.
        m->text = LoadStrOfText(text);
        m->align = align;
        m->stretchMode = report::StretchMode::ActualHeight;
        m->allowHtmlTags = true;
        if (!style.isEmpty())
            r.applyStyle(*m, style);
        return m;
    }
    report::RichView* rich(report::Band* b, const QString& name, double leftCm, double widthCm)
    {
        report::RichView* v = r.addRich(b, name);
        v->left = report::cm(leftCm);
        v->width = widthCm > 0 ? report::cm(widthCm) : b->width - report::cm(leftCm);
        v->height = b->height;
        v->stretchMode = report::StretchMode::ActualHeight;
        return v;
    }
    report::PictureView* picture(report::Band* b, const QString& name, double widthCm, double heightCm)
    {
        report::PictureView* p = r.addPicture(b, name);
        p->width = report::cm(widthCm);
        p->height = report::cm(heightCm);
        p->visible = false;
        return p;
    }
};

} // namespace vorlix::printout
