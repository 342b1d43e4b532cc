/*
 * Takes a protocol from the database to paper, a PDF or an export file: a TFastForm holds the
 * data, an engine the report. The order is fixed: open the data, make sure a protocol came, check
 * its completeness, prepare, see whether the user stopped it, and only then print or write. Export
 * goes through this once by way of Open. PrintBatch wraps one form in a BatchSource, and
 * RunPrintBatch drives that source id by id with one printer and one set of used file names.
 * Failures and notices gather in a BatchResult and are told in one message at the end.
 */
#include "printout/printoutrunner.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "protocol/waitcursor.h"
#include "reportengine/preparation.h"
#include "reportengine/reportexport.h"
#include "reportengine/reportpainter.h"
#include "shell/messages.h"
#include "shell/protexport.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QSet>

namespace vorlix::printout
{

using namespace report;

PrintoutRunner::PrintoutRunner(TDataProt& dataProt, TSettings& settings)
    : m_dataProt(dataProt)
    , m_settings(settings)
{
}

// Two cases count as failure: the data did not open, or it opened with no row for the id. With
// error given, the form's messages in RunErrors come back joined by line breaks; without it, only
// the missing protocol is told here.
std::unique_ptr<TFastForm> PrintoutRunner::Open(int protocolId, QString* error)
{
    auto form = std::make_unique<TFastForm>(m_dataProt, m_settings);
    // Collecting is on for the opening alone. The form is handed out with it off, so a caller that
    // wants it later must set it, as PrintBatch does on its own form.
    form->CollectErrors = error != nullptr;
    const bool opened = form->OpenReportData(protocolId);
    form->CollectErrors = false;
    QString reason;
    if (!opened)
        reason = form->RunErrors.join(QLatin1Char('\n'));
    else if (form->prot_new_view.isEmpty())
        reason = LoadStrOfText("Protokół (id %1) nie istnieje w bazie danych.").arg(protocolId);
    // Both tests are needed: a failed opening can leave RunErrors empty, and an empty reason must
    // not pass for success.
    if (opened && reason.isEmpty()) {
        form->CheckCompleteness(false);
        return form;
    }
    if (error)
        *error = reason;
    else if (opened)
        Prompt::current().error(reason); // a failed opening has told its own error
    return nullptr;
}

QString PrintoutRunner::JobName(const TFastForm& form)
{
    return LoadStrOfText("VORLIX+ Protokół nr ") + form.ProtocolNumber();
}

QString PrintoutRunner::ConditionsText(int protocolId)
{
    TFastForm form(m_dataProt, m_settings);
    return form.OpenReportData(protocolId) ? form.BuildConditionsText() : QString();
}

bool PrintoutRunner::Export(int protocolId, const QString& path, QString* error)
{
    if (Preparation::Running()) {
        // Asked from inside another printout's wait: one at a time.
        if (error)
            *error = Preparation::BusyText();
        else
            Preparation::TellBusy();
        return false;
    }
    if (!exportFormatOf(path)) {
        if (error)
            *error = LoadStrOfText("Nieznany rodzaj pliku eksportu: %1").arg(path);
        return false;
    }
    auto form = Open(protocolId, error);
    if (!form)
        return false;
    auto engine = form->PrepareReport();
    if (engine->stopped()) {
        // Esc: the file stays as it was.
        if (error)
            *error = QStringLiteral("Eksport przerwano.");
        return false;
    }
    PreparedReport out = engine->prepared();
    const QString number = form->ProtocolNumber();
    out.title = LoadStr(21100) + number;
    out.subject = LoadStr(21120);
    // The user and the non-empty header lines, joined by commas. With user "A" and the header line
    // "B\n\n C " the author is "A, B, C"; with no user it is "B, C", without a leading comma.
    QString author = m_settings.HeaderLineUser;
    for (QString line : m_settings.HeaderLine.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (!line.isEmpty())
            author += (author.isEmpty() ? QString() : QStringLiteral(", ")) + line;
    }
    out.author = author;
    out.keywords = LoadStr(21110) + form->HeaderValue(QStringLiteral("customer_firm")).toString()
        + QStringLiteral(", ") + form->HeaderValue(QStringLiteral("object_description")).toString();
    ExportOptions options;
    options.replace = true;
    return exportReport(out, path, options, error) == ExportResult::Done;
}

QString NoPrinterText(const QPrinter& printer)
{
    const QString what = printer.printerName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat
        ? QCoreApplication::translate("vorlix::printout::PrintoutRunner",
            "Nie można rozpocząć wydruku: nie wybrano drukarki albo w systemie nie ma żadnej drukarki.")
        : QCoreApplication::translate("vorlix::printout::PrintoutRunner",
            "Nie można rozpocząć wydruku: drukarka „%1” jest niedostępna.")
              .arg(printer.printerName());
    return what + QLatin1Char('\n')
        + QCoreApplication::translate("vorlix::printout::PrintoutRunner",
            "Wybierz znowu „Drukuj” (na liście protokołów albo w edytorze protokołu), w oknie wydruku "
            "naciśnij „Opcje wydruku” i wybierz inną drukarkę albo wydruk do pliku PDF.");
}

BatchResult RunPrintBatch(const QList<int>& ids, QPrinter& printer, const PrintOptions& options,
    AppServices& app, BatchSource& source, const std::function<void(int, const QString&)>& beforeJob)
{
    BatchResult result;
    if (ids.isEmpty())
        return result;
    // Without a printer (or a PDF file in its place) every job would fail alike: the user is
    // told once what to do instead. With no printer in the system Qt prints to a PDF file.
    // A caller that names each job's file itself (beforeJob) needs no file at the start.
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    // A native printer must be valid; a file output needs a name or a beforeJob that can set one.
    // PDF output without a file name goes on when beforeJob is given and ends here when it is not.
    if (native ? !printer.isValid() : (printer.outputFileName().isEmpty() && !beforeJob)) {
        result.failures << NoPrinterText(printer);
        Prompt::current().error(result.failures.first());
        return result;
    }
    WaitCursor wait;
    // Jobs to one PDF file would each replace the one before: one file per protocol instead.
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    const QString chosen = toPdf ? printer.outputFileName() : QString();
    const QDir folder = QFileInfo(chosen).absoluteDir();
    // Names given out in this run. The set goes through both naming calls, so that two protocols
    // with the same number do not end in one file.
    QSet<QString> used;
    QString refused;
    app.ShowStatusProgress(1, 0, LoadStr(21380), int(ids.size()));
    for (int i = 0; i < ids.size(); ++i) {
        if (!app.ShowStatusProgress(0, i, {}, 0)) {
            result.stopped = true; // the protocols printed so far stay printed
            break;
        }
        const int id = ids[i];
        QString job;
        QString error;
        const BatchSource::Opened opened = source.Open(id, job, error);
        if (opened == BatchSource::Opened::Skip)
            continue;
        if (opened == BatchSource::Opened::Failed) {
            result.failures << QStringLiteral("%1 (id %2): %3").arg(job).arg(id).arg(error);
            continue;
        }
        if (const QString notice = source.Notice(); !notice.isEmpty())
            result.notices << notice;
        auto engine = source.Prepare();
        if (engine->stopped()) {
            result.stopped = true; // Esc while it was prepared: this one is not printed
            break;
        }
        // A single protocol goes to the chosen file itself. With several, only that file's folder
        // counts: three ids and the choice out/all.pdf give files in out named by the protocol
        // numbers.
        if (!chosen.isEmpty() && ids.size() > 1) {
            QString target = ProtExport::UniqueInRun(
                folder.filePath(ProtExport::FileNameOf(source.Number(), QStringLiteral(".pdf"))), used);
            // A file written before this run is replaced only on Yes; No gives the new one a free name.
            if (QFileInfo(target).isFile()
                && !Prompt::current().confirm(
                    LoadStr(99100).arg(QDir::toNativeSeparators(target)), Prompt::No))
                target = ProtExport::FreeName(target, used);
            printer.setOutputFileName(target);
        }
        // Called after the target is set, so it can still put its own file name on the printer.
        // That is why the name is read back from the printer below and not taken from target.
        if (beforeJob)
            beforeJob(id, job);
        // The printed mark follows only a complete job (the after-print event).
        if (!engine->print(printer, options, job, &error)) {
            if (native && error == PrintNotStarted()) {
                // The printer takes no job: the next ones would fail the same way.
                refused = NoPrinterText(printer);
                result.failures << refused;
                break;
            }
            const QString file = toPdf ? printer.outputFileName() : QString();
            result.failures << job + QStringLiteral(": ")
                    + (error.isEmpty() ? LoadStrOfText("Nie można zapisać pliku %1.").arg(file) : error);
            continue;
        }
        result.printed << job;
        if (toPdf && !printer.outputFileName().isEmpty())
            result.files << QDir::toNativeSeparators(printer.outputFileName());
        // The job did print and stands in printed too, but its errors go to failures, which makes
        // Complete() false.
        for (const QString& e : source.Errors())
            result.failures << job + QStringLiteral(": ") + e;
    }
    // Gives the caller's printer its file name back; otherwise the last protocol's file would stay
    // on it as the chosen one. The loop is left by break, not return, so that this and the closing
    // progress call are reached.
    if (!chosen.isEmpty())
        printer.setOutputFileName(chosen);
    app.ShowStatusProgress(2, 0, {}, 0);

    // One message at the end: what failed, what was written where, what the protocols lack.
    QStringList detail;
    if (!result.failures.isEmpty())
        detail << result.failures.join(QLatin1Char('\n'));
    if (!result.files.isEmpty())
        detail << LoadStrOfText("Zapisane pliki PDF:\n") + result.files.join(QLatin1Char('\n'));
    if (!result.notices.isEmpty())
        detail << result.notices.join(QStringLiteral("\n\n"));
    const QString details = detail.join(QStringLiteral("\n\n"));
    // At most one message, the gravest case first. A refused printer is told alone; failures bring
    // the files and notices along as details; a print on paper with nothing to tell ends silently.
    if (!refused.isEmpty())
        Prompt::current().error(refused);
    else if (!result.failures.isEmpty())
        Prompt::current().error(
            LoadStrOfText("Nie wszystkie protokoły zostały wydrukowane bez błędów."), details);
    else if (!result.files.isEmpty())
        Prompt::current().information(
            LoadStrOfText("Zapisano pliki PDF: %1 w folderze %2")
                .arg(result.files.size())
                .arg(QDir::toNativeSeparators(QFileInfo(result.files.first()).absolutePath()))
            + QStringLiteral("\n\n") + details);
    else if (!result.notices.isEmpty())
        Prompt::current().information(details);
    return result;
}

BatchResult PrintoutRunner::PrintBatch(const QList<int>& ids, QPrinter& printer, const PrintOptions& options,
    AppServices& app, const std::function<void(int, const QString&)>& beforeJob)
{
    class Source : public BatchSource
    {
    public:
        Source(TFastForm& form)
            : m_form(form)
        {
        }
        Opened Open(int id, QString& job, QString& error) override
        {
            const bool opened = m_form.OpenReportData(id);
            if (opened && m_form.prot_new_view.isEmpty())
                return Opened::Skip; // gone from the database meanwhile
            job = JobName(m_form);
            if (!opened) {
                error = m_form.RunErrors.join(QStringLiteral("; "));
                return Opened::Failed;
            }
            m_notice = m_form.CheckCompleteness(true);
            return Opened::Ready;
        }
        std::unique_ptr<Engine> Prepare() override { return m_form.PrepareReport(); }
        QStringList Errors() const override { return m_form.RunErrors; }
        QString Number() const override { return m_form.ProtocolNumber(); }
        QString Notice() const override { return m_notice; }

    private:
        TFastForm& m_form;
        QString m_notice;
    };
    // The source holds only a reference, so the form must outlive it. As one form is opened again
    // for each id, Number, Notice and Errors speak of the protocol opened last.
    TFastForm form(m_dataProt, m_settings);
    form.CollectErrors = true;
    form.Services = &app;
    Source source(form);
    return RunPrintBatch(ids, printer, options, app, source, beforeJob);
}

} // namespace vorlix::printout
