/*
 * Supplies the code that fills and shapes the cells of the kind pages while a report prints. Three
 * lookups at the end hand out handlers, by procedure name or by the rule of a table column, and
 * give an empty handler for a name they do not know. A handler gets the engine and the printed
 * object, reads the current row, the header dataset or a report variable through the small readers
 * at the top, then changes the object's text, value, font, colour, width or visibility. Row and
 * header fields are read afresh, while VariableNumber and the verdict style keep what they read,
 * per thread, until the engine's run id changes.
 */
#include "reports/kinds/kindscript.h"

#include "printout/composedcells.h"
#include "printout/reportscript.h"
#include "reportengine/valuetext.h"
#include "reports/kinds/kindtable.h"
#include "reportengine/reportdataset.h"

#include <QHash>

namespace vorlix::reports::kinds
{

using namespace report;
using printout::GetErrorValue;
using printout::GroupCell;
using printout::GroupCellText;

namespace
{

    // Name of the dataset that HeaderField reads.
    const QString Header = QStringLiteral("frx_prot");

    // The report's getValue event is asked first, and its answer hides a report variable of the
    // same name. A name known to neither gives an invalid QVariant, which isNull counts as null.
    QVariant variableValue(Engine& e, const QString& name)
    {
        if (e.report().events.getValue)
            if (auto v = e.report().events.getValue(name))
                return *v;
        return e.report().hasVariable(name) ? e.report().variable(name) : QVariant();
    }

    // Treats "no such dataset or field" and "field holds null" alike, since rowValue reports the
    // first as an invalid QVariant.
    bool isNull(const QVariant& v)
    {
        return !v.isValid() || v.isNull();
    }

    // The current row of the dataset the view prints.
    QVariant rowValue(Engine& e, const View& v, const QString& field)
    {
        // A view without a dataset of its own reads the one its band runs over.
        const QString& ds = v.dataSet.isEmpty() && v.band() ? v.band()->dataSetName : v.dataSet;
        ReportDataset* set = e.dataset(ds);
        return set ? set->value(field).value_or(QVariant()) : QVariant();
    }

    // The returned function holds references to the engine and the view, so it may be used only
    // while both live. Pass it straight on within a handler and do not store it.
    printout::RowField rowOf(Engine& e, const View& v)
    {
        return [&e, &v](const char* f) { return rowValue(e, v, QLatin1String(f)); };
    }

    // Gives no sign that a field was null or unreadable. Code that must tell null from a number
    // takes rowValue and tests it with isNull first.
    double num(Engine& e, const View& v, const char* field)
    {
        return valueToNumber(rowValue(e, v, QLatin1String(field)));
    }

    QString text(Engine& e, const View& v, const char* field)
    {
        return valueToText(rowValue(e, v, QLatin1String(field)), e.report().locale);
    }

    // A row is a group row when its isgroup field is 1. Null, a missing field or another number
    // makes it an ordinary row.
    bool isGroup(Engine& e, const View& v)
    {
        const QVariant g = rowValue(e, v, QStringLiteral("isgroup"));
        // Asked for by most cells of every row: a whole number, as the file keeps
        // it, is read where the cell holds it, without QVariant's conversions.
        if (g.metaType() == QMetaType::fromType<qlonglong>())
            return *static_cast<const qlonglong*>(g.constData()) == 1;
        return !isNull(g) && valueToNumber(g) == 1;
    }

    QString numberText(Engine& e, double value)
    {
        return numberToText(value, e.report().locale);
    }

    // The script's procedures on a printed memo.
    void FormatErrorValue(Engine&, MemoView& memo)
    {
        bool ok = false;
        const double v = valueToNumber(memo.value, &ok);
        // Replaces the text only for a negative number or one from 1e100 up, so -1 goes to
        // GetErrorValue while 0.35 keeps the text the memo already has. Null and unreadable values
        // are left alone too.
        if (ok && !isNull(memo.value) && (v < 0 || v >= 1e100))
            memo.text = GetErrorValue(v);
    }

