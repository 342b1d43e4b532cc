/*
 * Loads one protocol from the database into the datasets of a printed report and runs the report
 * engine over them. The constructor takes a copy of the report template and ties the datasets, the
 * script and the progress events to it; OpenReportData() then fills the datasets for a protocol,
 * and PrepareReport() produces the pages from what they hold. On the way in, stored dates become
 * date values and stored Polish words are put into the program's language, before the header is
 * copied for quick lookup and for the placeholders in documents. Errors gather in lists and are
 * either shown in one prompt or, when CollectErrors is set, left for the caller.
 */
#include "printout/fastform.h"

#include "base/appservices.h"
#include "base/constants.h"
#include "base/dataset/keptfilestatement.h"
#include "base/prompt.h"
#include "database/database.h"
#include "printout/reporttemplate.h"
#include "reportengine/valuetext.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>

namespace vorlix::printout
{

using namespace report;

namespace
{

    // The outer joins keep the protocol's row when a dictionary entry, customer or object is not
    // set; an inner join would lose the whole header. The p_..._description aliases are the names
    // ShippedDictionaryFields() lists, and ProtocolNumber() reads customers_id_txt and
    // objects_id_txt, so renaming one here means changing it there.
    const QString ProtNewViewSqlText = QStringLiteral(
        "SELECT prot.id, prot.picture_view, prot.pagebreaks, prot.nofrontpage, prot.nolastpage,"
        " prot.print_date, prot.number_text, prot.nonoparse, prot.kind_id, prot.net_id, prot.wspwk,"
        " prot.type_id, prot.status_id, prot.customer_id, prot.customer_firm, prot.customer_address,"
        " prot.object_id, prot.object_description, prot.object_address, prot.object_voltage,"
        " prot.object_type, prot.meas_date, prot.meas_temp, prot.voltage_uo, prot.voltage_ul,"
        " prot.voltage_uff, prot.voltage_prob, prot.voltage_probkable, prot.meas_weather_id,"
        " p_weather.description AS p_weather_description, prot.add_conditions, prot.notes,"
        " prot.decision, prot.next_date, prot.next_date_noprint,"
        " p_type.description AS p_type_description, p_status.description AS p_status_description,"
        " p_status.print AS p_status_print, p_kind.description AS p_kind_description,"
        " p_nets.description AS p_nets_description, p_earth.description AS p_earth_description,"
        " p_earth_state.description AS p_earth_state_description,"
        " p_earth_type.description AS p_earth_type_description, prot.earth_kr, prot.protect_kind,"
        " prot.printformat, prot.kableFELV AS kablefelv, customers.id_txt AS customers_id_txt,"
        " objects.trafo_couplage AS objects_trafo_couplage,"
        " objects.nominal_power AS objects_nominal_power,"
        " objects.nominal_current AS objects_nominal_current, objects.id_txt AS objects_id_txt,"
        " objects.serial_number AS objects_serial_number"
        " FROM prot"
        " LEFT JOIN p_type ON p_type.id = prot.type_id"
        " LEFT JOIN p_kind ON p_kind.id = prot.kind_id"
        " LEFT JOIN p_nets ON p_nets.id = prot.net_id"
        " LEFT JOIN p_weather ON p_weather.id = prot.meas_weather_id"
        " LEFT JOIN p_earth ON p_earth.id = prot.earth_kind_id"
        " LEFT JOIN p_earth_state ON p_earth_state.id = prot.earth_state_id"
        " LEFT JOIN p_earth_type ON p_earth_type.id = prot.earth_type_id"
        " LEFT JOIN p_status ON p_status.id = prot.status_id"
        " LEFT JOIN customers ON customers.id = prot.customer_id"
        " LEFT JOIN objects ON objects.id = prot.object_id"
        " WHERE prot.id = :ProtNo");

    // The id breaks ties in sort, so the order is the same on every run. MeterDescription()
    // numbers the meters by their place in this order.
    const QString MetersSqlText = QStringLiteral(
        "SELECT meters.*, p_meters.id AS p_meters_id, p_meters.p_id, p_meters.meter_id, p_meters.sort,"
        " p_meters.p_leg_print, p_meters.p_type, p_meters.p_description, p_meters.p_serial,"
        " p_meters.p_leg_doc"
        " FROM meters INNER JOIN p_meters ON p_meters.meter_id = meters.id"
        " WHERE p_meters.p_id = :ProtNo ORDER BY p_meters.sort, p_meters.id");

