// Codes of customers and objects: the next free code and the lookups by code.

#include "openmoduletest.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

using CodesTest = OpenModuleTest;

TEST_P(CodesTest, NextCodeIsFreeAndAboveEveryCodeOfItsHead)
{
    struct Case {
        QStringList existing;
        QString text;
        QString next;
    };
    const Case cases[] = {
        { {}, QStringLiteral("Z"), QStringLiteral("Z000001") },
        { { QStringLiteral("Z000001"), QStringLiteral("Z000002"), QStringLiteral("Z000003"),
              QStringLiteral("Z000004"), QStringLiteral("Z000005"), QStringLiteral("Z000006"),
              QStringLiteral("Z000007"), QStringLiteral("Z000008"), QStringLiteral("Z000009") },
            QStringLiteral("Z"), QStringLiteral("Z000010") },
        // Numbers compare by value, not as text.
        { { QStringLiteral("Z999999"), QStringLiteral("Z1000000") }, QStringLiteral("Z"),
            QStringLiteral("Z1000001") },
        // A copy passes its own code: the series is that of its head.
        { { QStringLiteral("Z000002"), QStringLiteral("Z000007") }, QStringLiteral("Z000002"),
            QStringLiteral("Z000008") },
        // Another head, or another case of it, is another series.
        { { QStringLiteral("ZA000100"), QStringLiteral("z000050"), QStringLiteral("Z000003") },
            QStringLiteral("Z"), QStringLiteral("Z000004") },
        { { QStringLiteral("ABC") }, QStringLiteral("ABC"), QStringLiteral("ABC1") },
        // LIKE wildcards in the head are plain letters.
        { { QStringLiteral("A_1"), QStringLiteral("AB9"), QStringLiteral("A%5") }, QStringLiteral("A_"),
            QStringLiteral("A_2") },
        // An empty series falls back to the default series, never onto a used code.
        { { QStringLiteral("Z000001") }, QStringLiteral("K"), QStringLiteral("Z000002") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing.join(QLatin1Char(',')).toStdString() + " / " + c.text.toStdString());
        exec(QStringLiteral("DELETE FROM customers"));
        for (const QString& code : c.existing)
            exec(QStringLiteral("INSERT INTO customers (id_txt) VALUES (:C)"),
                { { QStringLiteral("C"), code } });
        EXPECT_EQ(module->NextCustomerIdTxt(c.text), c.next);
    }
    EXPECT_EQ(module->NextObjectIdTxt(QStringLiteral("E")), QStringLiteral("E000001"));
    exec(QStringLiteral("INSERT INTO objects (id_txt) VALUES ('E000041')"));
    EXPECT_EQ(module->NextObjectIdTxt(QStringLiteral("E000001")), QStringLiteral("E000042"));
}

TEST_P(CodesTest, LookupFindsTheOneRecordWithTheCode)
{
    exec(QStringLiteral(
        "INSERT INTO customers (id, id_txt) VALUES (5, 'Z000005'), (6, 'Z000006'), (7, 'Z000006')"));
    exec(QStringLiteral("INSERT INTO objects (id, customer_id, id_txt) VALUES (20, 5, 'E1'), (21, 6, 'E1')"));
    EXPECT_EQ(module->FindCustomerByIdTxt(QStringLiteral("Z000005")), 5);
    EXPECT_EQ(module->FindCustomerByIdTxt(QStringLiteral("Z000006")), -1); // held twice
    EXPECT_EQ(module->FindCustomerByIdTxt(QStringLiteral("Z000009")), -1);
    EXPECT_EQ(module->FindCustomerByIdTxt(QString()), -1);
    EXPECT_EQ(module->FindObjectByIdTxt(6, QStringLiteral("E1")), 21);
    EXPECT_EQ(module->FindObjectByIdTxt(7, QStringLiteral("E1")), -1);
    EXPECT_EQ(module->FindObjectByIdTxt(5, QString()), -1);
}

VORLIX_ON_BOTH_DIALECTS(CodesTest);

} // namespace