    // Marks a verdict cell by comparing its printed text with the report's ResultNo variable: a
    // match turns red and bold, other verdicts take the table's data colour if one is set.
    void ResultMemoOnAfterData(Engine& e, MemoView& memo)
    {
        // Set at the report's start: read once a run, not on every verdict cell.
        struct Style {
            QString no, boldNo;
            std::optional<QColor> color;
        };
        // Starts at 0, so the style is loaded once the engine's run id differs from that. The
        // cache relies on run ids that differ between runs on the same thread.
        thread_local quint64 run = 0;
        thread_local Style style;
        if (run != e.runId()) {
            style.no = valueToText(variableValue(e, QStringLiteral("ResultNo")), e.report().locale);
            style.boldNo = QStringLiteral("<B>") + style.no + QStringLiteral("</B>");
            const QVariant color = variableValue(e, QStringLiteral("StyleTableDataColor"));
            // The style outlives the run, so without this reset a run with no valid colour would
            // go on using the colour of the run before.
            style.color.reset();
            if (color.canConvert<QColor>() && color.value<QColor>().isValid())
                style.color = color.value<QColor>();
            run = e.runId();
        }
        const QString t = memo.text.trimmed();
        // The text may come with or without bold tags, so both forms are compared. An empty
        // ResultNo must not match, or blank cells would be marked as failed.
        if (!style.no.isEmpty() && (t == style.no || t == style.boldNo)) {
            memo.textColor = Qt::red;
            memo.font.setBold(true);
            return;
        }
        if (style.color)
            memo.textColor = *style.color;
        // Set either way, so bold left by an earlier failed verdict does not carry over.
        memo.font.setBold(memo.name() == QLatin1String("OSWResultMemo"));
    }

    // Moves the width of the named memo onto this one, keeping the row's total: 180 and 40 become
    // 220 and 0. Because the source ends at 0, a second call adds nothing. A name the report does
    // not have changes nothing.
    void widenOver(Engine& e, MemoView& memo, const char* name)
    {
        if (MemoView* m = e.report().find<MemoView>(QLatin1String(name))) {
            memo.width += m->width;
            m->width = 0;
        }
    }

    // Sets group rows bold and ordinary rows not bold, then goes on for group rows alone. Kind 25
    // replaces the title text, and kind 7 widens the title over neighbouring memos in the final
    // pass.
    void CircuitMemoOnAfterData(Engine& e, MemoView& memo)
    {
        const bool group = isGroup(e, memo);
        memo.font.setBold(group);
        if (!group)
            return;
        const int kind = int(num(e, memo, "type_id"));
        if (kind == 25) {
            // GroupCellText may return nothing; the memo then keeps its text and its tag setting.
            if (const auto t = GroupCellText(GroupCell::Circuit, rowOf(e, memo), e.report().locale)) {
                memo.allowHtmlTags = true;
                memo.text = *t;
            }
        } else if (kind == 7 && e.finalPass()) {
            // A group row's title runs over the columns the cable kind hides.
            if (valueToNumber(HeaderField(e, QStringLiteral("kableFELV"))) == 0) {
                widenOver(e, memo, "KABLEDataString3Memo");
            } else {
                widenOver(e, memo, "KABLEDataValue1Memo");
                widenOver(e, memo, "KABLEDataValue4Memo");
            }
            // Comes on top of the choice above, so the title can take in the symbol column as well
            // as the data columns.
            if (valueToNumber(HeaderField(e, QStringLiteral("picture_view"))) == 0)
                widenOver(e, memo, "KABLEDataSymbolMemo");
        }
    }

    void FormatRValueOnAfterData(Engine& e, MemoView& memo)
    {
        if (isNull(memo.value))
            return;
        bool ok = false;
        const double v = valueToNumber(memo.value, &ok);
        if (!ok)
            return;
        // The meter's maximum and unit come from report variables, which VariableNumber reads once
        // a run, so this stays cheap on every row.
        const QString t = printout::InsulationValueText(v, VariableNumber(e, QStringLiteral("IZOMeterMaxValue")),
            int(VariableNumber(e, QStringLiteral("IZOMeterUnit"))), e.report().locale);
        // Only a null string means "leave the cell alone". An empty but non-null string would
        // replace the text.
        if (!t.isNull())
            memo.text = t;
    }

