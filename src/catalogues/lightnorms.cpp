/*
 * Reads and deletes records of the lighting norms tables and calculates what a room needs from
 * them. The database functions search the requirement list, find the norm of a group and delete a
 * record with what hangs on it. The calculation functions use no database: DeriveRequirements
 * takes the edition code that OswNormEdition makes from a norm's reference, and the two point
 * counts work from room dimensions alone.
 */
#include "catalogues/lightnorms.h"

#include "base/decimaltext.h"

#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/tablecalc.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace vorlix
{

namespace
{

    // The list of the shared dataset: the groups of a norm with their values.
    const QString RequirementsSql = QStringLiteral(
        "SELECT osw_groups.*, osw_groups.id as osw_groups_id, osw_groups.reference as osw_groups_reference, "
        "osw_groups.description as osw_groups_description, osw_values.*, osw_values.id as osw_values_id, "
        "osw_values.reference as osw_values_reference , osw_values.description as osw_values_description  "
        "FROM osw_groups RIGHT JOIN osw_values ON osw_groups.id = osw_values.group_id WHERE osw_groups.norm_id = "
        ":NormID");

    // Makes a "contains" pattern in lower case, to match the LOWER() in the query: "50%_A" becomes
    // "%50\%\_a%". The backslash is escaped as well, being the escape character itself.
    QString likePattern(const QString& text)
    {
        QString escaped;
        for (QChar c : text.toLower()) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                escaped += QLatin1Char('\\');
            escaped += c;
        }
        return QLatin1Char('%') + escaped + QLatin1Char('%');
    }

} // namespace

bool DeleteLightNormRow(const QSqlDatabase& db, int level, int id, QString* error)
{
    // One row per level, run from left to right, children first. The values of a norm are found
    // through its groups, so they must go while the groups are still there. A nullptr marks an
    // unused step.
    static const char* const steps[3][3] = {
        { "DELETE FROM osw_values WHERE group_id IN (SELECT id FROM osw_groups WHERE norm_id = :I)",
            "DELETE FROM osw_groups WHERE norm_id = :I", "DELETE FROM osw_norms WHERE id = :I" },
        { "DELETE FROM osw_values WHERE group_id = :I", "DELETE FROM osw_groups WHERE id = :I", nullptr },
        { "DELETE FROM osw_values WHERE id = :I", nullptr, nullptr },
    };
    // level indexes steps, so this check has to come first.
    if (level < OswNormLevel || level > OswValuesLevel)
        return false;
    Transaction transaction(db);
    if (!transaction.Active()) {
        *error = transaction.LastError();
        return false;
    }
    // A failing step returns before Commit, so the deletions already run are not committed.
    for (const char* step : steps[level])
        if (step && !ExecSql(db, QString::fromLatin1(step), { { QStringLiteral("I"), id } }, error))
            return false;
    if (!transaction.Commit()) {
        *error = transaction.LastError();
        return false;
    }
    return true;
}

int OswNormEdition(const QString& reference)
{
    // The whole reference must match, year included; another year or an extra space gives
    // OswEditionOther, for which DeriveRequirements has no edition rules.
    if (reference == QLatin1String("PN-EN 12464-1:2004"))
        return OswEdition2004;
    if (reference == QLatin1String("PN-EN 12464-1:2012"))
        return OswEdition2012;
    if (reference == QLatin1String("PN-EN 12464-2:2008"))
        return OswEditionExterior;
    return OswEditionOther;
}

OswGroupNorm FindNormOfGroup(const QSqlDatabase& db, int groupId)
{
    OswGroupNorm norm;
    // A bad id, a closed database, a failed query and a group whose norm does not exist give the
    // same answer, normId -1.
    if (groupId <= 0 || !db.isOpen())
        return norm;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT osw_norms.id, osw_norms.reference FROM osw_groups INNER JOIN osw_norms ON "
                             "osw_norms.id = osw_groups.norm_id WHERE osw_groups.id = :G"));
    q.bindValue(QStringLiteral(":G"), groupId);
    if (q.exec() && q.next()) {
        norm.normId = q.value(0).toInt();
        norm.reference = q.value(1).toString();
    }
    return norm;
}

bool SearchLightRequirements(TDataProt& dataProt, const QString& text)
{
    SqlDataSet& list = *dataProt.osw_sql;
    // Must be read before ClearParams drops it; it is the one place here that knows the current
    // norm.
    const QVariant norm = list.Param(QStringLiteral("NormID"));
    list.Close();
    // Starts from the base query again, so that an earlier search condition does not pile up. Its
    // WHERE on norm_id drops values without a group, and the join drops groups without values.
    QString sql = RequirementsSql;
    list.ClearParams();
    if (!text.isEmpty()) {
        sql += QStringLiteral(" AND (LOWER(osw_groups.description) LIKE :S ESCAPE '\\' OR "
                              "LOWER(osw_values.description) LIKE :S ESCAPE '\\')");
        list.SetParam(QStringLiteral("S"), likePattern(text));
    }
    list.SetSql(sql);
    list.SetParam(QStringLiteral("NormID"), norm);
    // Without a connection the list stays closed, with the new query and parameters already set.
    if (!dataProt.Connected())
        return false;
    if (!list.Open()) {
        Prompt::current().error(list.LastError());
        return false;
    }
    return true;
}

