#include "shell/onlineversion.h"

#include "base/prompt.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrlQuery>

namespace vorlix
{

namespace
{

    // Failures where no server answered at all.
    bool noConnection(QNetworkReply::NetworkError error)
    {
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

int ReadVersionAnswer(const QByteArray& iniText)
{
    bool inSection = false;
    for (QByteArray line : iniText.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            const int end = line.indexOf(']');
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

bool DownloadUpdateFile(const QUrl& url, const QString& folder, const QString& fileName, int timeoutMs)
{
    const QString path = QDir(folder).filePath(fileName);
    if (QFile::exists(path))
        QFile::remove(path);

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    QString reason;
    int code = 0;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        if (status >= 400) {
            code = status;
            reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        } else if (noConnection(reply->error())) {
            code = 2;
            reason = QStringLiteral("brak połączenia");
        } else {
            code = int(reply->error());
            reason = reply->errorString();
        }
    } else {
        QDir().mkpath(folder);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(reply->readAll()) < 0 || !file.commit()) {
            code = 1;
            reason = file.errorString();
        }
    }
    reply->deleteLater();
    if (code == 0)
        return true;
    Prompt::current().error(QStringLiteral("Wystąpił błąd połączenie internetowego: ") + reason
        + QStringLiteral(" (") + QString::number(code) + QLatin1Char(')'));
    return false;
}

int GetOnlineVersion(const QString& siteAddress, const QString& downloadFolder, int build, int timeoutMs)
{
    QUrl url(siteAddress.endsWith(QLatin1Char('/')) ? siteAddress.chopped(1) : siteAddress);
    url.setPath(url.path() + QStringLiteral("/download/lastver.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ver"), QString::number(build));
    query.addQueryItem(QStringLiteral("soft"), QStringLiteral("Zuzozad"));
    url.setQuery(query);
    const QString fileName = QStringLiteral("lastver.html");
    if (!url.isValid() || url.scheme().isEmpty()
        || !DownloadUpdateFile(url, downloadFolder, fileName, timeoutMs))
        return -1;
    QFile file(QDir(downloadFolder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return ReadVersionAnswer(file.readAll());
}

} // namespace vorlix
