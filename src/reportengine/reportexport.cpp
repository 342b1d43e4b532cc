/*
 * Turns a prepared report into a file on disk, going from name to format, to a writer, to a final
 * rename. The extension is settled first, so an unknown one fails before anything is created. An
 * existing target is then refused, confirmed or accepted according to the options. The chosen
 * writer fills a temporary file by name, and its permissions are set before the rename makes it
 * visible under the target name. Until that rename succeeds, every return leaves the removal of
 * the temporary file to its destructor.
 */
#include "reportengine/reportexport.h"

#include "base/prompt.h"
#include "reportengine/reportpainter.h"
#include "reportengine/rtfexport.h"
#include "reportengine/xlsxexport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

#include <QCoreApplication>
#include <sys/stat.h>

namespace vorlix::report
{

namespace
{

    // rw for everyone less the user's file-creation mask, as a plain new file gets.
    std::filesystem::perms NewFilePermissions()
    {
        // umask can only be read by setting it, so the second call puts the old value back at
        // once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a mask of 022 this gives 0644.
        return std::filesystem::perms(0666 & ~mask);
    }

} // namespace

std::optional<ExportFormat> exportFormatOf(const QString& fileName)
{
    // Only the part after the last dot counts, in any case: "sales.2024.PDF" gives "pdf".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xls"))
        return ExportFormat::Xlsx;
    if (suffix == QLatin1String("rtf"))
        return ExportFormat::Rtf;
    return std::nullopt;
}

QString exportedFileName(const QString& fileName)
{
    // The name keeps its own case, so "a.XLS" becomes "a.XLSx"; an ".xlsx" name passes through
    // unchanged.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return fileName + QLatin1Char('x');
    return fileName;
}

ExportResult exportReport(const PreparedReport& report, const QString& fileName, const ExportOptions& options,
    QString* error, QString* written)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return ExportResult::Failed;
    };
    const auto format = exportFormatOf(fileName);
    if (!format)
        return fail(
            QCoreApplication::translate("vorlix::report::Engine", "Nieznany rodzaj pliku eksportu: %1")
                .arg(fileName));
    // From here on the checks concern the file really written: exporting to "a.xls" asks about an
    // existing "a.xlsx".
    const QString target = exportedFileName(fileName);
    const QFileInfo info(target);
    if (info.exists()) {
        if (info.isDir())
            return fail(
                QCoreApplication::translate("vorlix::report::Engine", "%1 jest folderem.").arg(target));
        // With replace the new file is renamed over it below, once complete.
        if (options.batch && !options.replace)
            return fail(QCoreApplication::translate(
                "vorlix::report::Engine", "Plik %1 już istnieje i nie zostanie zastąpiony.")
                            .arg(target));
        // Reached with an existing file only outside a batch. Declining returns Cancelled and
        // leaves *error untouched.
        if (!options.replace
            && !Prompt::current().confirm(QCoreApplication::translate("vorlix::report::Engine",
                                              "Plik %1 już istnieje. Czy zastąpić go?")
                                              .arg(target),
                Prompt::No))
            return ExportResult::Cancelled;
    }

    // Placed in the target's own directory because a rename cannot cross file systems. Qt replaces
    // the XXXXXX with a unique part.
    QTemporaryFile temp(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return fail(QCoreApplication::translate("vorlix::report::Engine", "Nie można zapisać pliku %1: %2")
                        .arg(target, temp.errorString()));
    const QString tempName = temp.fileName();
    // Closing keeps the file on disk; the writers open it again by name.
    temp.close();

    QString why;
    bool ok = false;
    switch (*format) {
    case ExportFormat::Pdf:
        ok = writePdf(report, tempName, &why);
        break;
    case ExportFormat::Xlsx:
        ok = writeXlsx(report, tempName, &why);
        break;
    case ExportFormat::Rtf:
        ok = writeRtf(report, tempName, &why);
        break;
    }
    if (!ok)
        return fail(QCoreApplication::translate("vorlix::report::Engine", "Nie można zapisać pliku %1: %2")
                        .arg(target, why));
    // The temporary file was the owner's alone; the export gets what the file
    // it replaces had, or what any new file of the user gets.
    const std::string targetPath = QFile::encodeName(info.absoluteFilePath()).toStdString();
    const auto perms
        = info.exists() ? std::filesystem::status(targetPath).permissions() : NewFilePermissions();
    std::error_code ec;
    std::filesystem::permissions(QFile::encodeName(tempName).toStdString(), perms, ec);
    std::filesystem::rename(QFile::encodeName(tempName).toStdString(),
        QFile::encodeName(info.absoluteFilePath()).toStdString(), ec);
    if (ec)
        return fail(QCoreApplication::translate("vorlix::report::Engine", "Nie można zapisać pliku %1: %2")
                        .arg(target, QString::fromStdString(ec.message())));
    // The temporary name is gone after the rename, so the destructor has nothing left to remove.
    temp.setAutoRemove(false);
    if (written)
        *written = info.absoluteFilePath();
    return ExportResult::Done;
}

} // namespace vorlix::report
