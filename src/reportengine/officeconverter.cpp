#include "reportengine/officeconverter.h"

#include "base/appservices.h"
#include "base/waitclock.h"
#include "reportengine/engine.h"
#include "reportengine/preparation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

namespace vorlix::report
{

namespace
{

    OfficeConverter* g_installed = nullptr;

    // Runs the event loop until the process has ended or a step has passed.
    void waitAStep(QProcess& p, std::chrono::milliseconds step)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(step, &loop, &QEventLoop::quit);
        loop.exec();
    }

} // namespace

OfficeConverter::OfficeConverter() = default;
OfficeConverter::~OfficeConverter() = default;

OfficeConverter& OfficeConverter::shared()
{
    static OfficeConverter run;
    return g_installed ? *g_installed : run;
}

OfficeConverter* OfficeConverter::install(OfficeConverter* converter)
{
    OfficeConverter* previous = g_installed;
    g_installed = converter;
    return previous;
}

OfficeConverter::Result OfficeConverter::toPdf(
    const QString& document, const KeepGoing& keepGoing, const TextOf& textOf)
{
    const QFileInfo info(document);
    // The reason is kept alone and in Polish: a copy of the document under
    // another name is named as it is, and a later printout in another
    // language says it in its own.
    auto told = [&](const Outcome& o) {
        Result r { o.pdf, {}, o.stopped };
        if (!o.reason.isEmpty())
            r.error = textIn(textOf, QStringLiteral("Dokumentu %1 nie wydrukowano: %2"),
                { info.fileName(), textIn(textOf, o.reason, o.args) });
        return r;
    };
    auto failed = [&told](const QString& why, const QStringList& args = {}) {
        return told({ {}, why, args, false });
    };
    QFile f(document);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("nie znaleziono pliku %1."), { document });
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return failed(QStringLiteral("nie można odczytać pliku %1."),
            { document }); // untranslated: told() translates it
    const QByteArray key = hash.result();
    if (const auto it = m_done.constFind(key); it != m_done.constEnd())
        return told(*it);
    if (m_converting) {
        // Asked again from inside a wait (another printout started meanwhile):
        // one office program at a time on the one profile.
        return failed(QStringLiteral("LibreOffice zamienia właśnie inny dokument na PDF; wydrukuj protokół "
                                     "ponownie, gdy skończy.")); // untranslated: told() translates it
    }
    m_converting = true;
    bool keep = false;
    const Outcome o = convert(document, keepGoing, keep);
    m_converting = false;
    if (keep)
        m_done.insert(key, o);
    return told(o);
}

// Keep says whether the outcome came from a conversion (kept) or from
// something tried again at no cost.
OfficeConverter::Outcome OfficeConverter::convert(
    const QString& document, const KeepGoing& keepGoing, bool& keep)
{
    const QFileInfo info(document);
    const QString office = QStandardPaths::findExecutable(program);
    if (office.isEmpty())
        return { {},
            QStringLiteral("nie znaleziono programu LibreOffice (%1), który zamienia dokumenty Word na PDF."),
            { program } }; // untranslated: told() translates it
    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid()) {
            m_dir.reset();
            return { {}, QStringLiteral("nie można utworzyć folderu tymczasowego."),
                {} }; // untranslated: told() translates it
        }
    }
    // A copy in a folder of its own: the office program leaves its lock and
    // output files beside the document it opens.
    const QDir job(m_dir->filePath(QStringLiteral("job%1").arg(++m_jobs)));
    const QString copy = job.filePath(QStringLiteral("dokument.") + info.suffix());
    if (!QDir().mkpath(job.filePath(QStringLiteral("pdf"))) || !QFile::copy(document, copy))
        return { {}, QStringLiteral("nie można skopiować pliku do folderu tymczasowego."),
            {} }; // untranslated: told() translates it

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(job.path());
    // Its own process group: a stop takes the office program's children along.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    WaitClock& clock = WaitClock::current();
    const qint64 deadline = clock.NowMs() + timeLimit.count();
    p.start(office,
        { QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
            job.filePath(QStringLiteral("pdf")), copy });
    bool stopped = false;
    bool late = false;
    auto stopGroup = [&p] {
        if (const qint64 pid = p.processId(); pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        p.kill(); // the program itself, should its group not have been made
    };
    auto stop = [&] {
        if (p.state() == QProcess::NotRunning || late || stopped)
            return;
        stopped = true;
        stopGroup();
    };
    // The limit is watched by a timer of its own, so it holds whatever loop
    // runs meanwhile (a dialog the user opened while the window is live).
    QTimer limit;
    limit.setInterval(step);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        if (p.state() != QProcess::NotRunning && !late && !stopped && clock.NowMs() >= deadline) {
            late = true;
            stopGroup();
        }
    });
    limit.start();
    // Quitting, or a stop of the whole preparation, ends the office program at once.
    QMetaObject::Connection quit;
    if (QCoreApplication* app = QCoreApplication::instance())
        quit = QObject::connect(app, &QCoreApplication::aboutToQuit, stop);
    const Preparation::Stoppable stoppable(stop);
    while (p.state() != QProcess::NotRunning && !stopped && !late) {
        if (keepGoing && !keepGoing()) {
            stop();
            break;
        }
        if (clock.NowMs() >= deadline) {
            late = true;
            stopGroup();
            break;
        }
        waitAStep(p, step);
    }
    limit.stop();
    QObject::disconnect(quit);
    if (stopped || late) {
        // Killed, it ends at once (the loop may already be quitting: no event loop to wait in).
        p.waitForFinished(int(std::chrono::milliseconds(std::chrono::seconds(10)).count()));
        QDir(job.path()).removeRecursively();
        if (stopped)
            return { {}, {}, {}, true };
        keep = true;
        return { {},
            QStringLiteral(
                "LibreOffice nie zamienił go na PDF w ciągu %1 s (tyle czeka wydruk)."), // untranslated:
                                                                                         // told() translates
                                                                                         // it
            { QString::number(std::chrono::duration_cast<std::chrono::seconds>(timeLimit).count()) } };
    }
    if (p.error() == QProcess::FailedToStart)
        return { {}, QStringLiteral("nie można uruchomić programu %1: %2"),
            { office, p.errorString() } }; // untranslated: told() translates it
    const QString pdf = job.filePath(QStringLiteral("pdf/dokument.pdf"));
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(pdf).isFile()) {
        const QString said = QString::fromLocal8Bit(p.readAll()).trimmed();
        keep = true;
        return { {}, QStringLiteral("LibreOffice nie zamienił go na PDF (kod %1)%2"),
            { QString::number(p.exitCode()),
                said.isEmpty() ? QStringLiteral(".")
                               : QStringLiteral(": ") + said } }; // untranslated: told() translates it
    }
    keep = true;
    return { pdf, {}, {} };
}

OfficeConverter::Result WordDocumentAsPdf(Engine& engine, AppServices& services, const QString& document)
{
    if (engine.stopped())
        return { {}, {}, true };
    OfficeConverter::Result r = OfficeConverter::shared().toPdf(
        document,
        [&engine, &services] {
            // A step that keeps the bar where it is: a batch's bar counts protocols.
            if (!services.ShowStatusProgress(0, -1, {}, 0) || Preparation::StopAsked())
                engine.stop();
            return !engine.stopped();
        },
        engine.report().textOf);
    if (r.stopped)
        engine.stop();
    return r;
}

} // namespace vorlix::report
