/*
 * Turns section descriptors into table cells: BuildSection filters a section's columns, works out
 * their widths and creates memos in its header, units and data bands through AddMemoToBand. It
 * then runs the section's hook and fills the table's footer, for which LoadTableFootDocument keeps
 * a per-run list of the protocol's documents. BuildDocSection makes the one section that consists
 * of a rich text view. Failures are collected in SectionErrors, so one broken section does not
 * stop the next. Bands must get their height before their cells, which copy it.
 */
#include "printout/fastform.h"
#include "printout/reportscript.h"

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "richtext/rtf.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace vorlix::printout
{

using namespace report;

namespace
{

    // Throws when the template lacks the band. Both section builders catch this, so it ends that
    // one section with a message.
    Band* needBand(Report& r, const QString& name)
    {
        Band* b = r.find<Band>(name);
        if (!b)
            throw std::runtime_error(QStringLiteral("Brak pasma %1").arg(name).toStdString());
        return b;
    }

    // A key without a slot gives nullopt, and the footer then keeps the template's text.
    std::optional<TableSlot> slotOfFootKey(const QString& key)
    {
        for (int i = 0; i < TableSlotCount; ++i) {
            const TableSlotInfo& info = tableSlotInfo(TableSlot(i));
            if (QLatin1String(info.footKey) == key)
                return TableSlot(i);
        }
        return std::nullopt;
    }

} // namespace

// Gives nullptr, without changing the band, when the band is null or the name is taken. Position
// and width come in centimetres, and the height is the band's at this moment.
MemoView* TFastForm::AddMemoToBand(Report& r, Band* band, const QString& name, const QString& text,
    Align align, HAlign hAlign, VAlign vAlign, StretchMode stretch, double leftCm, double widthCm,
    const QString& style, bool allowExpressions, bool hideZeros, bool allowHtmlTags)
{
    if (!band)
        return nullptr;
    MemoView* m = r.addMemo(band, name);
    if (!m)
        return nullptr; // a name the report already holds
    m->text = text;
    m->allowExpressions = allowExpressions;
    m->allowHtmlTags = allowHtmlTags;
    m->hideZeros = hideZeros;
    m->align = align;
    m->hAlign = hAlign;
    m->vAlign = vAlign;
    m->stretchMode = stretch;
    r.applyStyle(*m, style);
    // Cleared after the style is applied, so a fill set by the style does not stay on the cell.
    m->fill = QColor();
    // A right-docked cell starts at the band's right edge and leftCm is ignored for it.
    m->left = align == Align::Right ? band->width : cm(leftCm);
    if (align == Align::Left) {
        // The engine docks equal lefts latest first; a step per earlier
        // left-docked view keeps the columns in creation order.
        int earlier = 0;
        // Counts the left-docked views already in the band, the template's own included: the third
        // one is moved by 0.02.
        for (const auto& v : band->views)
            earlier += v.get() != m && v->align == Align::Left;
        m->left += 0.01 * earlier;
    }
    m->top = 0;
    m->width = cm(widthCm);
    m->height = band->height;
    // Found by name: memoName in BuildSection produces this part for a column "Result" in the row
    // "Data".
    if (name.contains(u"_Result_Data_"))
        m->onAfterData = ResultMemoOnAfterData;
    return m;
}

void TFastForm::SetMemoValueFormat(MemoView* memo, const QString& unit, int multiplier)
{
    if (!memo)
        return;
    // The format travels on the memo itself, multiplier in tag and unit in tagStr. Setting the
    // handler replaces one assigned earlier, such as the result handler of AddMemoToBand.
    memo->tag = multiplier;
    memo->tagStr = unit;
    memo->onAfterData = FormatValueOnAfterData;
}

namespace
{

    // The width of a column's title: its own strip's, or for a spanning
    // title the strips of the columns it covers.
    double titleWidthCm(const ColumnSpec& c, const std::vector<const ColumnSpec*>& columns,
        const std::function<double(const ColumnSpec&)>& strip)
    {
        // Spans are matched by data name, or by name where no data name is set. A title over
        // columns of 1.5 and 2.0 cm gets 3.5 cm; a column filtered out of the list adds nothing.
        if (c.spans.isEmpty())
            return strip(c);
        double w = 0;
        for (const ColumnSpec* o : columns)
            if (o->hasData && c.spans.contains(o->dataName.isEmpty() ? o->name : o->dataName))
                w += strip(*o);
        return w;
    }

    // The symbol strip as wide as the setting, but never so wide that the
    // circuit column keeps less than 1 cm or the cells overlap; every title
    // row counts, spanning titles with their strips.
    double symbolWidthCm(
        const std::vector<const ColumnSpec*>& columns, int headerRows, double setting, double bandCm)
    {
        // Fixed columns are those that neither take the symbol width nor stretch with the band;
        // the others are left out of the sums.
        auto fixed = [](const ColumnSpec& c) { return !c.symbol && c.align != Align::Width; };
        auto strip = [](const ColumnSpec& c) { return c.widthCm; };
        std::vector<double> headers(std::max(1, headerRows), 0.0);
        double units = 0, data = 0;
        for (const ColumnSpec* c : columns) {
            if (!fixed(*c))
                continue;
            // The range check guards the index into headers: a title with a row number outside the
            // section's header rows is not counted.
            if (c->hasHeader && c->headerRow >= 0 && c->headerRow < int(headers.size()))
                headers[c->headerRow] += titleWidthCm(*c, columns, strip);
            if (c->hasUnits)
                units += c->widthCm;
            if (c->hasData)
                data += c->widthCm;
        }
        double widest = std::max(units, data);
        for (double h : headers)
            widest = std::max(widest, h);
        // With a 19 cm band and a widest row of 17.5 cm, 0.5 cm is left, so a setting of 1.2 gives
        // 0.5. When the room is negative the result is 0.
        const double room = bandCm - widest - 1.0;
        return std::max(0.0, std::min(setting, room));
    }

} // namespace

// Returns true when the section was built to the end. After an error it returns false, but cells
// made before the error stay in the report.
bool TFastForm::BuildSection(Report& r, const SectionDescriptor& section)
{
    if (section.columns.empty()) {
        // Rows of a kind without columns would print as an empty table.
        const int keep = values_new_view.recNo();
        bool held = false;
        for (values_new_view.first(); !held && !values_new_view.eof(); values_new_view.next())
            held = values_new_view.value(QStringLiteral("prot_struct_type")).value_or(QVariant()).toInt()
                == section.kindId;
        values_new_view.first();
        for (int i = 1; i < keep; ++i)
            values_new_view.next();
        // A kind without columns is reported only when the protocol has rows of it; otherwise it
        // is skipped silently.
        if (held)
            SectionErrors << QStringLiteral("%1: brak opisu kolumn tabeli rodzaju %2")
                                 .arg(section.prefix)
                                 .arg(section.kindId);
        return false;
    }
    try {
        SectionContext ctx { *this, r, section, SymbolFlag };
        const double height = cm(0.5);
        std::vector<const ColumnSpec*> columns;
        // The list holds pointers into section.columns, so the descriptor must live as long as
        // this call. Symbol columns fall out when SymbolFlag is off, others by their own
        // condition.
        for (const ColumnSpec& c : section.columns) {
            if (c.symbol && !SymbolFlag)
                continue;
            if (c.condition && !c.condition(ctx))
                continue;
            columns.push_back(&c);
        }
        const QStringList headers = section.headerBandNames();
        Band* first = needBand(r, headers.front());
        // The three rows share the page's print width.
        const double bandCm
            = (first->page() ? first->page()->printWidth() - first->left : first->width) / cm(1);
        const double symbolCm
            = symbolWidthCm(columns, int(headers.size()), m_settings.PrintColumnWidthSymbol, bandCm);
        // Symbol columns share the computed width instead of their own, and spanning titles are
        // measured with the same function, so a title matches the cells below it.
        auto width = [&](const ColumnSpec& c) { return c.symbol ? symbolCm : c.widthCm; };
        auto left = [](const ColumnSpec& c) { return c.align == Align::Width ? 2.5 : 0.0; };
        // Prefix "P", column "Nr" and row "Units" give "P_Nr_Units_MemoView". The names must be
        // unique in the report, because a taken one yields no cell.
        auto memoName = [&](const QString& column, const QString& row) {
            constexpr QStringView suffix = u"_MemoView";
            QString name;
            name.reserve(section.prefix.size() + column.size() + row.size() + 2 + suffix.size());
            name.append(section.prefix).append(u'_').append(column).append(u'_').append(row).append(suffix);
            return name;
        };
        // A name the report already holds makes no cell; the section goes on.
        auto add = [&](Band* band, const QString& name, const QString& text, const ColumnSpec& c, double w,
                       const QString& style, bool expressions, HAlign hAlign, VAlign vAlign,
                       StretchMode stretch) {
            MemoView* m = AddMemoToBand(r, band, name, text, c.align, hAlign, vAlign, stretch, left(c), w,
                style, expressions, c.hideZeros, c.allowHtmlTags);
            if (!m && band)
                SectionErrors << LoadStrOfText("%1: nazwa %2 jest już zajęta").arg(section.prefix, name);
            return m;
        };

        for (int row = 0; row < headers.size(); ++row) {
            Band* header = needBand(r, headers[row]);
            const double rowCm
                = row < int(section.headerHeightsCm.size()) ? section.headerHeightsCm[row] : 0.5;
            // Set before the cells are added, since each copies the band's height. A row without
            // an entry in headerHeightsCm is 0.5 cm high.
            header->height = cm(rowCm);
            header->fill = m_settings.TableHeaderColor;
            if (section.headerGrows)
                header->stretched = true;
            // The first row is always named "Header"; later rows use the band's name without the
            // prefix, so "PHeader2" with prefix "P" gives "Header2" and the same column can have a
            // title in several rows.
            const QString word
                = row == 0 ? QStringLiteral("Header") : headers[row].mid(section.prefix.size());
            for (const ColumnSpec* c : columns) {
                if (!c->hasHeader || c->headerRow != row)
                    continue;
                MemoView* m = add(header, memoName(c->name, word), c->header.resolve(), *c,
                    titleWidthCm(*c, columns, width),
                    c->headerStyle.isEmpty() ? QStringLiteral("TableHeader") : c->headerStyle,
                    c->headerExpressions, c->headerHAlign.value_or(c->hAlign),
                    c->headerVAlign.value_or(c->vAlign), c->headerStretch.value_or(c->stretch));
                if (!m)
                    continue;
                m->hint = LoadStrOfText(c->hint);
                m->rotation = c->rotation;
                if (c->headerBottomLine)
                    m->frame.bottom = true;
            }
        }

        Band* units = needBand(r, section.prefix + QStringLiteral("Units"));
        units->height = height;
        units->fill = m_settings.TableHeaderColor;
        for (const ColumnSpec* c : columns)
            if (c->hasUnits)
                add(units, memoName(c->name, QStringLiteral("Units")), c->units.resolve(), *c, width(*c),
                    c->unitsStyle.isEmpty() ? QStringLiteral("TableUnits") : c->unitsStyle,
                    c->unitsExpressions, c->hAlign, c->vAlign, c->stretch);

        Band* data = needBand(r, section.prefix + QStringLiteral("Data"));
        // The tag carries the kind and is read again for the foot document after the hook, so a
        // hook that changes it also changes which document is looked up.
        data->tag = section.kindId;
        data->height = height;
        for (const ColumnSpec* c : columns) {
            if (!c->hasData)
                continue;
            MemoView* m = add(data,
                memoName(c->dataName.isEmpty() ? c->name : c->dataName, QStringLiteral("Data")), c->data, *c,
                width(*c), c->dataStyle.isEmpty() ? QStringLiteral("TableData") : c->dataStyle,
                c->dataExpressions, c->dataHAlign.value_or(c->hAlign), c->vAlign, c->stretch);
            // The last handler assigned wins: the result handler from AddMemoToBand gives way to
            // the value format, and that to the column's own dataAfterData.
            if (m && c->valueFormat)
                SetMemoValueFormat(m, c->valueFormat->unit, c->valueFormat->multiplier);
            if (m && c->dataAfterData)
                m->onAfterData = c->dataAfterData;
        }
        // Runs when the cells exist and before the footer is handled, so a hook can find and
        // change them by name.
        if (section.hook)
            section.hook(ctx);

        if (RichView* foot = r.find<RichView>(section.footerRichName())) {
            foot->visible = m_settings.DescriptionsPrint;
            if (const auto slot = slotOfFootKey(section.footKey)) {
                // The stored text replaces the template's only when it is marked as custom and not
                // empty.
                const QByteArray& stream = m_settings.TableFoots[slotIndex(*slot)];
                if (!stream.isEmpty() && m_settings.TableFootCustom[slotIndex(*slot)])
                    foot->loadRtf(stream);
            }
            // Called even when DescriptionsPrint is off, because the document has its own view. It
            // does depend on the footer view being present in the template.
            LoadTableFootDocument(r, data->tag, section.footerRichDocName());
        }
        return true;
    } catch (const std::exception& ex) {
        SectionErrors << QStringLiteral("%1: %2").arg(section.prefix, QString::fromStdString(ex.what()));
    } catch (...) {
        SectionErrors << LoadStrOfText("%1: nieznany błąd").arg(section.prefix);
    }
    return false;
}

// Bytes are passed on unchanged. Text with all characters up to U+00FF becomes one byte each,
// while a single "ł" (U+0142) makes the whole text UTF-8.
QByteArray DocumentBytes(const QVariant& details)
{
    if (details.typeId() == QMetaType::QByteArray)
        return details.toByteArray();
    // The editor keeps the RTF bytes one character each (Latin-1); any
    // wider character means the text was stored as Unicode.
    const QString text = details.toString();
    for (const QChar ch : text)
        if (ch.unicode() > 0xFF)
            return text.toUtf8();
    return text.toLatin1();
}

void TFastForm::LoadTableFootDocument(Report& r, int kindId, const QString& richName)
{
    // An unset list means not queried yet in this run; a set but empty one means the protocol has
    // no documents. Thus the query runs once for all sections.
    if (!m_footDocuments) {
        m_footDocuments.emplace();
        m_footDocumentsError.clear();
        QSqlQuery q(m_dataProt.Connection());
        q.setForwardOnly(true);
        const bool ok = q.prepare(QStringLiteral(
                            "SELECT type_id, id FROM documents WHERE prot_id = :P ORDER BY sort, id"))
            && (q.bindValue(QStringLiteral(":P"), m_protId), q.exec());
        // The error is kept beside the list, so later sections report it again without repeating
        // the query.
        if (!ok)
            m_footDocumentsError = DatabaseErrorText(q.lastError());
        // The rows come sorted by sort and id, and the first one of a kind is kept; further
        // documents of that kind are ignored here.
        while (ok && q.next())
            if (const int kind = q.value(0).toInt(); !m_footDocuments->contains(kind))
                m_footDocuments->insert(kind, q.value(1).toInt());
    }
    if (!m_footDocumentsError.isEmpty()) {
        SectionErrors << m_footDocumentsError;
        return;
    }
    RichView* view = r.find<RichView>(richName);
    const auto document = m_footDocuments->constFind(kindId);
    if (!view || document == m_footDocuments->constEnd())
        return;
    QSqlQuery q(m_dataProt.Connection());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT details FROM documents WHERE id = :I"))) {
        SectionErrors << DatabaseErrorText(q.lastError());
        return;
    }
    q.bindValue(QStringLiteral(":I"), *document);
    if (!q.exec()) {
        SectionErrors << DatabaseErrorText(q.lastError());
        return;
    }
    if (!q.next())
        return;
    const QByteArray details = DocumentBytes(q.value(0));
    // Text that is not RTF is shown from the original value, not from the converted bytes, so its
    // characters need no decoding.
    if (Rtf::isRtf(details))
        view->loadRtf(details);
    else
        view->document()->setPlainText(q.value(0).toString());
    // Reached only after a document was loaded; the earlier returns leave the visibility set in
    // the template.
    view->visible = true;
}

void TFastForm::BuildDocSection(Report& r)
{
    try {
        Band* header = needBand(r, QStringLiteral("DOCHeader"));
        header->height = cm(0.5);
        RichView* rich = r.addRich(header, QStringLiteral("DOC_Doc_Header_RichMemoView"));
        // When no view could be added the section ends here without a message, unlike the cells in
        // BuildSection.
        if (!rich)
            return;
        rich->align = Align::Width;
        rich->stretchMode = StretchMode::ActualHeight;
        rich->allowExpressions = true;
        rich->userText = true;
        rich->top = 0;
        rich->width = header->width;
        rich->height = header->height;
        // The view is bound to a field, so its text comes from the dataset's rows while the report
        // runs, not from here.
        rich->dataSet = QStringLiteral("frx_values_new_view");
        rich->dataField = QStringLiteral("prot_struct_doc");
    } catch (const std::exception& ex) {
        SectionErrors << QStringLiteral("DOC: %1").arg(QString::fromStdString(ex.what()));
    }
}

} // namespace vorlix::printout