    // Every column of users but the password.
    const QString UsersSqlText = QStringLiteral(
        "SELECT users.id AS users_id, users.firstname, users.lastname, users.firm, users.street,"
        " users.zip, users.post, users.nip, users.leg_name, users.leg_no, users.leg_datecheck,"
        " users.leg_date, users.add2newprot, users.func, users.leg_doc, users.leg_print,"
        " users.leg_name2, users.leg_no2, users.leg_date2, users.isadmin, users.leg_stamp,"
        " users.notactive, p_users.id AS p_users_id, p_users.p_id, p_users.user_id,"
        " p_users.user_func, p_users.sort, p_users.p_leg_print, p_users.p_firstname,"
        " p_users.p_lastname, p_users.p_leg_name, p_users.p_leg_no, p_users.p_leg_name2,"
        " p_users.p_leg_no2, p_users.p_leg_doc, p_users.p_leg_stamp"
        " FROM users INNER JOIN p_users ON p_users.user_id = users.id"
        " WHERE p_users.p_id = :ProtNo ORDER BY p_users.sort, p_users.id");

    // Rows marked noprint are not filtered out; the mark comes along as a field.
    const QString NextDatesSqlText
        = QStringLiteral("SELECT id, p_id, kind_id, description, next_date, noprint, noalarm FROM p_nextdates"
                         " WHERE p_id = :ProtNo ORDER BY sort, id");

} // namespace

// The whole text is tried first, and a result equal to the input is taken as no translation. Then
// only the part after the first " - " is translated and the symbol before it kept: in "X - słowo"
// the separator is at 1, so the first 4 characters stay and "słowo" is looked up.
QString StoredTextInLanguage(const QString& stored)
{
    if (const QString whole = LoadStrOfText(stored); whole != stored)
        return whole;
    const qsizetype at = stored.indexOf(QLatin1String(" - "));
    return at < 0 ? stored : stored.left(at + 3) + LoadStrOfText(stored.mid(at + 3));
}

// The reference stays valid for the whole program. Each call looks the text up anew, so a function
// kept by a report does not freeze the language.
const TextOf& CatalogueText()
{
    static const TextOf text = [](const QString& polish) { return LoadStrOfText(polish); };
    return text;
}

// The locale set here is also the one the composed cells format their numbers with, through
// CellOptionsOf().
void SetReportLanguage(Report& r)
{
    r.textLocale = ProgramLocale();
    r.locale = ProgramLocale();
    r.textOf = CatalogueText();
}

QString CheckLetterInLanguage(const QString& stored)
{
    // The letters the program stores, as the units row names them ("[Y/N]").
    const QStringList letters = LoadStrOfText("T/N").split(QLatin1Char('/'));
    // A translation that does not split into exactly two letters cannot be matched to T and N, so
    // the stored letter stays. With "Y/N", T becomes Y and N stays N; any other text passes
    // unchanged.
    if (letters.size() != 2)
        return stored;
    return stored == QLatin1String("T") ? letters[0] : stored == QLatin1String("N") ? letters[1] : stored;
}

// Translates the rows in place and ends on the first one. In Polish it returns at once, as the
// stored words are Polish already, and leaves the dataset's position alone.
void ReadStoredWordsInLanguage(SqlDataset& ds, const QStringList& textFields)
{
    if (CurrentLanguage() == Language::Polish)
        return;
    // Collects result and the numbered string fields: "string2" leaves "2" and is taken, while a
    // bare "string" leaves nothing, reads as 0 and is not.
    QStringList verdicts;
    for (const QString& f : ds.fieldNames())
        if (f.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0
            || (f.startsWith(QLatin1String("string"), Qt::CaseInsensitive) && f.mid(6).toInt() > 0))
            verdicts << f;
    const bool kinds = ds.fieldNames().contains(QStringLiteral("type_id"), Qt::CaseInsensitive);
    for (ds.first(); !ds.eof(); ds.next()) {
        // Values that are not text are skipped, and a field is written only when its word really
        // changes.
        for (const QString& f : std::as_const(verdicts))
            if (const QVariant v = ds.value(f).value_or(QVariant()); v.typeId() == QMetaType::QString)
                if (const QString word = VerdictWord(v.toString()); word != v.toString())
                    ds.setValue(f, word);
        // In these rows string2 and string4 can hold a bare T or N, which is translated by letter.
        if (kinds && ds.value(QStringLiteral("type_id")).value_or(QVariant()).toInt() == 34)
            for (const char* f : { "string2", "string4" })
                if (const QVariant v = ds.value(QLatin1String(f)).value_or(QVariant());
                    v.typeId() == QMetaType::QString)
                    ds.setValue(QLatin1String(f), CheckLetterInLanguage(v.toString()));
        for (const QString& f : textFields)
            if (const QVariant v = ds.value(f).value_or(QVariant()); v.typeId() == QMetaType::QString)
                if (const QString text = StoredTextInLanguage(v.toString()); text != v.toString())
                    ds.setValue(f, text);
    }
    ds.first();
}

// One list of names serves every dataset: a field for which there is no value fails the text test
// and is passed over. Values already converted are no longer text, so a second run changes
// nothing.
void ReadReportDates(SqlDataset& ds)
{
    static const QStringList dateFields { QStringLiteral("print_date"), QStringLiteral("meas_date"),
        QStringLiteral("next_date"), QStringLiteral("leg_date"), QStringLiteral("leg_date2") };
    for (ds.first(); !ds.eof(); ds.next())
        for (const QString& f : dateFields) {
            const QVariant v = ds.value(f).value_or(QVariant());
            // Empty text becomes an empty variant rather than going through the date conversion.
            if (v.typeId() == QMetaType::QString)
                ds.setValue(f, v.toString().isEmpty() ? QVariant() : QVariant(valueToDateTime(v)));
        }
    // Back to the first row, from which OpenReportData() reads the header.
    ds.first();
}

// Only words from the dictionaries belong here. Fields such as notes or customer_firm are not
// listed, so they print as they were typed.
QStringList ShippedDictionaryFields()
{
    return { QStringLiteral("p_type_description"), QStringLiteral("p_kind_description"),
        QStringLiteral("p_status_description"), QStringLiteral("p_nets_description"),
        QStringLiteral("p_weather_description"), QStringLiteral("p_earth_description"),
        QStringLiteral("p_earth_state_description"), QStringLiteral("p_earth_type_description") };
}

QString ProtocolHeaderSql()
{
    return ProtNewViewSqlText;
}

QString ProtocolMetersSql()
{
    return MetersSqlText;
}

QString ProtocolUsersSql()
{
    return UsersSqlText;
}

QString ProtocolNextDatesSql()
{
    return NextDatesSqlText;
}

namespace
{

