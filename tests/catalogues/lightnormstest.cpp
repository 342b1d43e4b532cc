/*
 * Fills the database that ProtocolTest prepares with a small catalogue, from the top down: norms,
 * then groups, then values, since each level needs the ids of the one above. The ids are kept in
 * members, by which the tests locate rows and check results. At the end the module's four norm
 * datasets are closed, so rows read before the inserts do not linger in them.
 */
#include "lightnormstest.h"

namespace vorlix::test
{

void LightNormsTest::SetUp()
{
    // The base goes first: the inserts and the module used below depend on what it sets up.
    ProtocolTest::SetUp();
    // RETURNING id makes each INSERT answer with the key of its new row. An answer that is no
    // number would become 0, not the -1 the members start with.
    auto id = [this](const QString& text, const QVariantMap& params) { return sql(text, params).toInt(); };
    const QString norm = QStringLiteral("INSERT INTO osw_norms (reference, description) VALUES (:r, :d) RETURNING id");
    const QString group
        = QStringLiteral("INSERT INTO osw_groups (norm_id, reference, description) VALUES (:n, :r, :d) RETURNING id");
    const QString value = QStringLiteral("INSERT INTO osw_values (group_id, reference, description, value_E, "
                                         "value_UGRL, value_RA, value_UY) VALUES (:g, :r, :d, :e, :u, :ra, :uy) "
                                         "RETURNING id");
    norm2012 = id(norm, { { "r", "PN-EN 12464-1:2012" }, { "d", "Oświetlenie miejsc pracy we wnętrzach" } });
    normEmergency = id(norm, { { "r", "PN-EN 1838" }, { "d", "Oświetlenie awaryjne" } });
    corridors = id(group, { { "n", norm2012 }, { "r", "1" }, { "d", "Korytarze" } });
    offices = id(group, { { "n", norm2012 }, { "r", "2" }, { "d", "Biura" } });
    corridor = id(value, { { "g", corridors }, { "r", "1.1" }, { "d", "Korytarze i strefy komunikacyjne" },
                             { "e", 100 }, { "u", 28 }, { "ra", 40 }, { "uy", 0.4 } });
    office = id(value, { { "g", offices }, { "r", "2.1" }, { "d", "Pisanie, czytanie" }, { "e", 500 }, { "u", 19 },
                           { "ra", 80 }, { "uy", 0.6 } });
    drawing = id(value, { { "g", offices }, { "r", "2.2" }, { "d", "Kreślenie 50% skali" }, { "e", 750 },
                            { "u", 16 }, { "ra", 80 }, { "uy", 0.7 } });
    for (SqlDataSet* ds : { module->osw_norms_sql, module->osw_sql, module->osw_groups_sql, module->osw_values_sql })
        ds->Close();
}

} // namespace vorlix::test