QString OswEmergencyNormText()
{
    return QStringLiteral(
        "PN-EN 1838 Zastosowanie oświetlenia. Oświetlenie awaryjne."); // untranslated: stored
}

// Changes r in place: a field that the type has no rule for keeps the caller's value. Types
// without a case, such as 0 and 1, get just the Emax/Emin limit.
void DeriveRequirements(int type, int edition, const QString& typedE, const QLocale& locale, OswRequirements& r)
{
    r.RequiredEmaxEmin = 40;
    // Taken before the emergency types overwrite NormE.
    const double x = r.NormE;
    // The typed illuminance of the emergency types, with the type's default.
    auto typed = [&](double fallback, bool negativeAllowed) {
        const std::optional<double> number = ReadTypedNumber(typedE, locale);
        double v = number.value_or(0);
        // With negatives allowed the ceiling is 5: "-1" stays -1, "6" gives the fallback. Without
        // them it is 300: "300" stays, while "301" and "-1" give the fallback. Unreadable text and
        // 0 give it in both cases.
        if (!number || v == 0 || v > (negativeAllowed ? 5.0 : 300.0) || (!negativeAllowed && v < 0))
            v = fallback;
        return v;
    };
    switch (type) {
    case 2:
        if (edition == OswEdition2004)
            r.RequiredUo = 0.7;
        break;
    case 3:
        // Steps the illuminance down from exact catalogue values; one between them, such as 400,
        // is kept. 500 gives 300 in both editions, but 200 gives 150 under 2012 and stays 200
        // under 2004.
        if (edition == OswEdition2004 || edition == OswEdition2012) {
            r.RequiredUo = edition == OswEdition2004 ? 0.5 : 0.4;
            if (x >= 750)
                r.RequiredE = 500;
            else if (x == 500)
                r.RequiredE = 300;
            else if (x == 300)
                r.RequiredE = 200;
            else if (x == 200 && edition == OswEdition2012)
                r.RequiredE = 150;
            else
                r.RequiredE = x;
        } else if (edition == OswEditionExterior) {
            // The exterior scale has ranges at its ends: 500 and more gives 100, 50 up to below
            // 150 gives 20, less than 50 gives 0. An unset NormE of -1 also falls into the last
            // range.
            r.RequiredUo = 0.1;
            if (x >= 500)
                r.RequiredE = 100;
            else if (x == 300)
                r.RequiredE = 75;
            else if (x == 200)
                r.RequiredE = 50;
            else if (x == 150)
                r.RequiredE = 30;
            else if (x >= 50 && x < 150)
                r.RequiredE = 20;
            else if (x < 50)
                r.RequiredE = 0;
            else
                r.RequiredE = x;
        }
        break;
    case 4:
        r.RequiredUo = 0.1;
        // A third, rounded up to a multiple of 5: 500 / 3 / 5 = 33.3, up to 34, times 5 = 170. An
        // unset NormE (-1) leaves RequiredE alone.
        if (x >= 0)
            r.RequiredE = std::ceil(x / 3 / 5) * 5;
        break;
    case 5:
    case 6:
        r.RequiredE = r.NormE = typed(1.0, true);
        if (type == 6)
            r.RequiredRa = 40;
        break;
    case 7:
    case 8:
        r.RequiredE = r.NormE = typed(0.5, true);
        r.RequiredRa = 40;
        break;
    case 9:
        // A tenth in whole lux, but at least 15: 500 gives 50, 199 gives 19, 120 gives 15, and so
        // does an unset NormE.
        r.RequiredE = 0.1 * x > 15 ? std::floor(0.1 * x) : 15;
        r.RequiredRa = 40;
        r.RequiredUo = 0.1;
        break;
    case 10:
        r.RequiredE = r.NormE = typed(5.0, false);
        break;
    default:
        break;
    }
}

int MinimumPointCount(double p, double q, double hm, double* roomIndex)
{
    double w = 0;
    // For 6 by 4 with hm 2 the index is 24 / (10 * 2) = 1.2, so 9 points. It is floored before the
    // limits are tested: 1.999 counts as 1.99, and anything below 0.01 becomes 0 and asks for no
    // points.
    if (p > 0 && q > 0 && hm > 0)
        w = FloorHundredths((p * q) / ((p + q) * hm));
    if (roomIndex)
        *roomIndex = w;
    if (w <= 0)
        return 0;
    if (w < 1)
        return 4;
    if (w < 2)
        return 9;
    if (w < 3)
        return 16;
    return 25;
}

int RecommendedPointCount(double p, double q, OswGrid* grid)
{
    // Keeps zero out of the division and the logarithm below; *grid is not written then.
    if (p <= 0 || q <= 0)
        return 0;
    const double longer = std::max(p, q);
    const double shorter = std::min(p, q);
    // The longer side sets the mesh unless it is more than twice the shorter. 10 by 5 has ratio 2,
    // so d = 10, mesh 0.2 * 5 = 1 and 10 * 5 = 50 points; 10 by 4 takes d = 4, mesh about 0.527
    // and 19 * 8 = 152 points. The mesh stops growing at 10.
    const double d = longer / shorter > 2 ? shorter : longer;
    const double mesh = std::min(10.0, 0.2 * std::pow(5.0, std::log10(d)));
    OswGrid g { mesh, int(std::ceil(p / mesh)), int(std::ceil(q / mesh)) };
    if (grid)
        *grid = g;
    return g.alongP * g.alongQ;
}

} // namespace vorlix