    void PATDataValue1MemoOnAfterData(Engine& e, MemoView& memo)
    {
        if (isNull(memo.value))
            return;
        bool ok = false;
        const double v = valueToNumber(memo.value, &ok);
        if (!ok)
            return;
        // The same procedure can serve both value memos; the memo's name tells PatValueText which
        // one is printed, so renaming PATDataValue2Memo would change its text.
        const QString t = printout::PatValueText(v, text(e, memo, "string1"), text(e, memo, "string2"),
            memo.name() == QLatin1String("PATDataValue2Memo"), e.report().locale);
        // Unlike the insulation cells, an empty result also leaves the memo's text as it was.
        if (!t.isEmpty())
            memo.text = t;
    }

    // Group texts may carry markup, so tags are switched on together with the new text. When
    // GroupCellText has nothing for this cell, neither is touched.
    void groupCell(Engine& e, MemoView& memo, GroupCell cell)
    {
        if (const auto t = GroupCellText(cell, rowOf(e, memo), e.report().locale)) {
            memo.allowHtmlTags = true;
            memo.text = *t;
        }
    }

    void OSWString1MemoOnAfterData(Engine& e, MemoView& memo)
    {
        if (isGroup(e, memo))
            groupCell(e, memo, GroupCell::String1);
        else
            memo.text = text(e, memo, "string1");
    }

    void OSWValue1MemoOnAfterData(Engine& e, MemoView& memo)
    {
        if (isGroup(e, memo))
            return groupCell(e, memo, GroupCell::Value1);
        const double v = num(e, memo, "value1");
        // Above zero prints the number, exactly -1 prints the mark, and the rest is blank: 12
        // gives 12, -1 gives <!>, 0 and -2 give nothing.
        memo.text = v > 0 ? numberText(e, v) : v == -1 ? QStringLiteral("<!>") : QString();
    }

    void OSWValue2MemoOnAfterData(Engine& e, MemoView& memo)
    {
        if (isGroup(e, memo))
            return groupCell(e, memo, GroupCell::Value2);
        const double v = num(e, memo, "value2");
        // There is no mark for -1 here; it is blank like zero.
        memo.text = v > 0 ? numberText(e, v) : QString();
    }

    // Ordinary rows keep the text the memo already has.
    void OSWLValue1MemoOnAfterData(Engine& e, MemoView& memo)
    {
        if (isGroup(e, memo))
            groupCell(e, memo, GroupCell::Value1);
    }

    // On group rows, spreads the lines of string4 over the value memos, one line to a memo.
    // Ordinary rows are left alone.
    void SNTRRUValueMemoOnAfterData(Engine& e, MemoView& memo)
    {
        if (!isGroup(e, memo))
            return;
        const int ref1 = int(num(e, memo, "ref1"));
        const QStringList lines = text(e, memo, "string4").split(QLatin1Char('\n'));
        // The end of the memo's name picks the line: Value1Memo the first, Value2Memo the second,
        // any other name the third.
        const int at = memo.name().endsWith(QLatin1String("Value1Memo")) ? 0
            : memo.name().endsWith(QLatin1String("Value2Memo"))          ? 1
                                                                         : 2;
        // With ref1 of 1 and two lines in string4, the second memo has index 1 and prints its
        // line, while the third has index 2 and stays blank. Other ref1 values blank the cell,
        // whatever string4 holds.
        memo.text = (ref1 == 1 || ref1 == 2) && at < lines.size() ? lines[at].trimmed() : QString();
    }

    // On the heading, units and data memos of the Symbol columns.
    void SymbolMemoOnBeforePrint(Engine& e, ReportObject& o)
    {
        o.visible = valueToNumber(HeaderField(e, QStringLiteral("picture_view"))) == 1;
        // A hidden column gives its room to the circuit column.
        if (!o.visible)
            o.width = 0;
    }

    void GroupMemoOnBeforePrint(Engine& e, ReportObject& o)
    {
        // The handler is given a plain report object. One that is not a view has no row to ask
        // about, so it counts as not in a group and stays visible.
        auto* v = dynamic_cast<View*>(&o);
        const bool group = v && isGroup(e, *v);
        if (group)
            o.width = 0;
        o.visible = !group;
    }

