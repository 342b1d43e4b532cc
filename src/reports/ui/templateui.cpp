/*
 * Shows one protocol on screen, or prints a list of them, through the same report form. Both entry
 * points first give way to a printout already running, then open a protocol through OpenChecked,
 * which tells a missing protocol from one whose data failed to load. The preview hands its steps
 * to ShowProtocolPreview as callbacks on a local form. The batch wraps one form in TemplateBatch,
 * which RunPrintBatch uses as its source; errors and notices travel back through it as text.
 */
#include "reports/ui/templateui.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "database/database.h"
#include "printout/printoutrunner.h"
#include "reportengine/preparation.h"
#include "reports/reportsform.h"

#include <QPrinter>

namespace vorlix::reports
{

using namespace report;

namespace
{

    QString JobName(const TReportsForm& form)
    {
        return LoadStrOfText("VORLIX+ Protokół nr ") + form.ProtocolNumber();
    }

    // Opens and checks one protocol; the reason goes to error when it is not printable.
    bool OpenChecked(TReportsForm& form, int id, const QStringList& printKinds, QString& error,
        bool* missing = nullptr, QString* notice = nullptr)
    {
        if (!form.OpenReportData(id, printKinds)) {
            error = form.RunErrors.join(QStringLiteral("; "));
            return false;
        }
        // The data can open without an error and still hold no row, which is how an unknown id
        // shows up. A caller that passes missing can word that case itself.
        if (form.DataReport.prot_view.isEmpty()) {
            if (missing)
                *missing = true;
            error = LoadStrOfText("Protokół (id %1) nie istnieje w bazie danych.").arg(id);
            return false;
        }
        // An incomplete protocol still counts as opened: the finding goes to notice, if there is
        // one, and does not turn the result to false.
        const QString lacks = form.CheckCompleteness(notice != nullptr);
        if (notice)
            *notice = lacks;
        return true;
    }

    // Confirmations of the database module stay quiet while a batch runs.
    class NoConfirmScope
    {
    public:
        // Remembers the flag as found instead of assuming false, so a scope opened inside another
        // leaves it set until the outer one ends.
        explicit NoConfirmScope(TDataProt& db)
            : m_db(db)
            , m_was(db.NoConfirm)
        {
            m_db.NoConfirm = true;
        }
        ~NoConfirmScope() { m_db.NoConfirm = m_was; }
        // A copy would restore the flag a second time, perhaps while the first scope still needs
        // it set.
        NoConfirmScope(const NoConfirmScope&) = delete;
        NoConfirmScope& operator=(const NoConfirmScope&) = delete;

    private:
        TDataProt& m_db;
        bool m_was;
    };

    // Holds references to the form and the print kinds, so both must outlive the run. The one form
    // is reused: Open loads the next protocol into it, and Prepare, Errors and Number then speak
    // for that protocol.
    class TemplateBatch : public printout::BatchSource
    {
    public:
        TemplateBatch(TReportsForm& form, const QStringList& printKinds)
            : m_form(form)
            , m_printKinds(printKinds)
        {
        }
        Opened Open(int id, QString& job, QString& error) override
        {
            bool missing = false;
            const bool ok = OpenChecked(m_form, id, m_printKinds, error, &missing, &m_notice);
            // Collected with others at the end: the notice names its protocol.
            if (ok && !m_notice.isEmpty())
                m_notice.replace(LoadStrOfText("Protokół jest niekompletny:"),
                    LoadStrOfText("Protokół nr %1 jest niekompletny:").arg(m_form.ProtocolNumber()));
            // With no number to name the job by, the job gets the bare word and the error the rest
            // of the sentence, in place of the longer text with the id.
            if (missing) {
                job = LoadStrOfText("Protokół");
                error = LoadStrOfText("nie istnieje w bazie danych.");
            } else {
                job = JobName(m_form);
            }
            return ok ? Opened::Ready : Opened::Failed;
        }
        // A fresh report per protocol: every preparation starts from the template.
        std::unique_ptr<Engine> Prepare() override { return m_form.PrepareReport(); }
        QStringList Errors() const override { return m_form.RunErrors; }
        QString Number() const override { return m_form.ProtocolNumber(); }
        QString Notice() const override { return m_notice; }

    private:
        TReportsForm& m_form;
        QString m_notice;
        const QStringList& m_printKinds;
    };

} // namespace

void PreviewProtocolWithTemplate(TDataProt& dataProt, TSettings& settings, QWidget* parent, int protocolId,
    const QStringList& printKinds, const std::function<void(PreviewWindow&)>& shown)
{
    // One printout at a time: another one's wait lets this click through.
    if (Preparation::TellBusy())
        return;
    TReportsForm form(dataProt, settings);
    QString error;
    form.CollectErrors = true;
    if (!OpenChecked(form, protocolId, printKinds, error)) {
        Prompt::current().error(error);
        return;
    }
    // Errors are gathered for the single message above only while opening; the flag is off again
    // before the preview prepares anything.
    form.CollectErrors = false;
    printout::ProtocolPreview run;
    // Errors of an earlier preparation are cleared first. A stopped run gives null and reports no
    // errors.
    run.prepare = [&form]() -> std::shared_ptr<const PreparedReport> {
        form.RunErrors.clear();
        auto engine = form.PrepareReport();
        if (engine->stopped())
            return nullptr;
        engine->reportErrors();
        return std::make_shared<PreparedReport>(engine->prepared());
    };
    run.zoom = form.PreviewZoom;
    run.jobName = JobName(form);
    run.protocolNumber = form.ProtocolNumber();
    // Like prepare, this holds the local form by reference, so neither callback may be called once
    // this function has returned.
    run.afterPrint = [&form] { form.frxReportAfterPrintReport(); };
    printout::ShowProtocolPreview(settings, parent, run, shown);
}

printout::BatchResult PrintProtocolsWithTemplate(TDataProt& dataProt, TSettings& settings, AppServices& app,
    const QList<int>& ids, const QStringList& printKinds, const printout::AskBatchPrint& ask)
{
    if (Preparation::TellBusy())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    PrintOptions options;
    printout::BatchPreview preview;
    // Only a single protocol can be previewed from the question; otherwise preview stays an empty
    // function. The preview opens a form of its own, apart from the batch's form below.
    if (ids.size() == 1)
        preview = [&dataProt, &settings, &printKinds, id = ids.first()](QWidget* owner) {
            PreviewProtocolWithTemplate(dataProt, settings, owner, id, printKinds);
        };
    if (!ask || !ask(printer, options, int(ids.size()), preview) || ids.isEmpty())
        return {};
    // Set only after the question, so a preview opened from there runs with the flag unchanged.
    // Declared before form and source, it restores the flag after both are destroyed.
    NoConfirmScope quiet(dataProt);
    TReportsForm form(dataProt, settings);
    form.CollectErrors = true;
    form.Services = &app;
    TemplateBatch source(form, printKinds);
    return printout::RunPrintBatch(ids, printer, options, app, source);
}

} // namespace vorlix::reports
