// "Kompaktowanie oraz naprawa bazy danych": SQLite's integrity check, and
// VACUUM of a sound file. A file the check finds damaged is made anew beside
// it from its tables alone, with the indexes built from their rows (VACUUM
// and REINDEX read the old indexes, and stop at their damaged pages); only
// when every table reads whole and the new file passes the check does it
// take the open file's place. Otherwise nothing in the file is changed.
// Either way the report names the protocols of the rows the check found, so
// that the user can look at them.

#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/backup.h"
#include "database/busywait.h"
#include "database/damagedfile.h"
#include "database/database.h"
#include "database/databasecheck.h"
#include "database/readablerows.h"
#include "shell/messages.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

#include <set>

namespace vorlix
{

namespace
{

    constexpr int MaxCheckLines = 100;
    constexpr int MaxNamed = 20;

    // The check's findings, one a line; empty for a sound file.
    QStringList integrityProblems(const QSqlDatabase& db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check(%1)").arg(MaxCheckLines)))
            return { DatabaseErrorText(q.lastError()) };
        QStringList lines;
        while (q.next())
            for (const QString& line : q.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (line != QLatin1String("ok") && !line.startsWith(QLatin1String("*** in database")))
                    lines << line;
        if (q.lastError().isValid())
            lines << DatabaseErrorText(q.lastError());
        return lines;
    }

    // What the report names: protocols by id, the tables of other rows.
    struct Damaged {
        std::set<qint64> protocols;
        QStringList tables;
        QSet<QString> covered; // tables whose damage the protocols named tell
        void table(const QString& name)
        {
            if (!name.isEmpty() && !tables.contains(name))
                tables << name;
        }
    };

    std::optional<QString> selectText(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
    {
        const auto value = SelectValue(db, sql, params);
        return value && !value->isNull() ? std::optional<QString>(value->toString()) : std::nullopt;
    }

    // The column of a table that names its protocol, empty when it has none.
    QString protocolColumn(const QSqlDatabase& db, const QString& table)
    {
        if (table == QLatin1String("prot"))
            return QStringLiteral("rowid");
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
            while (q.next()) {
                const QString column = q.value(1).toString();
                if (column == QLatin1String("p_id") || column == QLatin1String("prot_id"))
                    return column;
            }
        return QString();
    }

    // The table of an index or table, as the schema names it.
    QString tableOf(const QSqlDatabase& db, const QString& name)
    {
        return selectText(db, QStringLiteral("SELECT tbl_name FROM main.sqlite_master WHERE name = :n"),
            { { QStringLiteral("n"), name } })
            .value_or(QString());
    }

    void flagRow(const QSqlDatabase& db, Damaged& damaged, const QString& table, qint64 rowid)
    {
        const QString column = protocolColumn(db, table);
        if (column.isEmpty()) {
            damaged.table(table);
            return;
        }
        const auto protocol
            = selectText(db, QStringLiteral("SELECT %1 FROM main.\"%2\" WHERE rowid = :r").arg(column, table),
                { { QStringLiteral("r"), rowid } });
        if (protocol)
            damaged.protocols.insert(protocol->toLongLong());
        else
            damaged.table(table);
    }

    // The rows and tables the check's findings point at.
    void flagFindings(const QSqlDatabase& db, const QStringList& lines, Damaged& damaged)
    {
        static const QRegularExpression missing(QStringLiteral(R"(^row (\d+) missing from index (\S+))"));
        static const QRegularExpression index(
            QStringLiteral(R"((?:wrong # of entries|non-unique entry) in index (\S+))"));
        static const QRegularExpression nullValue(QStringLiteral(R"(NULL value in ([^.\s]+)\.)"));
        static const QRegularExpression page(
            QStringLiteral(R"(\bpage (\d+))"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& line : lines) {
            if (const auto m = missing.match(line); m.hasMatch()) {
                flagRow(db, damaged, tableOf(db, m.captured(2)), m.captured(1).toLongLong());
            } else if (const auto m = index.match(line); m.hasMatch()) {
                damaged.table(tableOf(db, m.captured(1)));
            } else if (const auto m = nullValue.match(line); m.hasMatch()) {
                damaged.table(m.captured(1));
            } else if (const auto m = page.match(line); m.hasMatch()) {
                // dbstat walks every tree: past a damaged page it may not get.
                if (const auto owner
                    = selectText(db, QStringLiteral("SELECT name FROM dbstat WHERE pageno = :p"),
                        { { QStringLiteral("p"), m.captured(1).toLongLong() } }))
                    damaged.table(tableOf(db, *owner));
            }
        }
    }

    // The rows no scan can read: their protocols as an index still knows them.
    void flagUnreadable(const QSqlDatabase& db, Damaged& damaged)
    {
        QStringList tables;
        {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral(
                    "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
                while (q.next())
                    tables << q.value(0).toString();
        }
        for (const QString& table : tables) {
            const ReadableRows rows = FindReadableRows(db, table);
            if (rows.damage.isEmpty())
                continue;
            const QString column = protocolColumn(db, table);
            bool named = false;
            for (const ReadableRows::Gap& gap : rows.gaps) {
                if (column.isEmpty())
                    break;
                for (const qint64 protocol : ValuesInGap(db, table, column, gap, 1000)) {
                    damaged.protocols.insert(protocol);
                    named = true;
                }
            }
            if (named)
                damaged.covered.insert(table);
            else
                damaged.table(table);
        }
    }

    QString describe(TDataProt& module, const Damaged& damaged)
    {
        QStringList lines;
        if (!damaged.protocols.empty()) {
            // Protocols by their numbers; those whose number is lost too by runs of ids.
            QStringList labels;
            qint64 left = 0;
            std::optional<std::pair<qint64, qint64>> run;
            auto endRun = [&] {
                if (run)
                    labels << (run->first == run->second ? LoadStr(91745).arg(run->first)
                                                         : LoadStr(91756).arg(run->first).arg(run->second));
                run.reset();
            };
            for (const qint64 id : damaged.protocols) {
                if (labels.size() >= MaxNamed) {
                    ++left;
                    continue;
                }
                const QString number = module.ProtocolNumberById(int(id));
                if (!number.isEmpty()) {
                    endRun();
                    labels << LoadStr(91744).arg(number);
                } else if (run && run->second + 1 == id) {
                    run->second = id;
                } else {
                    endRun();
                    run = std::make_pair(id, id);
                }
            }
            endRun();
            QString line = LoadStr(91742) + labels.join(QStringLiteral(", "));
            if (left > 0)
                line += QLatin1Char(' ') + LoadStr(91746).arg(left);
            lines << line;
        }
        {
            QStringList quoted;
            for (const QString& table : damaged.tables)
                if (!damaged.covered.contains(table))
                    quoted << LoadStr(91758).arg(table);
            if (!quoted.isEmpty())
                lines << LoadStr(91743) + quoted.join(QStringLiteral(", "));
        }
        return lines.join(QLatin1Char('\n'));
    }

    constexpr const char* Rebuilt = "vorlix_rebuilt";

    // The schema's statement made to create its object in the rebuilt file.
    QString inRebuilt(const QString& sql)
    {
        static const QRegularExpression head(
            QStringLiteral(
                R"(^(\s*CREATE\s+(?:UNIQUE\s+|TEMP\s+|TEMPORARY\s+)?(?:TABLE|INDEX|VIEW|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?))"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = head.match(sql);
        return m.hasMatch() ? QString(sql).insert(m.capturedEnd(), QLatin1String(Rebuilt) + QLatin1Char('.'))
                            : QString();
    }

    // A new file at path made from the tables alone: their rows read whole
    // (SQLite stops at a damaged page), the indexes built anew from them, and
    // the file checked. False when a table cannot be read or the new file is not sound.
    bool rebuild(const QSqlDatabase& db, const QString& path, QString* why)
    {
        const QString schema = QLatin1String(Rebuilt);
        if (!ExecSql(db, QStringLiteral("ATTACH DATABASE :f AS %1").arg(schema),
                { { QStringLiteral("f"), path } }, why))
            return false;
        struct Detach {
            const QSqlDatabase& db;
            ~Detach() { ExecSql(db, QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(Rebuilt))); }
        } detach { db };
        const auto pageSize = SelectValue(db, QStringLiteral("PRAGMA main.page_size"), {}, why);
        const auto version = SelectValue(db, QStringLiteral("PRAGMA main.user_version"), {}, why);
        if (!pageSize || !version
            || !ExecSql(
                db, QStringLiteral("PRAGMA %1.page_size = %2").arg(schema).arg(pageSize->toInt()), {}, why))
            return false;
        struct Object {
            QString type, name, sql;
        };
        std::vector<Object> objects;
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral(
                    "SELECT type, name, sql FROM main.sqlite_master WHERE sql IS NOT NULL"
                    " ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END"))) {
                *why = DatabaseErrorText(q.lastError());
                return false;
            }
            while (q.next())
                objects.push_back({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString() });
        }
        bool sequence = false;
        for (const Object& o : objects) {
            if (o.name.startsWith(QLatin1String("sqlite_"))) {
                sequence = sequence || o.name == QLatin1String("sqlite_sequence");
                continue;
            }
            if (!ExecSql(db, inRebuilt(o.sql), {}, why))
                return false;
            // Rows first, into the table without its indexes: they are built from the rows afterwards.
            if (o.type == QLatin1String("table")
                && !ExecSql(db,
                    QStringLiteral("INSERT INTO %1.\"%2\" SELECT * FROM main.\"%2\"").arg(schema, o.name), {},
                    why))
                return false;
        }
        if (sequence
            && !(ExecSql(db, QStringLiteral("DELETE FROM %1.sqlite_sequence").arg(schema), {}, why)
                && ExecSql(db,
                    QStringLiteral("INSERT INTO %1.sqlite_sequence SELECT * FROM main.sqlite_sequence")
                        .arg(schema),
                    {}, why)))
            return false;
        if (!ExecSql(
                db, QStringLiteral("PRAGMA %1.user_version = %2").arg(schema).arg(version->toInt()), {}, why))
            return false;
        return true;
    }

    // The open file takes the rebuilt one's pages, in one transaction of its own connection.
    bool takeOver(const QSqlDatabase& db, const QString& path, QString* why)
    {
        const QString name = QStringLiteral("vorlix-rebuilt-") + QUuid::createUuid().toString(QUuid::Id128);
        bool done = false;
        {
            QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            source.setDatabaseName(path);
            source.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            sqlite3* from = source.open() ? SqliteHandle(source) : nullptr;
            sqlite3* into = SqliteHandle(db);
            if (from && into) {
                if (sqlite3_backup* copy = sqlite3_backup_init(into, "main", from, "main")) {
                    const int step = sqlite3_backup_step(copy, -1);
                    done = sqlite3_backup_finish(copy) == SQLITE_OK && step == SQLITE_DONE;
                }
                if (!done)
                    *why = QString::fromUtf8(sqlite3_errmsg(into));
            } else {
                *why = DatabaseErrorText(source.lastError());
            }
            source.close();
        }
        QSqlDatabase::removeDatabase(name);
        return done;
    }

} // namespace

bool CompactDatabase(TDataProt& module)
{
    Prompt& prompt = Prompt::current();
    if (!module.Connected() || module.DatabaseDialect() != Dialect::File) {
        prompt.information(LoadStr(22320));
        return false;
    }
    const QSqlDatabase db = module.Connection();
    const QStringList found = integrityProblems(db);
    if (found.isEmpty()) {
        QString error;
        if (!ExecSql(db, QStringLiteral("VACUUM"), {}, &error)) {
            prompt.error(LoadStr(91782), error);
            return false;
        }
        prompt.information(LoadStr(91783));
        return true;
    }
    Damaged damaged;
    flagFindings(db, found, damaged);
    flagUnreadable(db, damaged);
    const QString named = describe(module, damaged);
    const QString findings = found.mid(0, 20).join(QLatin1Char('\n'));
    // Made beside the file: the same disk, a folder the program writes to.
    const QString path = db.databaseName() + QStringLiteral(".repair-")
        + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    QString why;
    const bool sound = rebuild(db, path, &why) && QuickCheckFile(path, &why);
    if (!sound) {
        QFile::remove(path);
        QString text = DamagedFile::Lead() + QStringLiteral(": ") + LoadStr(91740);
        if (!named.isEmpty())
            text += QLatin1Char('\n') + named;
        prompt.error(text + QStringLiteral("\n\n") + LoadStr(91747), findings + QLatin1Char('\n') + why);
        return false;
    }
    const bool taken = takeOver(db, path, &why);
    QFile::remove(path);
    if (!taken) {
        prompt.error(LoadStr(91782), why);
        return false;
    }
    // SQLite's findings stand beneath as they were, not as a failure of this step.
    prompt.notify(Prompt::Icon::Warning,
        LoadStr(91741) + (named.isEmpty() ? QString() : QLatin1Char('\n') + named), findings);
    return true;
}

} // namespace vorlix