    void ODGRContMemoOnBeforePrint(Engine& e, ReportObject& o)
    {
        o.visible = VariableNumber(e, QStringLiteral("ShowODGRCont")) != 0;
    }

    // Computed columns.
    AfterData withValue(const char* field, std::function<QString(Engine&, MemoView&, double)> fn)
    {
        // The field name is kept as a bare pointer, so it must outlive the handler, as the string
        // literals passed in this file do. A name built at run time needs a copy, as in ErrorText.
        return [field, fn](Engine& e, MemoView& memo) {
            const QVariant raw = rowValue(e, memo, QLatin1String(field));
            memo.value = raw;
            // Null keeps the memo's earlier text, whereas the SwzLoop and ErrorText rules blank
            // the cell.
            if (isNull(raw))
                return;
            memo.text = fn(e, memo, valueToNumber(raw));
        };
    }

    QString plainOrBlank(Engine& e, const MemoView& memo, double v)
    {
        return v == 0 && memo.hideZeros ? QString() : numberText(e, v);
    }

    // An error text wins over the number; hideZeros matters only when GetErrorValue has nothing to
    // say.
    QString errorOrPlain(Engine& e, const MemoView& memo, double v)
    {
        const QString err = GetErrorValue(v);
        return err.isEmpty() ? plainOrBlank(e, memo, v) : err;
    }

