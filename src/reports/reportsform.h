#pragma once
// The template printout of one protocol: the report views, the template and
// the handlers the report engine calls while it prepares (report start, the
// script's start, outline and structure hooks, values), the margins, table
// captions and attachment paths, and the printed mark. No widgets: the forms
// preview or print what it prepares.

#include "reportengine/engine.h"
#include "reportengine/previewmodel.h"
#include "reports/datareport.h"
#include "shell/messages.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace vorlix
{
class AppServices;
}

namespace vorlix::reports
{

class TReportsForm
{
public:
    TReportsForm(TDataProt& dataProt, TSettings& settings);
    ~TReportsForm();
    TReportsForm(const TReportsForm&) = delete;
    TReportsForm& operator=(const TReportsForm&) = delete;

    TDataReport DataReport;
    // Number prefix of the results section; the report start sets it.
    QString ResultsSectionNumber = QStringLiteral("6. ");

    // Opens the protocol's views with the kinds to print ("0".."37"); false
    // (told once, or into RunErrors when CollectErrors) after a database error.
    bool OpenReportData(int protocolId, const QStringList& printKinds);
    // The printed protocol number of the open protocol.
    QString ProtocolNumber() const { return DataReport.prot_viewCalcFields(); }

    // The template; every preparation runs on a fresh copy of it.
    const report::Report& frxReport() const { return *m_report; }
    report::Report& frxReport() { return *m_report; }
    // Prepares the report; the collected errors of the run are told once
    // afterwards unless CollectErrors.
    std::unique_ptr<report::Engine> PrepareReport();
    // A working copy after the report start and the script's start, without a pass.
    std::unique_ptr<report::Engine> PrepareTemplate();

    // What the open protocol lacks, as its notice (empty when nothing), told
    // unless quiet; sets PreviewZoom.
    QString CheckCompleteness(bool quiet);
    report::PreviewZoom PreviewZoom;

    // --- report start ---
    void frxReportBeginDoc(report::Engine& engine);
    // Raises margin settings below 0.5 cm and copies them onto the page.
    void ApplyPrintMargins(report::ReportPage* page);
    // Width 0 unless shown; shown keeps the template's width.
    static void ShowOrCollapseColumn(report::Report& r, const QString& name, double widthCm, bool shown);
    // The contents' right tab in twips for a page of that paper width and margins (mm).
    static int ContentsTabTwips(double paperWidth, double leftMargin, double rightMargin);

    // --- small services ---
    // The path an attached file is read from: as stored, else by its name
    // in ImagesFilesDir; empty when neither exists.
    QString ResolveAttachmentPath(const QString& fileName) const;
    // The caption of a kind table: the first table node of that kind under
    // the current node, after its " - ", else the title.
    void SetKindTableCaption(report::MemoView* memo, const QString& title, int kind);
    void frxReportAfterPrintReport();
    // The services the printed mark and the progress go to; null: the ones in force.
    AppServices* Services = nullptr;

    // Before every band and view prints: the header's one row stands, then
    // the page filling (when set) fills and hides objects by name.
    void frxReportBeforePrint(report::Engine& engine, report::ReportObject& obj);
    std::function<void(report::Engine&, report::ReportObject&)> PageFilling;

    // --- script ---
    void frxReportOnStartReport(report::Engine& engine);
    // The conditions text of a front page from the variables of the report start.
    QString ConditionsText(const report::Report& r, bool completePage) const;
    void MValuesHeaderOnBeforePrint(report::Engine& engine, report::ReportObject& obj);
    void StructDetailDataOnBeforePrint(report::Engine& engine);
    std::optional<QVariant> frxReportGetValue(const QString& name) const;

    // Kinds of the open protocol to print whose pages have no columns yet
    // (their rows band holds nothing to print).
    QList<int> KindsWithoutColumns() const;
    // Whether the tables of a kind print: it has a kind page with columns and was chosen.
    bool PrintsKind(int kind) const;

    // Failures of the last opening and preparation, each once.
    QStringList RunErrors;
    bool CollectErrors = false;
    void AddRunError(const QString& text);

    TSettings& Settings() const { return m_settings; }

    // Services (when set) or the ones in force.
    AppServices& services() const;

private:
    void BuildTemplate();
    // The form is kept across printouts: a language switched since it was
    // built builds the template anew.
    void FollowLanguage();
    void BindDatasets(report::Report& r);
    void Install(report::Report& r);

    TDataProt& m_dataProt;
    TSettings& m_settings;
    std::unique_ptr<report::Report> m_report;
    Language m_language = Language::Polish;
    QStringList m_printKinds;
    // The script's globals of one preparation.
    QString m_tocSimple;
    report::ReportDataset* m_protHeader = nullptr; // frx_prot of the running preparation
    // The kind tables' headers of the running preparation with their rows, in the kinds' order.
    std::vector<std::pair<report::Band*, report::ReportDataset*>> m_kindHeaders;
    // The measurement page's optional columns of the running preparation, each with the rule that shows it.
    std::vector<std::pair<report::ReportObject*, int>> m_switchedColumns;
};

} // namespace vorlix::reports
