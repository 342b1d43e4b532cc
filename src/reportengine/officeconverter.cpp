#include "reportengine/officeconverter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

namespace vorlix::report
{

OfficeConverter::OfficeConverter() = default;
OfficeConverter::~OfficeConverter() = default;

OfficeConverter::Result OfficeConverter::toPdf(const QString& document)
{
    const QFileInfo info(document);
    const QString key = info.absoluteFilePath() + QLatin1Char('|')
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
        + QString::number(info.size());
    if (const auto it = m_done.constFind(key); it != m_done.constEnd())
        return *it;
    Result r = convert(document);
    m_done.insert(key, r);
    return r;
}

OfficeConverter::Result OfficeConverter::convert(const QString& document)
{
    const QFileInfo info(document);
    auto failed = [&info](const QString& why) {
        return Result { {}, QStringLiteral("Dokumentu %1 nie wydrukowano: %2").arg(info.fileName(), why) };
    };
    if (!info.isFile())
        return failed(QStringLiteral("nie znaleziono pliku %1.").arg(document));
    const QString office = QStandardPaths::findExecutable(program);
    if (office.isEmpty())
        return failed(
            QStringLiteral("nie znaleziono programu LibreOffice (%1), który zamienia dokumenty Word na PDF.")
                .arg(program));
    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid()) {
            m_dir.reset();
            return failed(QStringLiteral("nie można utworzyć folderu tymczasowego."));
        }
    }
    // A copy in a folder of its own: the office program leaves its lock and
    // output files beside the document it opens.
    const QDir job(m_dir->filePath(QStringLiteral("job%1").arg(++m_jobs)));
    const QString copy = job.filePath(QStringLiteral("dokument.") + info.suffix());
    if (!QDir().mkpath(job.filePath(QStringLiteral("pdf"))) || !QFile::copy(document, copy))
        return failed(QStringLiteral("nie można skopiować pliku do folderu tymczasowego."));

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(job.path());
    // Its own process group: a stop takes the office program's children along.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(office,
        { QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
            job.filePath(QStringLiteral("pdf")), copy });
    if (!p.waitForStarted())
        return failed(QStringLiteral("nie można uruchomić programu %1: %2").arg(office, p.errorString()));
    if (!p.waitForFinished(int(timeLimit.count()))) {
        ::kill(-pid_t(p.processId()), SIGKILL);
        p.waitForFinished(5000);
        return failed(QStringLiteral("LibreOffice nie zamienił go na PDF w ciągu %1 s.")
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(timeLimit).count()));
    }
    const QString pdf = job.filePath(QStringLiteral("pdf/dokument.pdf"));
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(pdf).isFile()) {
        const QString said = QString::fromLocal8Bit(p.readAll()).trimmed();
        return failed(QStringLiteral("LibreOffice nie zamienił go na PDF (kod %1)%2")
                          .arg(p.exitCode())
                          .arg(said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said));
    }
    return { pdf, {} };
}

} // namespace vorlix::report
