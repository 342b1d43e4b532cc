#pragma once
// A database module of either dialect and a folder tree of the other
// program (ZelkProgramDir points at it), for the import's suites.

#include "protocoltestsupport.h"

#include <QTemporaryDir>

namespace vorlix::test
{

class ZelkTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        settings.ZelkProgramDir = root.path();
        // The verdicts the rows are judged with.
        settings.ResultYes = QStringLiteral("Tak");
        settings.ResultNo = QStringLiteral("Nie");
        ASSERT_TRUE(module->protlist_sql->Open());
    }
    // Rows of a query, each as its values joined by "|", NULL as nullText.
    QStringList rows(const QString& sql)
    {
        QStringList out;
        for (const QSqlRecord& r : SelectRows(db, sql)) {
            QStringList values;
            for (int i = 0; i < r.count(); ++i)
                values << (r.isNull(i) ? nullText : r.value(i).toString());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    QString nullText = QStringLiteral("NULL");
    QTemporaryDir root;
};

} // namespace vorlix::test
