/*
 * Steers the protocol report while the engine prints it. Install ties the handlers to the report's
 * events, bands and memos; the start event then resets the script state, looks up the section
 * bands and fills the table of contents. At each group header one section's bands are shown and
 * hung under the table, a page break is decided, and the outline entry and anchor are set; the
 * data bands then show or hide themselves row by row. After-data handlers turn raw values into
 * printed text through functions that can also be called without an engine. Lookups repeated on
 * many records are cached by the engine's run id.
 */
#include "printout/reportscript.h"

#include "printout/fastform.h"
#include "reportengine/valuetext.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

namespace vorlix::printout
{

using namespace report;

namespace
{

    const QString Values = QStringLiteral("frx_values_new_view");

    // The whole numbers of the file's rows, read without QVariant's conversions.
    int intOf(const QVariant& v)
    {
        // A qlonglong is read in place; other types go through toInt, which gives 0 for null or
        // for text that is no number. Callers that must tell null from 0 test isNull first.
        if (v.typeId() == QMetaType::LongLong)
            return int(*static_cast<const qlonglong*>(v.constData()));
        return v.toInt();
    }

    // Every band a section hangs under the table group.
    QStringList sectionBandNames()
    {
        QStringList names;
        for (const SectionDescriptor& d : SectionTable()) {
            // DOC has three bands and no FooterChild, so its names are written out here.
            if (d.prefix == QLatin1String("DOC")) {
                names << QStringLiteral("DOCHeader") << QStringLiteral("DOCData")
                      << QStringLiteral("DOCFooter");
                continue;
            }
            names << d.headerBandNames() << d.prefix + QStringLiteral("Data")
                  << d.prefix + QStringLiteral("Footer") << d.prefix + QStringLiteral("FooterChild");
        }
        return names;
    }

    void setVisible(Report& r, const QString& name, bool on)
    {
        if (Band* b = r.find<Band>(name))
            b->visible = on;
    }

    // An outline entry at the root level, whatever level the results left open.
    void rootOutline(Engine& e, const QString& text)
    {
        for (int i = 0; i < 16; ++i)
            e.outlineUp();
        e.addOutline(text);
        // Closes the new entry again, so that the next one stands beside it and not beneath it.
        e.outlineUp();
    }

    bool isNull(const QVariant& v)
    {
        return !v.isValid() || v.isNull();
    }

