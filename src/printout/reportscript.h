#pragma once
// The protocol report's script: the band hooks that pick each table's
// section bands, break pages and build the outline and contents, and the
// after-data handlers that format values and verdicts. C++ callbacks hung
// on the template's objects by name.

#include "reportengine/engine.h"

#include <QLocale>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vorlix::printout
{

class TFastForm;

// The script's globals; one run spans both passes of a preparation.
struct ScriptState {
    bool FirstStruct = true;
    bool PageIsBroken = true;
    int LastStructNodeId = -1;
};

// Everything up to and including the first " - ".
QString RemovePrefix(const QString& text);
// The text of a marker value (-1 "<!>", -2 "!", -3 "brak", -4 "∞", 1E101
// "spełnia"); empty for a measured value.
QString GetErrorValue(double value);
QString FormatValueUnit(double value, const QString& unit, double multiplier, bool forceUnit,
    bool autoValueUnit, const QLocale& locale);
// An insulation resistance in MΩ as printed: capped at the meter's maximum
// (">" and the maximum), in GΩ when the unit setting says so (2) or picks it
// (0, from 1000 MΩ), a marker as its text. Null leaves the plain value.
QString InsulationValueText(double value, double meterMax, int unit, const QLocale& locale);
// The row's page-break marker: the symbol, trimmed, is "<ns>".
bool IsPageBreakSymbol(const QString& symbol);

// A field of the protocol header as the running report sees it.
QVariant HeaderValueOf(report::Engine& e, const QString& field);

// How a verdict cell prints: bold as the table's data are, red on the
// negative verdict, else in the data's colour; as the report's values say.
struct ResultStyle {
    bool bold = false;
    QString no;
    std::optional<QColor> color;
    static ResultStyle Of(report::Engine& e);
};
void ApplyResultStyle(report::MemoView& memo, const ResultStyle& style);
void ResultMemoOnAfterData(report::Engine& e, report::MemoView& memo);
void FormatValueOnAfterData(report::Engine& e, report::MemoView& memo);

// An appliance test value with its unit as entered ("MOhm" -> "MΩ") and, in
// the required cell, the relation ("≥ 2 MΩ", "2 MΩ +/-10%"); empty when
// the cell keeps its plain value (0, empty, other negative codes).
QString PatValueText(
    double value, const QString& unit, const QString& relation, bool required, const QLocale& locale);
QString PatUnitText(const QString& unit);
// Both value cells of the appliance table.
void PATDataValue1MemoOnAfterData(report::Engine& e, report::MemoView& memo);

// The cells of the shared group-row band whose texts the lighting and
// transformer tables make from the row.
enum class GroupCell { Circuit, String1, Value1, Value2, Value3 };
// A field of the current result row; null when absent.
using RowField = std::function<QVariant(const char* field)>;
// The text of a group-row cell of a lighting or winding table: lines joined
// by LF, bold where the table shows labels and values. nullopt leaves the
// cell its own text (other kinds, other classes, rows that are no group).
std::optional<QString> GroupCellText(GroupCell cell, const RowField& row, const QLocale& locale);

void GroupHeaderIsGroupCircuitMemoOnAfterData(report::Engine& e, report::MemoView& memo);
void GroupString1tMemoOnAfterData(report::Engine& e, report::MemoView& memo);
void GroupValue1tMemoOnAfterData(report::Engine& e, report::MemoView& memo);
// Serves GroupValue2tMemo and GroupValue3tMemo.
void GroupValue2tMemoOnAfterData(report::Engine& e, report::MemoView& memo);

class ReportScript
{
public:
    explicit ReportScript(TFastForm& form)
        : m_form(form)
    {
    }
    // Hangs the hooks on the template's objects and events.
    void Install(report::Report& r);

    void frxReportOnStartReport(report::Engine& e);
    void GroupHeaderTableOnBeforePrint(report::Engine& e);
    void MakePageBreak(report::Engine& e);
    void GroupHeaderIsGroupOnBeforePrint(report::Engine& e, report::Band& band);
    void DataOnBeforePrint(report::Engine& e, report::Band& band);

    ScriptState state;

private:
    // The fields of the result row the hooks read.
    enum class Row {
        TypeId,
        StructType,
        StructDescription,
        StructId,
        Id,
        StructPageBreaks,
        StructPrintTitle,
        StructNodeId,
        IsGroup,
        Ref1,
        Symbol,
        Count
    };
    // Null when the row has no such field.
    QVariant row(report::Engine& e, Row field) const;
    struct RowFields {
        quint64 run = 0;
        const report::ReportDataset* values = nullptr;
        quint64 version = 0;
        std::array<int, size_t(Row::Count)> at {};
    };
    mutable RowFields m_rowFields;
    // The header's picture view, read on every group row: one record, read once a run.
    int pictureView(report::Engine& e);
    quint64 m_pictureViewRun = 0;
    int m_pictureView = 0;
    // The header's dataset, which every band's before-print reads: found once a run.
    report::ReportDataset* headerDataset(report::Engine& e);
    quint64 m_headerRun = 0;
    report::ReportDataset* m_header = nullptr;
    void findSectionBands(report::Report& r);
    TFastForm& m_form;
    // The bands of every section in the report being prepared (each group
    // hides them all) and the other views the hooks change on every record,
    // looked up once per report.
    std::vector<report::Band*> m_sectionBands;
    // Each section's bands, in the order of SectionTable().
    struct SectionBands {
        std::vector<report::Band*> headers;
        report::Band* data = nullptr;
        report::Band* footer = nullptr;
        report::Band* footerChild = nullptr;
    };
    std::vector<SectionBands> m_sections;
    report::Band* m_groupChild = nullptr;
    report::Band* m_groupFooter = nullptr;
    report::Band* m_tableData = nullptr;
    report::MemoView* m_symbolMemo = nullptr;
    const report::Report* m_sectionsOf = nullptr;
};

} // namespace vorlix::printout
