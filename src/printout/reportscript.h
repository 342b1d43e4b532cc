#pragma once
// The protocol report's script: the band hooks that pick each table's
// section bands, break pages and build the outline and contents, and the
// after-data handlers that format values and verdicts. C++ callbacks hung
// on the template's objects by name.

#include "reportengine/engine.h"

#include <QLocale>

namespace vorlix::printout
{

class TFastForm;

// The script's globals; one run spans both passes of a preparation.
struct ScriptState {
    bool FirstStruct = true;
    bool PageIsBroken = true;
    int LastStructNodeId = -1;
    QString LastOutlineText;
};

// Everything up to and including the first " - ".
QString RemovePrefix(const QString& text);
// The text of a marker value (-1 "<!>", -2 "!", -3 "brak", -4 "∞", 1E101
// "spełnia"); empty for a measured value.
QString GetErrorValue(double value);
QString FormatValueUnit(double value, const QString& unit, double multiplier, bool forceUnit,
    bool autoValueUnit, const QLocale& locale);
// The row's page-break marker: the symbol, trimmed, is "<ns>".
bool IsPageBreakSymbol(const QString& symbol);

// A field of the protocol header as the running report sees it.
QVariant HeaderValueOf(report::Engine& e, const QString& field);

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
    QVariant row(report::Engine& e, const char* field) const;
    TFastForm& m_form;
};

} // namespace vorlix::printout
