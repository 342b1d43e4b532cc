#pragma once
// The printout builder of one protocol: the report datasets opened for a
// protocol id, the protocol report template, and the handlers the report
// engine calls while it prepares (begin-document, get-value, the script's
// band hooks). No widgets: the forms show or print what it prepares.

#include "printout/reportscript.h"
#include "printout/sectiondescriptor.h"
#include "reportengine/documentpages.h"
#include "reportengine/engine.h"
#include "reportengine/previewmodel.h"
#include "reportengine/reportdataset.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace vorlix
{
class AppServices;
class TDataProt;
class TSettings;
} // namespace vorlix

namespace vorlix::printout
{

class TFastForm;

// What a section builder sees: the working report, the form and the run's flags.
class SectionContext
{
public:
    TFastForm& form;
    report::Report& report;
    const SectionDescriptor& section;
    bool symbolFlag = false;
    // A header field of the protocol (prot_new_view).
    QVariant header(const QString& field) const;
};

// The header under the placeholder aliases of documents ("Protokół"): a copy
// of the header's one row taken when the data is opened.
class HeaderCopyDataset : public report::MemoryDataset
{
public:
    explicit HeaderCopyDataset(const QString& name)
        : MemoryDataset(name, {})
    {
    }
    void copyFrom(report::ReportDataset& source);
    void reset()
    {
        clear();
        setFields({});
    }
};

QStringList DocumentListFields();

// The Polish field names of the protocol header under which documents and
// table foots read it ([Protokół."Numer"]).
void SetProtocolFieldAliases(report::ReportDataset& ds);

// The next number of the in-memory document lists; one counter for the whole
// program run, never reset.
int NextDocumentRecordId();

class TFastForm
{
public:
    TFastForm(TDataProt& dataProt, TSettings& settings);
    ~TFastForm();
    TFastForm(const TFastForm&) = delete;
    TFastForm& operator=(const TFastForm&) = delete;

    // Opens every dataset of the protocol; false (told once) when the
    // database failed: the datasets are then closed and the protocol should be skipped.
    bool OpenReportData(int protocolId);
    int ProtId() const { return m_protId; }

    // The template; every preparation runs on a fresh copy of it.
    const report::Report& frxNewReport() const { return *m_report; }
    // Prepares the report; the section errors of the run are told once afterwards.
    std::unique_ptr<report::Engine> PrepareReport();
    // A working copy after the begin-document handler, without a pass (layout dumps).
    std::unique_ptr<report::Engine> PrepareTemplate();

    // --- report start (begin-document) ---
    void frxNewReportBeginDoc(report::Engine& engine);
    void ApplyPageMargins(report::ReportPage* page);
    void FillPageNumberMemos(report::Report& r);
    void ApplyReportStyles(report::Report& r);
    void BuildContentsText();
    void SetReportFlags(report::Report& r);
    // The page layout by printformat and pagebreaks.
    void LayoutPages(report::Report& r);
    QString HeaderLinesText() const;

    // --- column builder ---
    // A cell of a table band; null when there is no band or the name is taken.
    static report::MemoView* AddMemoToBand(report::Report& r, report::Band* band, const QString& name,
        const QString& text, report::Align align, report::HAlign hAlign, report::VAlign vAlign,
        report::StretchMode stretch, double leftCm, double widthCm, const QString& style,
        bool allowExpressions, bool hideZeros, bool allowHtmlTags);
    static void SetMemoValueFormat(report::MemoView* memo, const QString& unit, int multiplier);
    // Builds one section inside its own guard; false when it failed (the error is recorded).
    bool BuildSection(report::Report& r, const SectionDescriptor& section);
    // The protocol's first document (by sort) placed under the kind's tables.
    void LoadTableFootDocument(report::Report& r, int kindId, const QString& richName);
    // Earlier names of the same three.
    static report::MemoView* AddMemoView(report::Report& r, report::Band* band, const QString& name,
        const QString& text, report::Align align, report::HAlign hAlign, report::VAlign vAlign,
        report::StretchMode stretch, double leftCm, double widthCm, const QString& style,
        bool allowExpressions, bool hideZeros, bool allowHtmlTags)
    {
        return AddMemoToBand(r, band, name, text, align, hAlign, vAlign, stretch, leftCm, widthCm, style,
            allowExpressions, hideZeros, allowHtmlTags);
    }
    static void SetValueFormat(report::MemoView* memo, const QString& unit, int multiplier)
    {
        SetMemoValueFormat(memo, unit, multiplier);
    }
    void LoadKindDocument(report::Report& r, int kindId, const QString& richName)
    {
        LoadTableFootDocument(r, kindId, richName);
    }
    void BuildDocSection(report::Report& r);

