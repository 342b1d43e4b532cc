/*
 * Loads the schema script of a dialect from the program's resources and runs its statements one
 * after another. SchemaScripts splits the script into lines, and RunScriptItem executes each line
 * as a whole statement, stopping at the first failure.
 */
#include "database/schemascripts.h"

#include <QFile>
#include <QSqlQuery>

namespace vorlix
{

namespace
{

    QStringList statementsOf(const QString& resource)
    {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        const QString text = QString::fromUtf8(file.readAll());
        // A statement spread over two lines would be run as two broken ones. Blank lines and lines
        // starting with -- are dropped; a comment after a statement stays with it.
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--")))
                lines << trimmed;
        }
        return lines;
    }

} // namespace

ScriptList SchemaScripts(Dialect dialect)
{
    const QString file = dialect == Dialect::File ? QStringLiteral(":/schema/newdatabase-sqlite.sql")
                                                  : QStringLiteral(":/schema/newdatabase-pgsql.sql");
    // Databases of this program start at NEWDATABASE's version, so no older
    // upgrade item has anything to act on.
    return { { QStringLiteral("NEWDATABASE"), 0, statementsOf(file) } };
}

bool RunScriptItem(const QSqlDatabase& db, const ScriptItem& item, QString* error)
{
    QSqlQuery q(db);
    for (const QString& line : item.Lines) {
        // The error pointer is written without a check, so callers must pass one. Statements
        // before the failing one are not undone here.
        if (!q.exec(line)) {
            *error = DatabaseErrorText(q.lastError());
            if (DialectOf(db) == Dialect::File)
                *error += QStringLiteral("\nSQL: ") + line;
            return false;
        }
    }
    return true;
}

} // namespace vorlix