    // An id as anchor text; empty for none (drivers differ in what a null reads as).
    QString idText(const QVariant& v)
    {
        return isNull(v) ? QString() : v.toString();
    }

} // namespace

// Cuts at the first " - " only: "01 - Hala - A" becomes "Hala - A". Text without the separator
// comes back unchanged.
QString RemovePrefix(const QString& text)
{
    const int at = text.indexOf(QLatin1String(" - "));
    return at < 0 ? text : text.mid(at + 3);
}

// Results share one number with their markers: from 0 to below 1e100 it is a measurement, while -1
// to -4 and 1e101 are marks. The comparisons are exact, so a marker must be stored as is and never
// scaled first. An empty answer means only that there is no mark: -5 or NaN give it too.
QString GetErrorValue(double value)
{
    if (value >= 0 && value < 1e100)
        return {};
    if (value == -1)
        return QStringLiteral("<!>");
    if (value == -2)
        return QStringLiteral("!");
    // Words in the language of the labels, as the grid shows them.
    if (value == -3)
        return LoadStringOrDefault(20750, QStringLiteral("brak"));
    if (value == -4)
        return QString(QChar(8734));
    if (value == 1e101)
        return LoadStringOrDefault(20760, QStringLiteral("spełnia"));
    return {};
}

// The factor e turns the value into the base unit, and the size of v picks the prefix. With unit Ω
// and e = 1, 0.05 gives v = 0.05 and prints as "50 mΩ"; with e = 0.001, 50 gives the same v but
// already stands in milliohms, so it stays "50". From 0.1 to below 1000 the number is left in its
// own unit, without a unit text. forceUnit matters only in the mega range, where it writes the
// unit out even if e is 1000000.
QString FormatValueUnit(
    double value, const QString& unit, double e, bool forceUnit, bool autoValueUnit, const QLocale& locale)
{
    const QString error = GetErrorValue(value);
    if (!error.isEmpty())
        return error;
    const QString plain = numberToText(value, locale);
    if (!autoValueUnit)
        return plain;
    const double v = value * e;
    auto scaled = [&](double x, const char* prefix) {
        return numberToText(x, locale) + QLatin1Char(' ') + QString::fromUtf8(prefix) + unit;
    };
    if (v > 0 && v < 0.001)
        return e == 0.000001 ? plain : scaled(1000000 * v, "μ");
    if (v >= 0.001 && v < 0.1)
        return e == 0.001 ? plain : scaled(1000 * v, "m");
    if (v >= 1000 && v < 1000000)
        return e == 1000 ? plain : scaled(v / 1000, "k");
    if (v >= 1000000 && v < 1000000000)
        return (e == 1000000 && !forceUnit) ? plain : scaled(v / 1000000, "M");
    if (v >= 1000000000)
        return e == 1000000000 ? plain : scaled(v / 1000000000, "G");
    return plain;
}

// The value and meterMax are in megaohms. Unit 2 asks for gigaohms, 0 switches to them from 1000
// on, and other units keep megaohms. With meterMax 3000 and unit 0, 5000 prints as ">3 GΩ"; with
// unit 1 it is ">3000". An empty result means there is nothing special to print, and the caller
// has to format the value itself.
QString InsulationValueText(double value, double meterMax, int unit, const QLocale& locale)
{
    const QString marker = GetErrorValue(value);
    if (!marker.isEmpty())
        return marker;
    const QString giga = QString::fromUtf8(" GΩ");
    if (meterMax > 0 && value > meterMax) {
        if (unit == 2 || (unit == 0 && value >= 1000))
            return QStringLiteral(">") + numberToText(meterMax / 1000, locale) + giga;
        return QStringLiteral(">") + numberToText(meterMax, locale);
    }
    if (unit == 2 || (unit == 0 && value >= 1000)) {
        // Above 100 the gigaohms are rounded to one decimal: 1234 gives round(12.34) / 10 = 1.2.
        // Smaller values are divided only, since one decimal would turn 50 into 0.1 instead of
        // 0.05.
        const double g = value > 100 ? std::round(value / 100) / 10 : value / 1000;
        return numberToText(g, locale) + giga;
    }
    return {};
}

bool IsPageBreakSymbol(const QString& symbol)
{
    return symbol.trimmed() == QLatin1String("<ns>");
}

ResultStyle ResultStyle::Of(Engine& e)
{
    ResultStyle style;
    style.bold = isTrue(e.evaluate(QStringLiteral("StyleTableDataStyleBold")));
    style.no = valueToText(e.evaluate(QStringLiteral("ResultNo")), e.report().locale);
    const QVariant color = e.evaluate(QStringLiteral("StyleTableDataColor"));
    // Without a valid colour the style's colour stays unset, and ApplyResultStyle then leaves the
    // memo its own.
    if (color.canConvert<QColor>() && color.value<QColor>().isValid())
        style.color = color.value<QColor>();
    return style;
}

void ApplyResultStyle(MemoView& memo, const ResultStyle& style)
{
    memo.font.setBold(style.bold);
    // The negative verdict is red even when the style names a colour. An empty style.no is ruled
    // out first, or blank cells would match it.
    if (!style.no.isEmpty() && memo.text == style.no)
        memo.textColor = Qt::red;
    else if (style.color)
        memo.textColor = *style.color;
}

void ResultMemoOnAfterData(Engine& e, MemoView& memo)
{
    // Set before the first row: read once a run, not on every verdict cell.
    thread_local quint64 run = 0;
    thread_local ResultStyle style;
    if (run != e.runId()) {
        // The style is read before the run is noted, so an evaluation that throws leaves the old
        // id and the next cell tries again.
        style = ResultStyle::Of(e);
        run = e.runId();
    }
    ApplyResultStyle(memo, style);
}

// Replaces the memo's text with the value in its unit: tagStr holds the unit and tag the factor to
// the base unit. Null, non-numeric and zero values return early and keep the text the memo has, as
// does a value for which no text results.
void FormatValueOnAfterData(Engine& e, MemoView& memo)
{
    if (isNull(memo.value))
        return;
    bool ok = false;
    double value = valueToNumber(memo.value, &ok);
    if (!ok || value == 0)
        return;
    const QString unit = memo.tagStr;
    const double mult = memo.tag;
    QString prefix;
    // A marker value prints as its mark; only a measurement is capped.
    if (GetErrorValue(value).isEmpty() && unit == QString::fromUtf8("Ω") && memo.tag == 1000000) {
        const int kind = valueToNumber(e.evaluate(QStringLiteral("<frx_values_new_view.\"type_id\">")));
        const double limit = valueToNumber(e.evaluate(
            kind == 7 ? QStringLiteral("KABLEMeterMaxValue") : QStringLiteral("IZOMeterMaxValue")));
        // The limit is in the memo's own unit, megaohms here. With a limit of 1000, a value of
        // 1500 becomes 1000 with the prefix ">", and goes on to print as ">1 GΩ" when
        // AutoValueUnit is on or ">1000" when it is off.
        if (limit > 0 && value > limit) {
            value = limit;
            prefix = QStringLiteral(">");
        }
    }
    QString text;
    // Gigaohm memos skip FormatValueUnit and are divided by the factor: 2500 with a tag of 1000
    // prints as "2.5". A tag of 0 means no scaling and must not reach the division.
    if (unit == QString::fromUtf8("GΩ")) {
        text = GetErrorValue(value);
        if (text.isEmpty())
            text = numberToText(mult == 0 ? value : value / mult, e.report().locale);
    } else {
        text = FormatValueUnit(
            value, unit, mult, false, isTrue(e.evaluate(QStringLiteral("AutoValueUnit"))), e.report().locale);
    }
    if (!text.isEmpty())
        memo.text = prefix + text;
}

// The order of the replacements matters. "mohm" in whatever case is read as mega, so it has to be
// handled before the plain "ohm", which would leave "mΩ". The last step catches units already
// written with the sign, such as "miliΩ".
QString PatUnitText(const QString& unit)
{
    QString u = unit;
    const QString ohm = QString::fromUtf8("Ω");
    u.replace(QLatin1String("miliohm"), QStringLiteral("m") + ohm, Qt::CaseInsensitive);
    u.replace(QLatin1String("mohm"), QStringLiteral("M") + ohm, Qt::CaseInsensitive);
    u.replace(QLatin1String("kohm"), QStringLiteral("k") + ohm, Qt::CaseInsensitive);
    u.replace(QLatin1String("ohm"), ohm, Qt::CaseInsensitive);
    u.replace(QStringLiteral("mili") + ohm, QStringLiteral("m") + ohm);
    return u;
}

// Marks come first, and zero gives an empty text. A limit carries its relation in front, while a
// tolerance follows the value: 0.3 "ohm" with "<=" gives "≤ 0.3 Ω", and 100 "ohm" with "10%" gives
// "100 Ω +/-10%". When required is false the relation is ignored.
QString PatValueText(
    double value, const QString& unit, const QString& relation, bool required, const QLocale& locale)
{
    if (value == 1e101 || value < 0)
        return GetErrorValue(value);
    if (!(value > 0))
        return {};
    QString text = numberToText(value, locale) + QLatin1Char(' ') + PatUnitText(unit);
    if (!required || relation.trimmed().isEmpty())
        return text;
    // The printed relation says what the verdict compared with.
    QString rel = relation;
    rel.replace(QLatin1String("<="), QString::fromUtf8("≤"));
    rel.replace(QLatin1String(">="), QString::fromUtf8("≥"));
    if (rel.contains(QLatin1Char('%'))) {
        if (!rel.contains(QLatin1Char('+')) && !rel.contains(QLatin1Char('-')))
            rel = QStringLiteral("+/-") + rel;
        return text + QLatin1Char(' ') + rel;
    }
    return rel + QLatin1Char(' ') + text;
}

void PATDataValue1MemoOnAfterData(Engine& e, MemoView& memo)
{
    if (isNull(memo.value))
        return;
    bool ok = false;
    const double value = valueToNumber(memo.value, &ok);
    if (!ok)
        return;
    ReportDataset* ds = e.dataset(Values);
    auto field = [&](const char* name) {
        return ds ? valueToText(ds->value(QLatin1String(name)).value_or(QVariant()), e.report().locale)
                  : QString();
    };
    // The same handler can serve the measured and the required column; the memo's name decides
    // whether the relation in string2 is printed.
    const QString text = PatValueText(value, field("string1"), field("string2"),
        memo.name() == QLatin1String("PAT_Value2_Data_MemoView"), e.report().locale);
    if (!text.isEmpty())
        memo.text = text;
}

namespace
{