    // --- documents, attachments and certificates ---
    // Appends the rows of one print place (-1 title page, 1 end) to the list;
    // place 1 adds the certificates and sets EndDocumentsToc.
    void FillDocumentRows(report::MemoryDataset& list, int protocolId, int place);
    // The picture files to print for a link text, in order.
    void ResolveAttachmentFiles(const QString& link, QStringList& files);
    // The text after its first " - "; a text without one whole.
    static QString StripSymbolPrefix(const QString& text);
    // The form's own temporary folder; it goes with the form.
    QString TempFolder();

    // --- before print ---
    void frxNewReportBeforePrint(report::Engine& engine, report::ReportObject& obj);
    // Loads a picture file into the object and fits it, aspect kept, into the
    // bounds; a file that cannot be opened gives the notice strip. False (the
    // object untouched) for a name without a picture extension; throws
    // std::runtime_error for a file that is not a picture of its kind.
    // Pictures read once are taken from pictures (when given) the next time.
    static bool LoadAttachmentPicture(report::PictureView& picture, const QString& file, double maxWidth,
        double maxHeight, QHash<QString, report::WordedImage>* pictures = nullptr);
    // The picture in the view, fitted as an attachment picture is.
    static void ShowFitted(
        report::PictureView& picture, const report::WordedImage& shown, double maxWidth, double maxHeight);

    // --- around a run: the busy cursor follows the progress; a printed
    // protocol is marked through the main window's services ---
    void frxNewReportProgressStart();
    void frxNewReportProgressStop();
    void frxNewReportAfterPrintReport();
    // The services the printed mark and the progress go to; null: the ones in force.
    AppServices* Services = nullptr;

    // What the protocol lacks, as the notice "Uwagi do Protokołu nr …:"
    // (empty when nothing), told unless quiet; sets PreviewZoom.
    QString CheckCompleteness(bool quiet);
    report::PreviewZoom PreviewZoom;

    // --- report values ---
    std::optional<QVariant> frxNewReportGetValue(const QString& name);
    QString BuildObjectLabel() const;
    QString BuildObjectDescription() const;
    QString BuildConditionsText() const;
    QString ProtocolNumber() const;

    // --- datasets ---
    report::SqlDataset prot_new_view { QStringLiteral("frx_prot_new_view") };
    HeaderCopyDataset prot_parse { QStringLiteral(
        "Protokół") }; // untranslated: the dataset name templates use
    report::SqlDataset values_new_view { QStringLiteral("frx_values_new_view") };
    report::SqlDataset fastview_meters { QStringLiteral("fastview_meters") };
    report::SqlDataset fastview_users { QStringLiteral("fastview_users") };
    report::SqlDataset prot_view_nextdates { QStringLiteral("frx_prot_view_nextdates") };
    report::MemoryDataset prot_view_docs_first { QStringLiteral("frx_prot_view_docs_first"),
        DocumentListFields() };
    report::MemoryDataset prot_view_attachments { QStringLiteral("frx_prot_view_attachments"),
        DocumentListFields() };
    // Appends a document row; its id comes from the program-wide counter.
    static void AppendDocumentRow(report::MemoryDataset& list, int sort, const QString& title,
        const QString& link, const QString& details, int noprintToc, int noprintTitle);

    // Calculated fields.
    static QString MeterDescription(const report::ReportDataset& ds);
    static QString UserDescription(const report::ReportDataset& ds, bool showStampPlace);

    // --- state of the form ---
    QString KindsTocText;
    QString EndDocumentsToc;
    QStringList TempFiles;
    // Failures of sections during the last preparation (told once after it).
    QStringList SectionErrors;
    bool SymbolFlag = false;
    // Other failures of the last opening and preparation (attachments,
    // pictures, the database), each once; told once after the preparation
    // unless CollectErrors, when the caller gathers them.
    QStringList RunErrors;
    bool CollectErrors = false;
    void AddRunError(const QString& text);

    TDataProt& DataProt() const { return m_dataProt; }
    TSettings& Settings() const { return m_settings; }
    // A header field of the open protocol; null when there is none.
    QVariant HeaderValue(const QString& field) const;

private:
    void CloseDatasets();
    void BindDatasets(report::Report& r);

    QString NewTempBase();
    // A notice picture file standing for what cannot be printed.
    void addNotice(const QString& text, QStringList& files);
    AppServices& services() const;

