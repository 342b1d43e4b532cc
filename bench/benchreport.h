#pragma once
// What the report benchmarks build their bare templates from: a table cell
// and the bands of a result table grouped by room ("rows" dataset, its
// "node" field).

#include "reportengine/report.h"

namespace vorlix::bench
{

// A cell in the "TableData" style as the result tables print it; a Width
// cell starts 2.5 cm in.
inline report::MemoView* cell(report::Report& r, report::Band* b, const QString& name, report::Align align,
    double widthCm, const QString& text)
{
    using namespace report;
    MemoView* m = r.addMemo(b, name);
    m->align = align;
    m->left = align == Align::Width ? cm(2.5) : 0;
    m->width = cm(widthCm);
    m->height = b->height;
    m->text = text;
    m->hAlign = align == Align::Width ? HAlign::Left : HAlign::Center;
    m->stretchMode = StretchMode::MaxHeight;
    m->allowHtmlTags = true;
    m->hideZeros = true;
    r.applyStyle(*m, QStringLiteral("TableData"));
    return m;
}

struct TableBands {
    report::Band* group;
    report::Band* head;
    report::Band* units;
    report::Band* data;
};

// A group per room with its title, then the table's header and units rows
// (named kind + "Header", kind + "Units") and its stretched data band.
inline TableBands AddTableBands(report::Report& r, report::ReportPage* page, const QString& kind)
{
    using namespace report;
    Band* group = r.addBand(page, BandType::GroupHeader, QStringLiteral("GroupHeaderTable"));
    group->height = cm(0.6);
    group->condition = QStringLiteral("rows.\"node\"");
    group->keepChild = true;
    cell(r, group, QStringLiteral("Title"), Align::Width, 1, QStringLiteral("Pomieszczenie [rows.\"node\"]"));
    Band* head = r.addBand(page, BandType::Child, kind + QStringLiteral("Header"));
    head->height = cm(0.5);
    Band* units = r.addBand(page, BandType::Child, kind + QStringLiteral("Units"));
    units->height = cm(0.5);
    group->child = head;
    head->child = units;
    Band* data = r.addBand(page, BandType::MasterData, kind + QStringLiteral("Data"));
    data->height = cm(0.5);
    data->dataSetName = QStringLiteral("rows");
    data->stretched = true;
    return { group, head, units, data };
}

} // namespace vorlix::bench