    // Illuminance rows carry a lighting class in ref1: 1-4 general, 5
    // standby, 6-8 emergency lighting.
    QStringList oswLabels(int ref1, const RowField& row, const QLocale& locale)
    {
        // The lists from oswLabels, oswMeasured and oswRequired stand side by side in one row, so
        // a line added or made conditional in one needs its counterpart at the same place in the
        // others. The value11 line comes last because it has a label and a verdict but no required
        // value.
        auto n = [&](const char* f) { return valueToNumber(row(f)); };
        const bool maintenance = n("value16") > 0 && n("value16") < 1;
        QStringList l { LoadStrOfText("Średnie natężenie oświetlenia") };
        if (ref1 <= 4) {
            l << LoadStrOfText("Równomierność oświetlenia");
            if (maintenance)
                l << LoadStrOfText("Współczynnik utrzymania ") + valueToText(row("value15"), locale);
            if (n("value3") > 0)
                l << LoadStrOfText("Ujednolicona ocena olśnienia");
            if (n("value5") > 0)
                l << LoadStrOfText("Wskaźnik oddawania barw");
            if (n("value11") > 0)
                l << LoadStrOfText("Luminancja oprawy");
        } else if (ref1 == 5) {
            if (n("value9") > 0)
                l << LoadStrOfText("Czas działania");
        } else {
            l << LoadStrOfText("Stosunek Emax/Emin");
            if (n("value3") > 0)
                l << LoadStrOfText("Ujednolicona ocena olśnienia");
            if (n("value5") > 0)
                l << LoadStrOfText("Wskaźnik oddawania barw");
            if (n("value9") > 0)
                l << LoadStrOfText("Czas działania");
        }
        return l;
    }

    QString meets(double v)
    {
        // Codes other than 1 and 2 give an empty text, which the add helper in oswMeasured drops
        // instead of printing a blank line.
        return v == 1 ? LoadStrOfText("Spełnia") : v == 2 ? LoadStrOfText("Nie spełnia") : QString();
    }

    QStringList oswMeasured(int ref1, const RowField& row, const QLocale& locale)
    {
        auto n = [&](const char* f) { return valueToNumber(row(f)); };
        auto t = [&](const char* f) { return valueToText(row(f), locale); };
        QStringList l { t("value1") };
        auto add = [&l](const QString& line) {
            if (!line.isEmpty())
                l << line;
        };
        const double v9 = n("value9");
        if (ref1 <= 4) {
            l << t("value7");
            // This line appears under the same condition as its label: value16 strictly between 0
            // and 1. The verdict is positive while value15 is above 0 and not above value16, so
            // 0.7 against 0.8 passes and 0.9 does not.
            if (n("value16") > 0 && n("value16") < 1)
                l << LoadStrOfText(
                    n("value15") > 0 && n("value15") <= n("value16") ? "Dotrzymany" : "Nie dotrzymany");
            for (const char* f : { "value3", "value5", "value11" })
                add(meets(n(f)));
        } else if (ref1 == 5) {
            // untranslated from here: printed through the catalogue below
            static const char* const standby[]
                = { "Spełnia", "Nie Spełnia", "spełnia", "Nie spełnia", "spełnia", "Nie spełnia" };
            // untranslated to here
            if (v9 >= 1 && v9 <= 6 && v9 == int(v9))
                l << LoadStrOfText(standby[int(v9) - 1]);
        } else {
            l << t("value13");
            add(meets(n("value3")));
            add(meets(n("value5")));
            if (v9 == 1 || v9 == 3)
                l << LoadStrOfText("Spełnia");
            else if (v9 == 2 || v9 == 4)
                l << LoadStrOfText("Nie spełnia");
        }
        return l;
    }

    QString hours(double v9)
    {
        // value9 codes the time and the verdict together: the pairs 1-2, 3-4 and 5-6 choose the
        // time, and within a pair the odd code passes. A 3 thus prints ">2godz." here and a
        // positive verdict in oswMeasured.
        if (v9 == 1 || v9 == 2)
            return LoadStrOfText(">1godz.");
        if (v9 == 3 || v9 == 4)
            return LoadStrOfText(">2godz.");
        if (v9 == 5 || v9 == 6)
            return LoadStrOfText(">3godz.");
        return {};
    }

    QStringList oswRequired(int ref1, const RowField& row, const QLocale& locale)
    {
        auto n = [&](const char* f) { return valueToNumber(row(f)); };
        auto t = [&](const char* f) { return valueToText(row(f), locale); };
        QStringList l { t("value2") };
        const double v9 = n("value9");
        if (ref1 == 5) {
            const QString h = hours(v9);
            l << (h.isEmpty() ? LoadStrOfText("Nie badano") : h);
            return l;
        }
        l << t(ref1 <= 4 ? "value8" : "value14");
        if (ref1 <= 4 && n("value16") > 0 && n("value16") < 1)
            l << t("value16");
        if (n("value3") > 0)
            l << t("value4");
        if (n("value5") > 0)
            l << t("value6");
        if (ref1 > 5 && v9 >= 1 && v9 <= 4)
            l << hours(v9);
        return l;
    }

