/*
 * Finds the objects that carry a code and words the outcome for the user. The caller first rules
 * out empty codes, then runs the lookup, then passes its result on for the message; an empty
 * message means that the id, type and customer can be used.
 */
#include "shell/objectlookup.h"

#include "shell/messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace vorlix
{

bool IsObjectCodeEmpty(const QString& code)
{
    return code.isEmpty() || code == QLatin1String("0");
}

ObjectLookupResult LookupObjectByCode(const QSqlDatabase& db, const QString& code)
{
    ObjectLookupResult result;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM objects WHERE id_txt = :code"))) {
        result.error = query.lastError().text();
        return result;
    }
    query.bindValue(QStringLiteral(":code"), code);
    if (!query.exec()) {
        result.error = query.lastError().text();
        return result;
    }
    // Reads on to the last row to count duplicates, but keeps the values of the first. The query
    // sets no order, so with found at 2 or more the id is just one of several.
    while (query.next()) {
        if (result.found++ == 0) {
            result.id = query.value(QStringLiteral("id")).toInt();
            result.type = query.value(QStringLiteral("type")).toInt();
            result.customerId = query.value(QStringLiteral("customer_id")).toInt();
        }
    }
    return result;
}

QString ObjectLookupMessage(const QString& code, const ObjectLookupResult& result)
{
    if (IsObjectCodeEmpty(code))
        return LoadStr(21390);
    // Tested before the count, because a failed query leaves found at 0 and would otherwise be
    // reported as an unknown code.
    if (!result.error.isEmpty())
        return result.error;
    if (result.found == 1)
        return {};
    if (result.found < 2)
        return LoadStr(21410) + code;
    return LoadStr(21400) + code;
}

} // namespace vorlix