    // Turns a column's rule name into its handler. The column index must be in range, which
    // RuleProcedure checks. The handlers copy what they need and keep no reference to the page.
    AfterData rule(const QString& name, const KindTable& page, int column)
    {
        const Column& c = page.columns[size_t(column)];
        const QByteArray field = c.field.toUtf8();
        if (name == QLatin1String("InMilliamps"))
            return withValue("value1", [](Engine& e, MemoView& m, double v) {
                // Tested before the unit is added, so a hidden zero does not leave a lone " mA"
                // behind.
                if (v == 0 && m.hideZeros)
                    return QString();
                return numberText(e, v) + (num(e, m, "vinteger1") != 0 ? QStringLiteral(" mA") : QString());
            });
        if (name == QLatin1String("SwzTime"))
            return [](Engine& e, MemoView& m) {
                const bool tt = valueToNumber(HeaderField(e, QStringLiteral("net_id"))) == 4;
                const char* f = tt ? "value5" : "value6";
                m.value = rowValue(e, m, QLatin1String(f));
                const double tz = num(e, m, "value13");
                // The labels appear only when there is a second time to tell apart. With 0.1 in
                // the chosen field and 0.2 in value13 the cell reads " ta=0.1" and, on the next
                // line, "tz=0.2"; with value13 at 0 it reads just "0.1".
                QString t = tz > 0 ? QStringLiteral(" ta=") : QString();
                t += text(e, m, f);
                if (tz > 0)
                    t += QStringLiteral("\ntz=") + numberText(e, tz);
                m.text = t;
            };
        if (name == QLatin1String("SwzLoop"))
            return [](Engine& e, MemoView& m) {
                const bool tt = valueToNumber(HeaderField(e, QStringLiteral("net_id"))) == 4;
                m.value = rowValue(e, m, QLatin1String(tt ? "value7" : "value3"));
                m.text = isNull(m.value) ? QString() : errorOrPlain(e, m, valueToNumber(m.value));
            };
        if (name == QLatin1String("ErrorText")) {
            // An owned copy, because the byte array above is gone by the time the handler runs.
            const std::string f = field.toStdString();
            return [f](Engine& e, MemoView& m) {
                m.value = rowValue(e, m, QString::fromStdString(f));
                m.text = isNull(m.value) ? QString() : errorOrPlain(e, m, valueToNumber(m.value));
            };
        }
        if (name == QLatin1String("RcdTouchVoltage"))
            return withValue("value4", [](Engine& e, MemoView& m, double v) {
                const double ud = VariableNumber(e, QStringLiteral("UdMeterMinValue"));
                // Readings up to the meter's minimum print as below it. With a minimum of 10, both
                // 4 and 10 give <10, and 12 gives 12. Zero is handled apart, and negative values
                // print as plain numbers.
                if (v > 0 && v <= ud)
                    return QStringLiteral("<") + numberText(e, ud);
                if (v == 0)
                    return isGroup(e, m) ? QString() : QStringLiteral(" 0 ");
                return numberText(e, v);
            });
        if (name == QLatin1String("OswCircuit"))
            return [](Engine& e, MemoView& m) {
                // Needed for the bold and italic tags added below to act as markup rather than
                // print as text.
                m.allowHtmlTags = true;
                const bool group = isGroup(e, m);
                QString t = m.text;
                if (group) {
                    t = QStringLiteral("<B>") + t + QStringLiteral("</B>");
                    const QString s1 = text(e, m, "string1");
                    if (!s1.isEmpty())
                        t += QLatin1Char('\n') + s1;
                }
                const QString desc = text(e, m, "description");
                // Applies to ordinary rows as well as groups, so a group cell can hold three
                // lines: bold title, string1 and the description in italics.
                if (!desc.isEmpty() && VariableNumber(e, QStringLiteral("ShowOSWDescription")) == 1)
                    t += QStringLiteral("\n<I>") + desc + QStringLiteral("</I>");
                m.text = t;
            };
        if (name == QLatin1String("BoldOnGroup"))
            return [](Engine& e, MemoView& m) {
                m.allowHtmlTags = true;
                if (isGroup(e, m))
                    m.text = QStringLiteral("<B>") + m.text + QStringLiteral("</B>");
            };
        if (name == QLatin1String("ToolsCell") || name == QLatin1String("WelderCell")) {
            const bool tools = name == QLatin1String("ToolsCell");
            int at = 0; // the rule's columns in order: circuit, values ..., verdict
            // Adds 1 for each earlier column with the same rule. If columns 1, 2 and 4 carry
            // ToolsCell, column 4 gets index 2, the measured unit. Moving or adding a column of
            // the rule therefore shifts the cells after it.
            for (int i = 0; i < column; ++i)
                at += page.columns[size_t(i)].rule == name;
            return [tools, at](Engine& e, MemoView& m) {
                printout::CellOptions o;
                o.izoMax = VariableNumber(e, QStringLiteral("IZOMeterMaxValue"));
                o.locale = e.report().locale;
                const printout::RowFields row
                    = [&e, &m](const QString& f) { return rowValue(e, m, f); };
                using printout::ToolsCell;
                using printout::WelderCell;
                // The order here must match the order of the rule's columns in the kind table,
                // since the index counted above picks the entry.
                static const ToolsCell toolsCells[] = { ToolsCell::Circuit, ToolsCell::MeasuredValue,
                    ToolsCell::MeasuredUnit, ToolsCell::RequiredValue, ToolsCell::RequiredUnit, ToolsCell::Result };
                static const WelderCell welderCells[]
                    = { WelderCell::Circuit, WelderCell::Measured, WelderCell::Required, WelderCell::Result };
                m.allowHtmlTags = true;
                // A column beyond the end of the list keeps its text instead of reading past the
                // array.
                if (tools && at < 6)
                    m.text = printout::ToolsCellText(toolsCells[at], row, o);
                else if (!tools && at < 4)
                    m.text = printout::WelderCellText(welderCells[at], row, o);
            };
        }
        if (name == QLatin1String("OdbrcdTouchVoltage"))
            return withValue("value5", [](Engine& e, MemoView& m, double v) {
                const double ud = VariableNumber(e, QStringLiteral("UdMeterMinValue"));
                // Zero and negative readings are blank here, on ordinary rows too, while
                // RcdTouchVoltage prints a zero there.
                if (v <= ud)
                    return v > 0 ? QStringLiteral("<") + numberText(e, ud) : QString();
                return numberText(e, v);
            });
        if (name == QLatin1String("OdbrcdResistance"))
            return withValue("value7", [](Engine& e, MemoView& m, double v) {
                if (!isGroup(e, m)) {
                    const double min = VariableNumber(e, QStringLiteral("OdbRCDRezMinValue"));
                    // Must come before the minimum test, which would otherwise print -1 as a
                    // reading below a minimum of zero or more. With a minimum of 0.05, -1 gives
                    // <!>, 0.02 gives <0.05 and 0.3 gives 0.3. Group rows skip both tests.
                    if (v == -1)
                        return QStringLiteral("<!>");
                    if (v < min)
                        return QStringLiteral("<") + numberText(e, min);
                }
                return plainOrBlank(e, m, v);
            });
        if (name == QLatin1String("AkuRequired"))
            return withValue("value2", [](Engine& e, MemoView& m, double v) {
                const QString sign = !isGroup(e, m) && VariableNumber(e, QStringLiteral("ShowGreaterSign")) == 1
                    ? QString(QChar(8804))
                    : QString();
                const QString t = plainOrBlank(e, m, v);
                // A zero blanked by plainOrBlank stays blank, without a sign standing alone.
                return t.isEmpty() ? t : sign + t;
            });
        if (name == QLatin1String("NoStyle"))
            return {}; // the builder gives the memo its plain font
        return {};
    }

} // namespace

// Not cached: each call reads the header dataset's current row. A missing dataset or field gives
// an invalid QVariant.
QVariant HeaderField(Engine& e, const QString& field)
{
    ReportDataset* ds = e.dataset(Header);
    return ds ? ds->value(field).value_or(QVariant()) : QVariant();
}

double VariableNumber(Engine& e, const QString& name)
{
    // The cells ask for settings and the report start's flags on every row:
    // each is read once a run.
    thread_local quint64 run = 0;
    // Shared by the calls on this thread and emptied when the run id changes. A variable altered
    // after its first read is not seen again until the next run, so settings must be in place
    // before the first cell asks.
    thread_local QHash<QString, double> read;
    if (run != e.runId()) {
        read.clear();
        run = e.runId();
    }
    auto it = read.constFind(name);
    // Names the report does not know are stored too, so they are not looked up again on each row.
    if (it == read.constEnd())
        it = read.insert(name, valueToNumber(variableValue(e, name)));
    return *it;
}

// The table is built on the first call and then shared. Names must match exactly; an unknown one
// gives an empty handler, which the caller must test before calling.
ReportObject::Handler BeforePrintProcedure(const QString& name)
{
    static const QHash<QString, ReportObject::Handler> procedures {
        { QStringLiteral("SymbolMemoOnBeforePrint"), SymbolMemoOnBeforePrint },
        { QStringLiteral("GroupMemoOnBeforePrint"), GroupMemoOnBeforePrint },
        { QStringLiteral("ODGRContMemoOnBeforePrint"), ODGRContMemoOnBeforePrint },
    };
    return procedures.value(name);
}

// A new procedure can be reached by name only once it is entered here.
AfterData AfterDataProcedure(const QString& name)
{
    static const QHash<QString, AfterData> procedures {
        { QStringLiteral("FormatErrorValue"), FormatErrorValue },
        { QStringLiteral("ResultMemoOnAfterData"), ResultMemoOnAfterData },
        { QStringLiteral("CircuitMemoOnAfterData"), CircuitMemoOnAfterData },
        { QStringLiteral("FormatRValueOnAfterData"), FormatRValueOnAfterData },
        { QStringLiteral("PATDataValue1MemoOnAfterData"), PATDataValue1MemoOnAfterData },
        { QStringLiteral("OSWString1MemoOnAfterData"), OSWString1MemoOnAfterData },
        { QStringLiteral("OSWValue1MemoOnAfterData"), OSWValue1MemoOnAfterData },
        { QStringLiteral("OSWValue2MemoOnAfterData"), OSWValue2MemoOnAfterData },
        { QStringLiteral("OSWLValue1MemoOnAfterData"), OSWLValue1MemoOnAfterData },
        { QStringLiteral("SNTRRUValueMemoOnAfterData"), SNTRRUValueMemoOnAfterData },
    };
    return procedures.value(name);
}

AfterData RuleProcedure(const KindTable& page, int column)
{
    // An empty handler stands for "no rule". This also guards the unchecked column access inside
    // rule.
    if (column < 0 || size_t(column) >= page.columns.size() || page.columns[size_t(column)].rule.isEmpty())
        return {};
    return rule(page.columns[size_t(column)].rule, page, column);
}



} // namespace vorlix::reports::kinds