    // The C locale keeps a stored number from changing its look with the program's language.
    QString text(const ReportDataset& ds, const char* field)
    {
        return valueToText(ds.value(QString::fromLatin1(field)).value_or(QVariant()), QLocale::c());
    }

} // namespace

// AppendDocumentRow() fills its rows by position, so a change of order or number here must be made
// there as well.
QStringList DocumentListFields()
{
    return { QStringLiteral("id"), QStringLiteral("sort"), QStringLiteral("title"), QStringLiteral("link"),
        QStringLiteral("details"), QStringLiteral("noprint_toc"), QStringLiteral("noprint_title") };
}

int NextDocumentRecordId()
{
    // Numbers the rows of both document lists across every form of the run.
    static std::atomic<int> counter { 1 };
    // Gives the value before the increment, so the first row gets 1. The atomic step keeps two
    // threads from drawing the same number.
    return counter.fetch_add(1);
}

// Takes a snapshot: later changes to the source do not reach the copy. The source's position is
// moved and ends on its first row, like the copy's.
void HeaderCopyDataset::copyFrom(ReportDataset& source)
{
    // The names come first because the rows below are appended by position, in this same order.
    setFields(source.fieldNames());
    clear();
    for (source.first(); !source.eof(); source.next()) {
        QVariantList row;
        for (const QString& f : source.fieldNames())
            row << source.value(f).value_or(QVariant());
        appendRow(std::move(row));
    }
    source.first();
    first();
}

// The handlers and calculated fields set up here capture this form, so the report must not run
// once the form is gone.
TFastForm::TFastForm(TDataProt& dataProt, TSettings& settings)
    : m_dataProt(dataProt)
    , m_settings(settings)
{
    // m_settings is the caller's object, so clearing the two colours is seen outside this form
    // too.
    m_settings.TableHeaderColor = QColor();
    m_settings.GroupHeaderColor = QColor();
    m_report = ReportTemplateCopy();
    BindDatasets(*m_report);
    m_script.Install(*m_report);
    ReportEvents& events = m_report->events;
    events.progressStart = [this](const QString& text, int count) {
        frxNewReportProgressStart();
        if (!CollectErrors)
            services().showStatusProgress(1, text, count);
    };
    // A batch keeps the status bar for its own progress.
    events.progressStep = [this] { return CollectErrors || services().showStatusProgress(0); };
    // The cursor is restored in a batch as well; only the status bar is left alone there.
    events.progressStop = [this] {
        frxNewReportProgressStop();
        if (!CollectErrors)
            services().showStatusProgress(2);
    };
    events.afterPrintReport = [this] { frxNewReportAfterPrintReport(); };

    // The number is worked out from the kept header and not from the dataset's row, so both
    // datasets give the same one, and it follows the protocol opened last.
    prot_new_view.addCalculated(
        QStringLiteral("number_calc"), [this](const ReportDataset&) { return QVariant(ProtocolNumber()); });
    prot_parse.addCalculated(
        QStringLiteral("number_calc"), [this](const ReportDataset&) { return QVariant(ProtocolNumber()); });
    SetProtocolFieldAliases(prot_parse);
    fastview_meters.addCalculated(QStringLiteral("meter_description"),
        [](const ReportDataset& ds) { return QVariant(MeterDescription(ds)); });
    // ShowStampPlace is read each time the field is asked for, so a change of the setting works
    // without a new form.
    fastview_users.addCalculated(QStringLiteral("user_description"),
        [this](const ReportDataset& ds) { return QVariant(UserDescription(ds, m_settings.ShowStampPlace)); });
}

// The names carry Polish letters, as in "Obiekt_Napięcie", hence the UTF-8 conversion; read as
// Latin-1 they would not match what users type.
void SetProtocolFieldAliases(ReportDataset& ds)
{
    // The placeholders users type into documents and table foots.
    // untranslated from here: the field names users type into documents
    static const char* const aliases[][2] = {
            { "print_date", "Data_Wydruku" },
            { "number_calc", "Numer" },
            { "customer_firm", "Zleceniodawca_Nazwa" },
            { "customer_address", "Zleceniodawca_Adres" },
            { "object_description", "Obiekt_Nazwa" },
            { "object_address", "Obiekt_Adres" },
            { "object_voltage", "Obiekt_Napięcie" },
            { "meas_date", "Data_Pomiarów" },
            { "meas_temp", "Pogoda_Temperatura" },
            { "voltage_uo", "Napięcie_U0" },
            { "voltage_ul", "Napięcie_UL" },
            { "voltage_prob", "Napięcie_Probiercze" },
            { "p_weather_description", "Pogoda_Opis" },
            { "notes", "Wnioski" },
            { "decision", "Orzeczenie" },
            { "next_date", "Data_Następnych_Pomiarów" },
            { "p_type_description", "Typ_Pomiarów" },
            { "p_kind_description", "Rodzaj_Pomiarów" },
            { "p_nets_description", "Układ_Sieci" },
    };
    // untranslated to here
    for (const auto& a : aliases)
        ds.setAlias(QString::fromUtf8(a[0]), QString::fromUtf8(a[1]));
}

TFastForm::~TFastForm()
{
    // Does nothing after a normal end. If a run broke off before its stop event, this is what
    // takes the wait cursor away.
    frxNewReportProgressStop();
    for (const QString& f : std::as_const(TempFiles))
        if (QFile::exists(f) && !QFile::remove(f))
            break;
    // The temporary folder goes with whatever is left in it.
}

// The report is given the addresses of this form's members, so the form must outlive its use of
// them.
void TFastForm::BindDatasets(Report& r)
{
    for (ReportDataset* ds : std::initializer_list<ReportDataset*> { &prot_new_view, &prot_parse,
             &values_new_view, &fastview_meters, &fastview_users, &prot_view_nextdates, &prot_view_docs_first,
             &prot_view_attachments })
        r.addDataset(ds);
}

// The kept header is not touched here; OpenReportData() empties it itself when it fails.
void TFastForm::CloseDatasets()
{
    for (SqlDataset* ds :
        { &prot_new_view, &values_new_view, &fastview_meters, &fastview_users, &prot_view_nextdates })
        ds->clear();
    prot_parse.reset();
    prot_view_docs_first.clear();
    prot_view_attachments.clear();
}

// Either every dataset is loaded or, after the first failure, all are closed, the header is
// emptied and false comes back. The error goes to RunErrors when CollectErrors is set, else to a
// prompt. A protocol number without a row is no failure: the result is true with an empty header.
bool TFastForm::OpenReportData(int protocolId)
{
    m_protId = protocolId;
    // Errors of the protocol opened before must not be reported with this one.
    RunErrors.clear();
    const bool server = m_dataProt.DatabaseDialect() == Dialect::Server;
    const QSqlDatabase db = m_dataProt.Connection();
    const QVariantMap one { { QStringLiteral("ProtNo"), protocolId } };
    struct Step {
        SqlDataset* ds;
        QString sql; // empty for the result rows
    };
    const Step steps[] = {
        { &prot_new_view, ProtNewViewSqlText },
        { &values_new_view, {} },
        { &fastview_meters, MetersSqlText },
        { &fastview_users, UsersSqlText },
        { &prot_view_nextdates, NextDatesSqlText },
    };
    // Read for every printout: preparing the header's statement costs more than its row.
    for (const Step& s : steps) {
        // An empty statement marks the step that goes through OpenValuesView(); the other four run
        // with ProtNo bound.
        if (!(s.sql.isEmpty() ? OpenValuesView(db, server, protocolId, *s.ds, true)
                              : s.ds->open(db, KeptFileStatement::Of(s.sql), one))) {
            // Copied before CloseDatasets() clears the dataset that holds it.
            const QString error = s.ds->lastError();
            CloseDatasets();
            m_header.clear();
            if (CollectErrors)
                AddRunError(error);
            else
                Prompt::current().error(error, s.ds->name());
            return false;
        }
    }
    // Dates and words are converted before the header is kept and copied below, since both take
    // the values as they stand at that moment.
    for (SqlDataset* ds : { &prot_new_view, &fastview_meters, &fastview_users, &prot_view_nextdates })
        ReadReportDates(*ds);
    ReadStoredWordsInLanguage(prot_new_view, ShippedDictionaryFields());
    ReadStoredWordsInLanguage(values_new_view, { QStringLiteral("prot_struct_description") });
    ReadStoredWordsInLanguage(fastview_users, { QStringLiteral("user_func") });
    ReadStoredWordsInLanguage(prot_view_nextdates, { QStringLiteral("description") });
    // The keys are lower case, which HeaderValue() relies on. Without a protocol row the map stays
    // empty and no field of the former protocol shows through.
    m_header.clear();
    if (!prot_new_view.isEmpty())
        for (const QString& f : prot_new_view.fieldNames())
            m_header.insert(f.toLower(), prot_new_view.value(f).value_or(QVariant()));
    // Comes after the conversions, so placeholders print the same dates and translated words as
    // the header itself.
    prot_parse.copyFrom(prot_new_view);
    prot_view_docs_first.clear();
    prot_view_attachments.clear();
    return true;
}

// A form without its own Services uses the program's current ones.
AppServices& TFastForm::services() const
{
    return Services ? *Services : AppServices::current();
}

// Qt stacks override cursors, so each one set needs one restore; m_busy keeps a repeated start
// from adding a second. Without a GUI application there is no cursor to set and m_busy stays
// false.
void TFastForm::frxNewReportProgressStart()
{
    if (m_busy || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
}

// May be called at any time: without a start before it, it must not remove a cursor set by someone
// else.
void TFastForm::frxNewReportProgressStop()
{
    if (!m_busy)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_busy = false;
}

// With no header loaded the id reads as 0, and no protocol is marked as printed.
void TFastForm::frxNewReportAfterPrintReport()
{
    const int id = HeaderValue(QStringLiteral("id")).toInt();
    if (id > 0)
        services().MarkProtocolPrinted(id);
}

QVariant TFastForm::HeaderValue(const QString& field) const
{
    // Kept in lower case, as the script mostly asks.
    if (const auto it = m_header.constFind(field); it != m_header.constEnd())
        return *it;
    // Only a name with capitals gains from this second look: "Print_Date" is missed above and
    // found here as "print_date". An unknown field gives an empty variant.
    return m_header.value(field.toLower());
}

QVariant SectionContext::header(const QString& field) const
{
    return form.HeaderValue(field);
}

// Every part comes from the kept header, so OpenReportData() has to run first for the number to
// mean anything.
QString TFastForm::ProtocolNumber() const
{
    return TDataProt::FormatProtocolNumber(m_settings.ProtNoFormat,
        HeaderValue(QStringLiteral("nonoparse")).toInt(),
        HeaderValue(QStringLiteral("number_text")).toString(),
        valueToDateTime(HeaderValue(QStringLiteral("print_date"))),
        HeaderValue(QStringLiteral("customers_id_txt")).toString(),
        HeaderValue(QStringLiteral("objects_id_txt")).toString());
}

// Joins the parts that are filled in and puts the row's number in front: type "X1", no description
// and serial "123" on the second row give "2. X1, 123".
QString TFastForm::MeterDescription(const ReportDataset& ds)
{
    QString t = text(ds, "p_type");
    for (const char* f : { "p_description", "p_serial" }) {
        const QString v = text(ds, f);
        if (v.isEmpty())
            continue;
        if (!t.isEmpty())
            t += QStringLiteral(", ");
        t += v;
    }
    // A row with nothing to say prints nothing, not even its number, but it still counts, so the
    // next meter's number skips one.
    if (t.isEmpty())
        return {};
    return QString::number(std::max(ds.recNo(), 1)) + QStringLiteral(". ") + t;
}

// The text carries markup for bold and italics, so the memo that prints it has to read tags.
QString TFastForm::UserDescription(const ReportDataset& ds, bool showStampPlace)
{
    QString t;
    const QString func = text(ds, "user_func");
    if (!func.isEmpty())
        t = func + QStringLiteral(": ");
    t += QStringLiteral("<B>") + text(ds, "p_lastname") + QStringLiteral("</B>");
    for (const char* f : { "p_leg_name", "p_leg_name2" }) {
        const QString v = text(ds, f);
        if (!v.isEmpty())
            t += QLatin1Char('\n') + v;
    }
    // Five line feeds leave four blank lines for the signature and stamp, above a line of 66 dots
    // with its caption below.
    if (showStampPlace)
        t += QStringLiteral("\n\n\n\n\n") + QString(66, QLatin1Char('.')) + QStringLiteral("\n<i>")
            + LoadStrOfText(QStringLiteral("podpis i pieczątka")) + QStringLiteral("</i>");
    return t;
}

// The values stand in the order of DocumentListFields(). A noprintToc of 1 keeps the row out of
// the contents that FillDocumentRows() gathers; further pages of a document are added that way, so
// its title is listed once.
void TFastForm::AppendDocumentRow(MemoryDataset& list, int sort, const QString& title, const QString& link,
    const QString& details, int noprintToc, int noprintTitle)
{
    list.appendRow({ NextDocumentRecordId(), sort, title, link, details, noprintToc, noprintTitle });
}

// The engine comes back even when the run was stopped, so the caller has to ask stopped() before
// using the pages. It works on this form's report, so the form must stay alive while it is used.
std::unique_ptr<Engine> TFastForm::PrepareReport()
{
    auto engine = std::make_unique<Engine>(*m_report);
    engine->prepare();
    if (engine->stopped())
        return engine; // Esc: nothing comes of it, nothing to tell
    // In a batch no prompt may hold up the run: the section errors join RunErrors, where
    // AddRunError() drops repeated texts, and the caller reads them there.
    if (CollectErrors) {
        for (const QString& e : std::as_const(SectionErrors))
            AddRunError(e);
        return engine;
    }
    // Everything that went wrong in the run, told once.
    if (!SectionErrors.isEmpty())
        Prompt::current().warning(
            LoadStrOfText("Nie wszystkie tabele wyników dało się zbudować (%1).").arg(SectionErrors.size()),
            (SectionErrors + RunErrors).join(QLatin1Char('\n')));
    else if (!RunErrors.isEmpty())
        Prompt::current().warning(LoadStrOfText("Nie wszystkie załączniki protokołu dało się wydrukować."),
            RunErrors.join(QLatin1Char('\n')));
    return engine;
}

// Unlike PrepareReport() it tells no errors, neither by prompt nor by adding to RunErrors.
std::unique_ptr<Engine> TFastForm::PrepareTemplate()
{
    auto engine = std::make_unique<Engine>(*m_report);
    engine->prepareTemplate();
    return engine;
}

} // namespace vorlix::printout