    QString bold(const QStringList& lines)
    {
        return QStringLiteral("<B>") + lines.join(QLatin1Char('\n')) + QStringLiteral("</B>");
    }

    void setGroupCellText(Engine& e, MemoView& memo, GroupCell cell)
    {
        ReportDataset* ds = e.dataset(Values);
        if (!ds)
            return;
        // A field the dataset lacks reads as a null value, which GroupCellText then treats as 0 or
        // as empty text.
        const RowField row = [ds](const char* f) { return ds->value(QLatin1String(f)).value_or(QVariant()); };
        if (const auto text = GroupCellText(cell, row, e.report().locale))
            memo.text = *text;
    }

} // namespace

// Gives a group header cell's text from type_id, ref1 and the row's values. The two kinds of empty
// differ: nullopt leaves the memo's own text alone, while an empty string blanks it. Kinds and
// cells without a rule of their own end in nullopt.
std::optional<QString> GroupCellText(GroupCell cell, const RowField& row, const QLocale& locale)
{
    const int kind = int(valueToNumber(row("type_id")));
    const int ref1 = int(valueToNumber(row("ref1")));
    const bool group = !isNull(row("isgroup")) && valueToNumber(row("isgroup")) == 1;
    auto t = [&](const char* f) { return valueToText(row(f), locale); };
    if (kind == 8) {
        const bool lit = ref1 >= 1 && ref1 <= 8;
        switch (cell) {
        case GroupCell::String1:
            if (group && lit)
                return bold(oswLabels(ref1, row, locale));
            return std::nullopt;
        case GroupCell::Value1:
            // ref1 0 means that no lighting class is set, so the cell is blanked; a ref1 outside 0
            // to 8 leaves it as it is.
            if (ref1 == 0)
                return QString();
            return lit ? std::optional(bold(oswMeasured(ref1, row, locale))) : std::nullopt;
        case GroupCell::Value2:
            if (!group)
                return std::nullopt;
            if (ref1 == 0)
                return QString();
            return lit ? std::optional(bold(oswRequired(ref1, row, locale))) : std::nullopt;
        default:
            return std::nullopt;
        }
    }
    if (kind == 25) {
        if (cell == GroupCell::Value1)
            return ref1 > 0 ? QStringLiteral("<B>") + LoadStrOfText("L<sub>śr</sub>") + QStringLiteral(" = ")
                    + t("value1") + QStringLiteral("</B>\n<B>U<sub></sub> = ") + t("value7")
                    + QStringLiteral("</B>")
                            : QString();
        if (cell != GroupCell::Circuit || !group)
            return std::nullopt;
        QString text = QStringLiteral("<B>") + t("circuit") + QStringLiteral("</B>");
        // Without a class only the circuit name is printed. With one, the required values follow
        // in italics on a second line, headed by string1 from class 2 on; vinteger1 chooses
        // between the two wordings of the uniformity.
        if (ref1 <= 0)
            return text;
        text += QStringLiteral("<I>\n");
        if (ref1 > 1)
            text += t("string1") + QStringLiteral(". ");
        text += LoadStrOfText("Wymagana luminancja L<sub>w</sub> = ") + t("value2")
            + QStringLiteral(" cd/m<sup>2</sup>")
            + LoadStrOfText(valueToNumber(row("vinteger1")) == 1
                    ? ", wymagana równomierność wzdłużna U<sub>w</sub> = "
                    : ", wymagana równomierność U<sub>w</sub> = ")
            + t("value8") + QStringLiteral("</I>");
        return text;
    }
    if (kind == 27 && (ref1 == 1 || ref1 == 2)) {
        // Each label heads the winding resistance column beneath it.
        static const char* const labels[2][3]
            = { { "1V-1W", "1U-1V", "1U-1W" }, { "2U-2N", "2V-2N", "2W-2N" } };
        const int at = cell == GroupCell::Value1 ? 0
            : cell == GroupCell::Value2          ? 1
            : cell == GroupCell::Value3          ? 2
                                                 : -1;
        // ref1 picks the row and the cell the column: ref1 2 with Value3 gives "2W-2N". The
        // Circuit and String1 cells have no column and fall through to nullopt.
        if (at >= 0)
            return QLatin1String(labels[ref1 - 1][at]);
    }
    return std::nullopt;
}

void GroupHeaderIsGroupCircuitMemoOnAfterData(Engine& e, MemoView& memo)
{
    setGroupCellText(e, memo, GroupCell::Circuit);
}

void GroupString1tMemoOnAfterData(Engine& e, MemoView& memo)
{
    setGroupCellText(e, memo, GroupCell::String1);
}

void GroupValue1tMemoOnAfterData(Engine& e, MemoView& memo)
{
    setGroupCellText(e, memo, GroupCell::Value1);
}

void GroupValue2tMemoOnAfterData(Engine& e, MemoView& memo)
{
    // GroupValue2tMemo and GroupValue3tMemo share this handler, and the memo's name tells them
    // apart.
    setGroupCellText(
        e, memo, memo.name() == QLatin1String("GroupValue3tMemo") ? GroupCell::Value3 : GroupCell::Value2);
}

QVariant ReportScript::row(Engine& e, Row field) const
{
    // The hooks read these on every record: where they stand is found once a run.
    static const QString names[] = { QStringLiteral("type_id"), QStringLiteral("prot_struct_type"),
        QStringLiteral("prot_struct_description"), QStringLiteral("prot_struct_id"), QStringLiteral("id"),
        QStringLiteral("prot_struct_pagebreaks"), QStringLiteral("prot_struct_printtitle"),
        QStringLiteral("prot_struct_node_id"), QStringLiteral("isgroup"), QStringLiteral("ref1"),
        QStringLiteral("symbol") };
    // The names must stand in the order of the Row enumeration, as its value is the index. This
    // check catches a wrong count but not a wrong order.
    static_assert(std::size(names) == size_t(Row::Count));
    RowFields& f = m_rowFields;
    // The positions are found again when the run, the dataset or its set of fields changes. The
    // run is noted only once the dataset is there, so a missing one is looked for again on the
    // next read.
    if (f.run != e.runId() || !f.values || f.version != f.values->fieldsVersion()) {
        f.values = e.dataset(Values);
        if (!f.values)
            return {};
        f.run = e.runId();
        f.version = f.values->fieldsVersion();
        for (size_t i = 0; i < f.at.size(); ++i)
            f.at[i] = f.values->fieldAt(names[i]);
    }
    // A field without a position is still asked for by name, so one found only that way is not
    // lost.
    const int at = f.at[size_t(field)];
    return at >= 0 ? f.values->valueAt(at) : f.values->value(names[size_t(field)]).value_or(QVariant());
}

// The handlers keep a pointer to this script, so it must live as long as the report can still run.
// Optional objects are skipped when the report lacks them.
void ReportScript::Install(Report& r)
{
    r.events.beginDoc = [this](Engine& e) { m_form.frxNewReportBeginDoc(e); };
    r.events.startReport = [this](Engine& e) { frxReportOnStartReport(e); };
    r.events.getValue = [this](const QString& name) -> std::optional<QVariant> {
        // An exception from the form does not travel on through the engine: its text joins
        // SectionErrors, and the value comes back null.
        try {
            return m_form.frxNewReportGetValue(name);
        } catch (const std::exception& ex) {
            m_form.SectionErrors << QString::fromStdString(ex.what());
            return QVariant();
        }
    };
    r.events.beforePrint = [this](Engine& e, ReportObject& obj) {
        // Bands after the header's data band read the header's record again.
        if (obj.type() == ReportObject::Type::Band)
            if (ReportDataset* ds = headerDataset(e); ds && ds->eof())
                ds->first();
        m_form.frxNewReportBeforePrint(e, obj);
    };
    auto hook = [&r](const char* name, ReportObject::Handler h) {
        if (ReportObject* o = r.findObject(QLatin1String(name)))
            o->onBeforePrint = std::move(h);
    };
    hook("GroupHeaderTable", [this](Engine& e, ReportObject&) { GroupHeaderTableOnBeforePrint(e); });
    hook("GroupHeaderIsGroup",
        [this](Engine& e, ReportObject& o) { GroupHeaderIsGroupOnBeforePrint(e, static_cast<Band&>(o)); });
    auto data = [this](Engine& e, ReportObject& o) { DataOnBeforePrint(e, static_cast<Band&>(o)); };
    // The finds here are used without a null test, so a section added to the table needs its Data
    // band in the report and, DOC and INSP aside, a FooterChild. Both bands take the row test in
    // DataOnBeforePrint.
    for (const SectionDescriptor& d : SectionTable()) {
        if (d.prefix == QLatin1String("DOC")) {
            r.find<Band>(QStringLiteral("DOCData"))->onBeforePrint = data;
            continue;
        }
        r.find<Band>(d.prefix + QStringLiteral("Data"))->onBeforePrint = data;
        if (d.prefix != QLatin1String("INSP"))
            r.find<Band>(d.prefix + QStringLiteral("FooterChild"))->onBeforePrint = data;
    }
    if (MemoView* m = r.find<MemoView>(QStringLiteral("GroupResultMemo")))
        m->onAfterData = ResultMemoOnAfterData;
    for (const auto& [name, handler] :
        { std::pair { "GroupHeaderIsGroupCircuitMemo", &GroupHeaderIsGroupCircuitMemoOnAfterData },
            std::pair { "GroupString1tMemo", &GroupString1tMemoOnAfterData },
            std::pair { "GroupValue1tMemo", &GroupValue1tMemoOnAfterData },
            std::pair { "GroupValue2tMemo", &GroupValue2tMemoOnAfterData },
            std::pair { "GroupValue3tMemo", &GroupValue2tMemoOnAfterData } })
        if (MemoView* m = r.find<MemoView>(QLatin1String(name)))
            m->onAfterData = handler;
    hook("Header_PageTitle",
        [](Engine& e, ReportObject&) { rootOutline(e, LoadStrOfText("Strona tytułowa")); });
    hook("LastProtHeader_PageLast",
        [](Engine& e, ReportObject&) { rootOutline(e, LoadStrOfText("Wnioski oraz orzeczenie")); });
    // The anchor is the literal text that frxReportOnStartReport puts into the contents line. Only
    // the title there is translated; a change to one of the two strings must be made in the other.
    // Anchors are set before the final pass.
    hook("LastProtHeader_PageFrontComplete", [](Engine& e, ReportObject&) {
        if (!e.finalPass())
            e.addAnchor(QStringLiteral("Uwagi, wnioski oraz orzeczenie"));
    });
    hook("TocChild_PageFrontComplete", [](Engine& e, ReportObject&) {
        if (!e.finalPass())
            e.addAnchor(QStringLiteral("TOC"));
    });
    // On the rich view, not the band: the band's new page comes after its own
    // before-print, the views' after it, so the anchor lands on the right page.
    hook("Rich_PagePictures", [](Engine& e, ReportObject&) {
        ReportDataset* ds = e.dataset(QStringLiteral("frx_prot_view_attachments"));
        if (!ds)
            return;
        auto v = [ds](const char* f) { return ds->value(QLatin1String(f)).value_or(QVariant()); };
        if (v("noprint_title").toInt() != 1)
            rootOutline(e, v("title").toString());
        // Id and sort run together, exactly as the contents line for the attachment builds its
        // anchor.
        if (!e.finalPass())
            e.addAnchor(v("id").toString() + v("sort").toString());
    });
    // The header's one record stands under every page, also in the second pass.
    for (const auto& page : r.pages())
        page->onPageBeforePrint = [](Engine& e, ReportPage&) {
            for (const char* name : { "frx_prot_new_view", "Protokół" }) // untranslated: dataset names
                if (ReportDataset* ds = e.dataset(QString::fromUtf8(name)))
                    ds->first();
        };
    // Must come after the loop above, because it replaces the handler that the loop gave this
    // page; for that reason it rewinds the header record itself.
    if (ReportPage* p = r.find<ReportPage>(QStringLiteral("PageFrontComplete")))
        p->onPageBeforePrint = [](Engine& e, ReportPage&) {
            if (ReportDataset* ds = e.dataset(QStringLiteral("frx_prot_new_view")))
                ds->first();
            if (valueToNumber(e.evaluate(QStringLiteral("PrintTOC"))) == 1)
                return;
            Report& w = e.report();
            setVisible(w, QStringLiteral("TocChild_PageFrontComplete"), false);
            // With the contents band hidden, the conditions band is hung straight under the master
            // data, so that it does not depend on the hidden one.
            if (Band* m = w.find<Band>(QStringLiteral("MasterData_PageFrontComplete")))
                m->child = w.find<Band>(QStringLiteral("ConditionsChild_PageFrontComplete"));
        };
}

// Looks the bands up once per report, as the group header needs them for each group. Missing bands
// are left out of m_sectionBands but stay as null in m_sections, whose entries must keep the order
// of SectionTable() because they are found by the same index.
void ReportScript::findSectionBands(Report& r)
{
    static const QStringList all = sectionBandNames();
    m_sectionBands.clear();
    for (const QString& name : all)
        if (Band* b = r.find<Band>(name))
            m_sectionBands.push_back(b);
    m_sections.clear();
    for (const SectionDescriptor& d : SectionTable()) {
        SectionBands s;
        for (const QString& h : d.headerBandNames())
            s.headers.push_back(r.find<Band>(h));
        s.data = r.find<Band>(d.prefix + QStringLiteral("Data"));
        s.footer = r.find<Band>(d.prefix + QStringLiteral("Footer"));
        s.footerChild = r.find<Band>(d.prefix + QStringLiteral("FooterChild"));
        m_sections.push_back(std::move(s));
    }
    m_groupChild = r.find<Band>(QStringLiteral("GroupHeaderChild"));
    m_groupFooter = r.find<Band>(QStringLiteral("GroupFooterTable"));
    m_tableData = r.find<Band>(QStringLiteral("TableData"));
    m_symbolMemo = r.find<MemoView>(QStringLiteral("GroupSymboltMemo"));
    m_sectionsOf = &r;
}

// Runs at the start of each run: the page break state begins afresh, so nothing carries over from
// an earlier one. The contents are written as title, tab and an expression asking for the page of
// an anchor, and the engine is left to resolve it.
void ReportScript::frxReportOnStartReport(Engine& e)
{
    state = ScriptState {};
    Report& r = e.report();
    findSectionBands(r);
    if (Band* g = r.find<Band>(QStringLiteral("GroupHeaderTable")))
        g->reprintOnNewPage = isTrue(e.evaluate(QStringLiteral("HeadersPrintOnNewPage")));
    if (valueToNumber(e.evaluate(QStringLiteral("PrintTOC"))) != 1)
        return;
    RichView* toc = r.find<RichView>(QStringLiteral("TOCRich_PageFrontComplete"));
    if (!toc)
        return;
    QStringList lines;
    auto add = [&lines](const QString& title, const QString& anchor) {
        lines << title + QStringLiteral("\t[Engine.GetAnchorPage(\"") + anchor + QStringLiteral("\")]");
    };
    add(LoadStrOfText("Uwagi, wnioski oraz orzeczenie"), QStringLiteral("Uwagi, wnioski oraz orzeczenie"));
    const bool structOnly = isTrue(e.evaluate(QStringLiteral("PrintTOCStructOnly")));
    if (ReportDataset* ds = e.dataset(Values)) {
        // The walk moves the dataset, so its place is restored afterwards. Record numbers count
        // from 1: for a kept 3, first() and two next() calls lead back.
        const int keep = ds->recNo();
        int lastKind = -1, lastNode = -1;
        bool haveLast = false;
        for (ds->first(); !ds->eof(); ds->next()) {
            auto v = [ds](const char* f) { return ds->value(QLatin1String(f)).value_or(QVariant()); };
            // The flag works against its name: 1 keeps the entry out of the contents.
            if (v("prot_struct_printintoc").toInt() == 1)
                continue;
            const int type = v("prot_struct_type").toInt();
            const QString anchor = idText(v("prot_struct_id")) + QLatin1Char('_') + idText(v("id"));
            const QString description = v("prot_struct_description").toString();
            if (type < 1000) {
                if (structOnly)
                    continue;
                const int node = v("prot_struct_id").toInt();
                // Neighbouring records of one kind share a single line, except that kind 38 gets
                // one for each node. A structure entry clears haveLast, so the types 1000, 7, 7,
                // 1001, 7 give four lines: both structure entries and a 7 beneath each.
                if (haveLast && lastKind == type && !(type == 38 && node != lastNode))
                    continue;
                add(QStringLiteral("   ") + RemovePrefix(description), anchor);
                haveLast = true;
                lastKind = type;
                lastNode = node;
            } else {
                add(description, anchor);
                haveLast = false;
            }
        }
        ds->first();
        for (int i = 1; i < keep; ++i)
            ds->next();
    }
    if (ReportDataset* att = e.dataset(QStringLiteral("frx_prot_view_attachments"))) {
        for (att->first(); !att->eof(); att->next()) {
            auto v = [att](const char* f) { return att->value(QLatin1String(f)).value_or(QVariant()); };
            if (v("noprint_toc").toInt() != 1)
                add(v("title").toString(), v("id").toString() + v("sort").toString());
        }
        att->first();
    }
    QTextDocument* doc = toc->document();
    doc->clear();
    QTextCursor c(doc);
    QTextBlockFormat format;
    QTextOption::Tab tab(toc->width - 4, QTextOption::RightTab);
    format.setTabPositions({ tab });
    // Set before the text goes in, since each line break starts a new paragraph with the format of
    // the current one. The right tab, 4 units inside the edge, lines up the page numbers.
    c.setBlockFormat(format);
    c.insertText(lines.join(QLatin1Char('\n')));
    toc->height = 1;
}

// Picks the section that the coming group prints with. The kind comes from type_id or, when that
// is null, from the node's type; a node of type 1000 without records keeps -1.
void ReportScript::GroupHeaderTableOnBeforePrint(Engine& e)
{
    Report& r = e.report();
    int kind = -1;
    const QVariant typeId = row(e, Row::TypeId);
    const QVariant structType = row(e, Row::StructType);
    if (!isNull(typeId))
        kind = intOf(typeId);
    else if (!isNull(structType) && intOf(structType) != 1000)
        kind = intOf(structType);

    if (m_sectionsOf != &r)
        findSectionBands(r);
    // Sections are hidden as a whole first, so that the bands shown for the previous group do not
    // print again.
    for (Band* b : m_sectionBands)
        b->visible = false;
    Band* groupChild = m_groupChild;
    Band* groupFooter = m_groupFooter;
    Band* data = m_tableData;
    auto hang = [&](Band* header, Band* rowBand, Band* footer) {
        if (groupChild)
            groupChild->child = header;
        if (data)
            data->child = rowBand;
        if (groupFooter)
            groupFooter->child = footer;
    };
    const QString prefix
        = SectionPrefixOfKind(kind, intOf(HeaderValueOf(e, QStringLiteral("kablefelv"))) == 1);
    const std::vector<SectionDescriptor>& table = SectionTable();
    // The position is also the index into m_sections. It is used only for kind 38 and for a
    // non-empty prefix, so such a prefix must be in the table.
    const auto section = std::find_if(
        table.begin(), table.end(), [&prefix](const SectionDescriptor& d) { return d.prefix == prefix; });
    auto show = [](Band* b, bool on) {
        if (b)
            b->visible = on;
    };
    if (kind == 38) {
        const SectionBands& doc = m_sections[size_t(section - table.begin())];
        hang(doc.headers.front(), doc.data, doc.footer);
        show(doc.headers.front(), true);
        show(doc.data, true);
        show(doc.footer, true);
    } else if (!prefix.isEmpty()) {
        const SectionBands& s = m_sections[size_t(section - table.begin())];
        hang(s.headers.front(), s.data, s.footer);
        for (Band* h : s.headers)
            show(h, true);
        show(s.data, true);
        // SPR prints no Footer. Its FooterChild is therefore hung directly under the group footer
        // below, in the place where the Footer would be.
        show(s.footer, prefix != QLatin1String("SPR"));
        show(s.footerChild, true);
        if (prefix == QLatin1String("SPR") && groupFooter)
            groupFooter->child = s.footerChild;
    } else {
        // A group without a section unhooks the bands of the one before it; they would otherwise
        // stay attached to the table.
        if (groupChild)
            groupChild->child = nullptr;
        if (data)
            data->child = nullptr;
        if (groupFooter)
            groupFooter->child = nullptr;
    }

    // Comes before the outline and the anchor, so that both point to the new page when a break is
    // made.
    MakePageBreak(e);

    const QString text = RemovePrefix(row(e, Row::StructDescription).toString());
    const QString key = row(e, Row::StructId).toString() + text;
    // A note, not a field of the script: a kept record's trial that is taken
    // back takes its outline entry back, and the note with it.
    static const QString LastOutlineNote = QStringLiteral("LastOutline");
    // Groups that follow each other under one node and title add a single outline entry. The key
    // joins the node's id with the title, so equal titles under different nodes still get their
    // own.
    if (key.compare(e.note(LastOutlineNote).toString(), Qt::CaseInsensitive) != 0) {
        e.addOutline(text);
        // An entry of type 1000 is left open, so the entries after it go beneath it; the others
        // are closed at once.
        if (intOf(structType) != 1000)
            e.outlineUp();
        e.setNote(LastOutlineNote, key);
    }
    // Must match the anchor built for the contents: node 12 with record 345 gives "12_345", and a
    // node without a record gives "12_".
    if (!e.finalPass())
        e.addAnchor(idText(row(e, Row::StructId)) + QLatin1Char('_') + idText(row(e, Row::Id)));
}

// Decides on a new page before a heading or a group of results, and sets the printed title. With
// the protocol's pagebreaks at 1, a type 1000 heading uses up FirstStruct, so a 1001 heading right
// after it stays on the page. Results then set FirstStruct again, and the next heading starts a
// new page. A node's own 1 forces a break before its heading, and 2 forbids one.
void ReportScript::MakePageBreak(Engine& e)
{
    Report& r = e.report();
    MemoView* title = r.find<MemoView>(QStringLiteral("frx_values_new_viewprot_struct_description"));
    const QVariant id = row(e, Row::Id);
    const int nodeType = intOf(row(e, Row::StructType));
    const int protBreak = intOf(HeaderValueOf(e, QStringLiteral("pagebreaks")));
    const int nodeBreak = intOf(row(e, Row::StructPageBreaks));
    const QString description = row(e, Row::StructDescription).toString();
    QString text;
    bool request = false;
    if ((isNull(id) || intOf(id) <= 0) && nodeType >= 1000) {
        const bool root = nodeType == 1000;
        text = description;
        if (root) {
            text = valueToText(e.evaluate(QStringLiteral("MeasPointNumber")), r.locale) + QStringLiteral(". ")
                + description;
            state.FirstStruct = true;
            state.PageIsBroken = false;
        }
        if (protBreak == 1 && state.FirstStruct) {
            state.FirstStruct = false;
            const int format = intOf(HeaderValueOf(e, QStringLiteral("printformat")));
            if (root && format == 0) {
                const ReportPage* main = r.find<ReportPage>(QStringLiteral("MainPage"));
                // The main page opens on a sheet of its own, so the first heading counts as
                // already broken to a new page.
                if (main && !main->printOnPreviousPage)
                    state.PageIsBroken = true;
            } else if (!root) {
                request = true;
                state.PageIsBroken = false;
            }
        }
        if (nodeBreak == 1) {
            request = true;
            state.PageIsBroken = false;
        }
        if (request && !state.PageIsBroken && nodeBreak != 2) {
            e.newPage();
            state.PageIsBroken = true;
        }
        // Clears the last node, so that the first results under a heading stay with it instead of
        // breaking away.
        state.LastStructNodeId = -1;
    } else {
        // A 1 in this flag leaves the title out. Otherwise the prefix up to the first " - " is
        // cut, which the structure headings above keep.
        text = intOf(row(e, Row::StructPrintTitle)) == 1 ? QString() : RemovePrefix(description);
        const int node = intOf(row(e, Row::StructNodeId));
        // Results break only when the node changes after earlier results; further groups of the
        // same node stay together.
        if (state.LastStructNodeId > 0 && state.LastStructNodeId != node
            && (protBreak == 1 || nodeBreak == 1)) {
            request = true;
            state.PageIsBroken = false;
        }
        if (request && !state.PageIsBroken && nodeBreak != 2) {
            e.newPage();
            state.PageIsBroken = true;
        }
        state.FirstStruct = true;
        state.LastStructNodeId = node;
    }
    if (title) {
        // The title is set as text: brackets in a description print as typed.
        title->allowExpressions = false;
        title->text = text;
    }
}

// The header field is read once a run, since the group header asks for it on each row.
int ReportScript::pictureView(Engine& e)
{
    if (m_pictureViewRun != e.runId()) {
        m_pictureView = intOf(HeaderValueOf(e, QStringLiteral("picture_view")));
        m_pictureViewRun = e.runId();
    }
    return m_pictureView;
}

ReportDataset* ReportScript::headerDataset(Engine& e)
{
    // A missing dataset is remembered for the run as well, so callers must test for null.
    if (m_headerRun != e.runId()) {
        m_header = e.dataset(QStringLiteral("frx_prot_new_view"));
        m_headerRun = e.runId();
    }
    return m_header;
}

// Fits the group header's columns to the kind of measurement. The symbol column is settled before
// the group test, so its width is also updated on rows that are no groups and print no header.
void ReportScript::GroupHeaderIsGroupOnBeforePrint(Engine& e, Band& band)
{
    Report& r = e.report();
    const int kind = intOf(row(e, Row::TypeId));
    const int pictureView = this->pictureView(e);
    if (m_sectionsOf != &r)
        findSectionBands(r);
    MemoView* symbol = m_symbolMemo;
    double symbolWidth = symbol && symbol->visible ? symbol->width : 0;
    // picture_view 0 hides the symbol column, and so does 1 for kind 15. For other kinds 1 shows
    // it at the width from the settings, and further values leave the memo as it is.
    if (symbol && (pictureView == 0 || (pictureView == 1 && kind == 15))) {
        symbol->visible = false;
        symbolWidth = 0;
    } else if (symbol && pictureView == 1) {
        symbol->visible = true;
        symbol->width = fr1cm * m_form.Settings().PrintColumnWidthSymbol;
        symbolWidth = symbol->width;
    }
    if (symbol && !symbol->visible)
        symbol->width = 0;
    if (intOf(row(e, Row::IsGroup)) != 1) {
        band.visible = false;
        return;
    }
    band.visible = true;
    // Column widths in centimetres, where 0 hides the column. The sum is the room kept beside the
    // circuit column; it is a figure of its own, not added up from the others.
    struct Layout {
        double result, value3, value2, value1, string1, sum;
    };
    Layout l { 0, 0, 0, 0, 0, 0 };
    bool known = true;
    if (kind == 8)
        l = { 1.5, 0, 2, 2, 5, 11.5 };
    else if (kind == 25)
        l = { 1.5, 0, 0, 2, 0, 4.5 };
    else if (kind == 27 && intOf(row(e, Row::Ref1)) > 0)
        l = { 1.5, 2, 2, 2, 0, 4.5 };
    else
        known = false;
    auto place = [&r](const char* name, double widthCm) {
        if (MemoView* m = r.find<MemoView>(QLatin1String(name))) {
            m->visible = widthCm > 0;
            m->width = cm(widthCm);
        }
    };
    place("GroupResultMemo", l.result);
    place("GroupValue3tMemo", l.value3);
    place("GroupValue2tMemo", l.value2);
    place("GroupValue1tMemo", l.value1);
    place("GroupString1tMemo", l.string1);
    // The circuit column takes what is left: on a 19 cm band with a 1 cm symbol, kind 8 leaves 19
    // - 1 - 11.5 = 6.5 cm. Kinds without a layout have no other columns here and get a fixed 21
    // cm.
    if (MemoView* c = r.find<MemoView>(QStringLiteral("GroupHeaderIsGroupCircuitMemo")))
        c->width = known ? band.width - symbolWidth - cm(l.sum) : cm(21);
    if (IsPageBreakSymbol(row(e, Row::Symbol).toString()))
        e.newPage();
}

void ReportScript::DataOnBeforePrint(Engine& e, Band& band)
{
    const QVariant group = row(e, Row::IsGroup);
    // A null becomes -11, so that a row without a record is not taken for a data row with isgroup
    // 0.
    const int isGroup = isNull(group) ? -11 : intOf(group);
    band.visible = isGroup == 0;
    // Only a row that prints may ask for a new page; group rows do it in
    // GroupHeaderIsGroupOnBeforePrint.
    if (band.visible && IsPageBreakSymbol(row(e, Row::Symbol).toString()))
        e.newPage();
}

// A missing dataset or field gives a null value, which intOf turns into 0, so an absent setting
// acts like one stored as 0.
QVariant HeaderValueOf(Engine& e, const QString& field)
{
    ReportDataset* ds = e.dataset(QStringLiteral("frx_prot_new_view"));
    return ds ? ds->value(field).value_or(QVariant()) : QVariant();
}

} // namespace vorlix::printout