    TDataProt& m_dataProt;
    TSettings& m_settings;
    int m_protId = -1;
    // The header's one row, read by the handlers whatever the report's cursor.
    QHash<QString, QVariant> m_header;
    ReportScript m_script { *this };
    std::unique_ptr<report::Report> m_report;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    // The run that the report start fills the document rows for.
    report::Engine* m_engine = nullptr;
    // Pictures of this form's runs by file name: both passes, and pages
    // made from PDF files, without reading them back.
    QHash<QString, report::WordedImage> m_pictures;
    QSet<QString> m_landscapePages; // of those, the PDF pages wider than tall
    int m_tempSeq = 0;
    bool m_busy = false;
    // The first document of each kind, by its id, read once a report start
    // for every table foot; an error reading them stands for each foot.
    std::optional<QHash<int, int>> m_footDocuments;
    QString m_footDocumentsError;
};

// The margin settings, each raised to 0.5 cm when below it, onto the page in
// whole millimetres (thousandths of a centimetre first, so 2.3 cm is 23 mm);
// without a page only the settings are raised.
void ApplyPrintMargins(report::ReportPage* page, TSettings& settings);
// The path an attached file is read from: as stored when it exists, else
// its file name in the attachments folder when there; empty when neither.
QString ResolveAttachmentPath(const QString& fileName, const QString& imagesDir);
// The fonts of the settings onto the table and text styles (Symbol styles
// keep their face), then onto every view that names a style.
void ApplySettingsFonts(report::Report& r, const TSettings& settings);

// The bytes of a stored document (RTF kept one byte per character).
QByteArray DocumentBytes(const QVariant& details);

// The protocol's header, meters, performers and next dates (parameter
// :ProtNo), as both printout engines read them.
QString ProtocolHeaderSql();
QString ProtocolMetersSql();
QString ProtocolUsersSql();
QString ProtocolNextDatesSql();
// The file dialect keeps dates as text; reports print and compare them as dates.
void ReadReportDates(report::SqlDataset& ds);
// A text the program stored in a protocol, in the language in force: a
// shipped text as a whole ("Nie później niż", "Wykonał", "Wyniki pomiarów"),
// or a table's caption "SYMBOL - title" with a shipped title. Anything the
// user typed, a changed caption too, as it is.
QString StoredTextInLanguage(const QString& stored);
// The message catalogue's lookup of the program's Polish texts (LoadStrOfText)
// for the report engine and the notices.
const report::TextOf& CatalogueText();
// The report prints in the language in force: month names, the decimal
// separator and the engine's own notices.
void SetReportLanguage(report::Report& r);
// The program's own words in the printout's copy of the rows, so both
// engines print them in the language in force: verdict words in the result
// and text columns (result, string1...), and the stored texts of the named
// fields (StoredTextInLanguage).
// Rows that have a type_id of the installation check (34) show their
// stored "T" and "N" checks as the language's letters (CheckLetterInLanguage).
void ReadStoredWordsInLanguage(report::SqlDataset& ds, const QStringList& textFields = {});
QString CheckLetterInLanguage(const QString& stored);
// The header's fields that show the dictionaries' descriptions (type, kind,
// status, network, weather, soil and earth electrodes): a value the program
// shipped prints in the language, one the user added or changed as typed.
QStringList ShippedDictionaryFields();

// A dataset's rows by lower-case field name; the cursor is put back.
using ReportRow = QHash<QString, QVariant>;
std::vector<ReportRow> RowsOf(report::ReportDataset& ds);
// 0 for the list of all performers, 1 to 3 for one of them, -1 for another name.
int PerformerVariable(const QString& name);
// The performers' lines (only: 0 all, else the row of that number) and the
// next-test dates' lines, as both engines print them.
QString PerformersText(const std::vector<ReportRow>& users, int only);
QString NextDatesText(const std::vector<ReportRow>& dates);

// The lines of the measurement conditions a protocol's tables call for, by
// their kinds in order (a later kind may clear what an earlier one set).
// Only the builder prints the line-to-line voltage of kind 31; only the
// template prints the temperature of kind 33 (cableTestTemperature).
struct ConditionFlags {
    bool net = false, uo = false, up = false, wk = false, test = false, cableTest = false, temp = false;
    bool weather = false, earthType = false, earthDesc = false, soilState = false, kr = false;
    bool noConditionKind = true; // no table of a kind that has conditions
};
ConditionFlags ConditionFlagsOfKinds(
    const QList<int>& kinds, int netId, double wspwk, bool phaseVoltageLine, bool cableTestTemperature);

// The measurement-conditions text of a protocol from its table nodes and
// its header's fields; useEarthing is the setting ODGRUseCondition, and only
// the builder prints the line-to-line voltage of kind 31.
QString MeasurementConditionsText(const QSqlDatabase& db, int protId,
    const std::function<QVariant(const QString&)>& header, bool useEarthing, bool phaseVoltageLine);

// The SQL texts of the result rows, one per dialect.
QString ValuesNewViewSql(bool server);
// The result rows of a file database joined here from the protocol's nodes
// and rows, each read once (its database would sort whole rows and index
// the rows for the join on every opening): false where a key of the join or
// the order is not a whole number or NULL, or a statement fails, and the
// view's statement is left to run. printedOnly: of the rows' columns only
// those the printout of the protocol's kinds reads (rows are wide, and most
// tables print a few of their cells).
bool JoinValuesView(
    const QSqlDatabase& db, int protocolId, report::SqlDataset& view, bool printedOnly = false);
// The result rows of the protocol, joined here or by the dialect's statement.
bool OpenValuesView(
    const QSqlDatabase& db, bool server, int protocolId, report::SqlDataset& view, bool printedOnly = false);

} // namespace vorlix::printout
