#include "database/backup.h"

#include "base/appservices.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/damagedfile.h"
#include "database/database.h"
#include "database/databasecheck.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>
#include <filesystem>

namespace vorlix
{

namespace
{

    QString noTrailingSlash(QString path)
    {
        while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
            path.chop(1);
        return path;
    }

    // Makes the folder when it is missing; false when it is not a usable folder.
    bool ensureFolder(const QString& folder)
    {
        if (folder.isEmpty())
            return false;
        QFileInfo info(folder);
        if (!info.exists())
            QDir().mkpath(folder);
        info.refresh();
        return info.isDir() && info.isWritable();
    }

    // The folder part of a target; empty when the name has none.
    QString folderOf(const QString& fileName)
    {
        const int slash
            = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
        if (slash < 0)
            return QString();
        return slash == 0 ? fileName.left(1) : fileName.left(slash);
    }

} // namespace

QString BackupFileName(const QString& folder, const QString& databaseFile, const QDate& day)
{
    if (folder.trimmed().isEmpty())
        return QString();
    // The database's own name keeps the archives of two databases apart; a
    // second archive of the day gets a number instead of replacing the first.
    QString stem = noTrailingSlash(folder) + QStringLiteral("/Kopia bazy danych ");
    const QString own = QFileInfo(databaseFile).completeBaseName();
    if (!own.isEmpty())
        stem += own + QLatin1Char(' ');
    stem += QStringLiteral("z dnia ") + day.toString(QStringLiteral("yyyy-MM-dd"));
    QString name = stem + QStringLiteral(".mdb");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral(" (%1).mdb").arg(n);
    return name;
}

bool CopyDatabaseFile(
    const QString& source, const QString& target, QString* error, bool replace, CopyDamage* damage)
{
    if (damage)
        *damage = CopyDamage::None;
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Opening a missing file would make an empty database of it.
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("Brak pliku bazy danych: ") + source);
    // A copy renamed over the database itself would cut it from its open connection.
    std::error_code sameError;
    if (std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(source).toStdString()),
            std::filesystem::path(QFile::encodeName(target).toStdString()), sameError)
        || DatabaseOpenMarker::isHeld(target))
        return fail(LoadStr(91702) + QLatin1Char('\n') + target);
    // The read-only copy below cannot roll a hot journal back itself.
    if (QString recoverError; !RecoverHotJournal(source, &recoverError))
        return fail(recoverError);
    const QString temporary
        = target + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    const QString name = QStringLiteral("vorlix-copy-") + QUuid::createUuid().toString(QUuid::Id128);
    QString failure;
    CopyDamage found = CopyDamage::None;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        QString readError;
        if (!db.open()) {
            failure = DatabaseErrorText(db.lastError());
        } else {
            // An emptied or foreign file is no copy worth keeping.
            const auto tables = SelectValue(db,
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), {}, &readError);
            if (!tables || tables->toInt() == 0) {
                failure = LoadStr(91704) + QLatin1Char('\n') + source
                    + (readError.isEmpty() ? QString() : QLatin1Char('\n') + readError);
                found = DamagedFile::IsDamage(readError) ? CopyDamage::Source : CopyDamage::None;
            } else if (!ExecSql(db, QStringLiteral("VACUUM INTO :target"),
                           { { QStringLiteral("target"), temporary } }, &failure)) {
                QFile::remove(temporary);
                found = DamagedFile::IsDamage(failure) ? CopyDamage::Source : CopyDamage::None;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A damaged cell is copied as it is: the copy is checked before it is kept.
    if (failure.isEmpty() && !QuickCheckFile(temporary, &failure)) {
        QFile::remove(temporary);
        found = CopyDamage::Copy;
    }
    if (damage)
        *damage = found;
    if (!failure.isEmpty())
        return fail(failure);
    // rename() replaces an existing copy in one step; QFile::rename never replaces.
    const bool moved = replace
        ? std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0
        : QFile::rename(temporary, target);
    if (!moved) {
        QFile::remove(temporary);
        return fail(LoadStrOfText("Nie można zapisać pliku: %1").arg(target));
    }
    return true;
}

bool BackupDatabase(
    TSettings& settings, const QString& fileName, bool silent, const QDate& today, DatabaseRefusal* failure)
{
    Prompt& prompt = Prompt::current();
    const bool dated = fileName == QLatin1String("0");
    QString name = dated ? BackupFileName(settings.BackupDir, settings.DataFile, today) : fileName;
    if (!silent) {
        // In the language in force, the date as its sentence writes it.
        const QStringList answers { LoadStr(91717), LoadStr(91718), LoadStr(91719), LoadStr(91720) };
        for (;;) {
            // The day of a copy that exists, not of the last answer to this question.
            const QString last = settings.LastArchiveDate.isValid()
                ? LoadStr(91715) + SentenceDate(settings.LastArchiveDate)
                : LoadStr(91716);
            const int answer = prompt.choose(Prompt::Icon::Question, LoadStr(91714) + name + last, answers, 0);
            if (answer == 2) {
                const QString folder = prompt.folderName(
                    LoadStrOfText("Wybierz folder do którego zapisać plik archiwum"), folderOf(name));
                if (!folder.isEmpty())
                    name = BackupFileName(folder, settings.DataFile, today);
                continue;
            }
            if (answer == 1)
                return true;
            if (answer != 0)
                return false;
            break;
        }
    }

    // The target's own folder is checked (and made), whatever BackupDir says.
    const QString folder = dated && name.isEmpty() ? settings.BackupDir : folderOf(name);
    if (name.isEmpty() || !ensureFolder(folder)) {
        prompt.error(LoadStrOfText("Folder kopii zapasowych nie jest poprawny: %1\nSprawdź opcje programu!")
                         .arg(folder));
        return false;
    }

    bool warned = false;
    if (QFileInfo(folder).canonicalFilePath() == QFileInfo(TSettings::ProgramFolder()).canonicalFilePath()) {
        prompt.information(
            LoadStrOfText("Kopia bazy danych wykonywana jest w tym samym folderze w którym zainstalowany "
                          "jest program! Zalecamy aby rozdzielić dane od programu, aby to zrobić proszę "
                          "otworzyć Opcje programu i zmienić katalog kopii zapasowych!"));
        warned = true;
    }

    QString error;
    CopyDamage damage = CopyDamage::None;
    // A dated archive never replaces another; a copy under a chosen name replaces what the user chose.
    if (dated && QFileInfo::exists(name))
        name = BackupFileName(folderOf(name), settings.DataFile, today);
    if (!CopyDatabaseFile(settings.DataFile, name, &error, !dated, &damage)) {
        DatabaseRefusal why { LoadStr(91748), error };
        if (damage != CopyDamage::None)
            why.text
                += QLatin1Char('\n') + DamagedFile::Text(LoadStr(damage == CopyDamage::Copy ? 91739 : 91738));
        if (failure)
            *failure = why;
        // The dialog's copy says so itself; elsewhere nobody else would.
        if (!silent)
            prompt.error(why.text, why.detail);
        return false;
    }
    if (dated) {
        // An archive made this way or from the menu postpones the exit question as well.
        settings.LastArchiveDate = today;
        settings.LastBackUpDate = today;
    }
    if (!silent) {
        const QString done = LoadStrOfText("Archiwizacja została zakończona.");
        if (warned)
            prompt.information(done);
        else
            AppServices::current().ShowNotice(done, 2000);
    }
    return true;
}

} // namespace vorlix
