// A protocol whose result rows lie on a damaged page of the database file
// is printed by nobody: the batch says once, in the program's words, that
// the file is damaged, with SQLite's text beneath, and marks nothing printed.

#include "printouttestsupport.h"

#include "base/appservices.h"
#include "database/damagedfile.h"
#include "printout/printoutrunner.h"
#include "sqlitedamage.h"

#include <QPrinter>

using namespace vorlix;
using namespace vorlix::printout;

namespace
{

using DamagedPrintout = test::PrintoutTest;

TEST_P(DamagedPrintout, APrintoutOfADamagedProtocolSaysTheFileIsDamagedAndMarksNothing)
{
    // Rows of another protocol first, so that A's lie on pages of their own.
    exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
        " INSERT INTO m_values (p_id, type_id, lp, circuit) SELECT 999999, 4, i, 'Obwód ' || i FROM n"));
    const int a = addProtocolA();
    const qint64 row
        = SelectValue(db, QStringLiteral("SELECT min(id) FROM m_values WHERE p_id = :p"), { { "p", a } })
              .value_or(QVariant())
              .toLongLong();
    const QString file = db.databaseName();
    db = QSqlDatabase();
    module->CloseConnection();
    {
        const test::SqliteFileMap map(file);
        int page = 0;
        for (const int leaf : map.Leaves(QStringLiteral("m_values")))
            for (const auto& cell : map.Cells(leaf))
                if (cell.rowid == row)
                    page = leaf;
        ASSERT_GT(page, 1);
        ASSERT_TRUE(map.SpoilPageHeader(page));
    }
    ASSERT_TRUE(module->OpenConnection(0, file, {}, {}, {}));
    db = module->Connection();

    NullAppServices app;
    PrintoutRunner runner(*module, settings);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("a.pdf")));
    prompt.expectNotice(DamagedFile::Lead());
    const auto result = runner.PrintBatch({ a }, printer, report::PrintOptions {}, app);
    EXPECT_TRUE(result.printed.isEmpty());
    ASSERT_EQ(prompt.log().size(), 1) << prompt.log().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(prompt.log().front().startsWith(DamagedFile::Lead())) << prompt.log().front().toStdString();
    EXPECT_TRUE(prompt.log().front().contains(DamagedFile::WhatToDo()));
    EXPECT_TRUE(prompt.log().front().contains(QStringLiteral("database disk image is malformed")));
    EXPECT_EQ(SelectValue(db, QStringLiteral("SELECT printed FROM prot WHERE id = :p"), { { "p", a } })
                  .value_or(QVariant())
                  .toInt(),
        0);
    EXPECT_TRUE(prompt.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(File, DamagedPrintout, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
