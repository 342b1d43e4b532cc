/*
 * Asks the program's site for the newest version number and holds the general download used for
 * it. The address is checked first, then the answer is streamed into a file that takes its final
 * name only after complete success, and that file is read as INI text. The download blocks its
 * caller in a local event loop, while handlers on the reply and a timer may abort it. They share a
 * code, a reason and a stop flag, which are judged once the loop has ended.
 */
#include "shell/onlineversion.h"

#include "base/prompt.h"
#include "shell/messages.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>

namespace vorlix
{

namespace
{

    // Failures where no server answered at all.
    bool noConnection(QNetworkReply::NetworkError error)
    {
        // An abort by the download's own handlers gives OperationCanceledError too, but the caller
        // does not ask here in that case, as it has its own code or stop flag by then.
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError: // the silence limit
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return true;
        default:
            return false;
        }
    }

} // namespace

// Returns the first version entry of the section [vorlix], ignoring case and blanks: "[Vorlix]"
// followed by "Version = 512" gives 512. A missing entry or one that is no whole number gives 0.
int ReadVersionAnswer(const QByteArray& iniText)
{
    bool inSection = false;
    for (QByteArray line : iniText.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            const int end = line.indexOf(']');
            // For "[vorlix]" end is 7 and the six characters from 1 on are the name. Any other
            // heading, or one without its closing bracket, ends the section.
            inSection = end > 0 && line.mid(1, end - 1).trimmed().toLower() == "vorlix";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!inSection || equals < 0 || line.left(equals).trimmed().toLower() != "version")
            continue;
        bool ok = false;
        const int value = line.mid(equals + 1).trimmed().toInt(&ok);
        return ok ? value : 0;
    }
    return 0;
}

// https may go to any host, plain http only to this computer. A host name that is no address
// literal makes a null QHostAddress, which is not loopback.
bool IsAllowedUpdateUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

bool DownloadUpdateFile(const QUrl& url, const QString& folder, const QString& fileName, const DownloadLimits& limits)
{
    // The earlier file goes before anything can fail, so that an old download is not taken for the
    // result of this one.
    const QString path = QDir(folder).filePath(fileName);
    if (QFile::exists(path))
        QFile::remove(path);
    // Returns false in every case, so that callers can report and leave in one statement; quiet
    // drops only the message. Code 1 stands for the address or the file, 2 for no connection, 3
    // for the size limit; otherwise it is the HTTP status or Qt's error number.
    auto fail = [&limits](const QString& reason, int code) {
        if (limits.quiet)
            return false;
        // The program's words for the user; the raw code beneath, for support.
        Prompt::current().error(LoadStrOfText("Wystąpił błąd połączenia internetowego: %1.").arg(reason),
            LoadStrOfText("Kod błędu: %1").arg(code));
        return false;
    };
    if (!IsAllowedUpdateUrl(url))
        return fail(LoadStrOfText("niedozwolony adres %1").arg(url.toDisplayString()), 1);

    QDir().mkpath(folder);
    // Writes to a temporary file; the data appears under path only with commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString(), 1);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Limits the time without any transfer, not the whole download, so a slow but steady one may
    // take longer.
    request.setTransferTimeout(limits.timeoutMs);
    // A redirect is not followed, since its target would not have passed IsAllowedUpdateUrl; a 302
    // ends below as a status other than 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QString reason;
    int code = 0;
    bool stopped = false;
    qint64 received = 0;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        // Counted before writing, so the file does not grow past the limit: with maxBytes 2048,
        // 2048 bytes pass and one more aborts with "2 kB". The code and reason are set before
        // abort(), which ends the reply with an error of its own.
        if (received > limits.maxBytes) {
            code = 3;
            reason = LoadStrOfText("plik jest większy niż %1 kB").arg(limits.maxBytes / 1024);
            reply->abort();
        } else if (file.write(chunk) != chunk.size()) {
            code = 1;
            reason = file.errorString();
            reply->abort();
        }
    });
    QTimer poll;
    if (limits.cancelled) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (limits.cancelled()) {
                stopped = true;
                reply->abort();
            }
        });
        // Polled by a timer so that cancelling also works while no data arrives.
        poll.start(50);
    }
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would not end. User
    // input is let in only when there is a way to cancel; otherwise it is held back so that
    // nothing else is started meanwhile.
    if (!reply->isFinished())
        loop.exec(limits.cancelled ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    poll.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (code == 0 && !stopped && reply->error() != QNetworkReply::NoError) {
        // The status goes first, because a 404 also sets a reply error although a server did
        // answer.
        if (status >= 400) {
            code = status;
            reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        } else if (noConnection(reply->error())) {
            code = 2;
            reason = LoadStrOfText("brak połączenia z internetem");
        } else {
            code = int(reply->error());
            reason = reply->errorString();
        }
    } else if (code == 0 && !stopped && status != 200) {
        code = status;
        reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    delete reply;
    // Stopping is the user's wish, not a failure, so no message is shown.
    if (stopped) {
        file.cancelWriting();
        return false;
    }
    if (code == 0 && !file.commit()) {
        code = 1;
        reason = file.errorString();
    }
    if (code == 0)
        return true;
    file.cancelWriting();
    return fail(reason, code);
}

// Returns -1 when no answer could be fetched or read, and 0 when the answer names no version, so
// callers must tell these from a real number.
int GetOnlineVersion(
    const QString& siteAddress, const QString& downloadFolder, int build, int timeoutMs, bool quiet)
{
    // One closing slash is dropped to avoid a double one: the site path "/app/" becomes
    // "/app/download/lastver.php".
    QUrl url(siteAddress.endsWith(QLatin1Char('/')) ? siteAddress.chopped(1) : siteAddress);
    url.setPath(url.path() + QStringLiteral("/download/lastver.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ver"), QString::number(build));
    query.addQueryItem(QStringLiteral("soft"), QStringLiteral("Zuzozad"));
    url.setQuery(query);
    const QString fileName = QStringLiteral("lastver.html");
    DownloadLimits limits;
    limits.timeoutMs = timeoutMs;
    limits.quiet = quiet;
    if (!DownloadUpdateFile(url, downloadFolder, fileName, limits))
        return -1;
    QFile file(QDir(downloadFolder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return ReadVersionAnswer(file.readAll());
}

} // namespace vorlix
