#pragma once
// Runs a suite's TEST_P cases on both dialects: an SQLite file and a database
// of the test PostgreSQL server. Instantiate with VORLIX_ON_BOTH_DIALECTS(Suite).

#include "base/dataset/sqlsupport.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vorlix::test
{

// Where a fresh, empty database of one dialect lives.
struct TestDatabase {
    Dialect dialect = Dialect::File;
    QString file {}; // File: path of the ".mdb" file (not created yet)
    QString host {}; // Server: socket folder
    int port = 0;
    QString user {};
    QString database {}; // Server: an existing empty database
};

class DialectTest : public ::testing::TestWithParam<Dialect>
{
protected:
    void SetUp() override;
    void TearDown() override;

    Dialect dialect() const { return GetParam(); }
    // A fresh empty database: a file path in a temporary folder, or a new
    // server database.
    TestDatabase freshDatabase();
    // Opens a connection of its own to a fresh database (or to `where`);
    // closed and removed in TearDown.
    QSqlDatabase openDatabase(const TestDatabase& where);
    QSqlDatabase openDatabase() { return openDatabase(freshDatabase()); }

    QTemporaryDir m_dir;

private:
    QStringList m_connections;
    int m_files = 0;
};

std::string DialectName(const ::testing::TestParamInfo<Dialect>& info);

} // namespace vorlix::test

#define VORLIX_ON_BOTH_DIALECTS(Suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Dialects, Suite,                                                                \
        ::testing::Values(vorlix::Dialect::File, vorlix::Dialect::Server), vorlix::test::DialectName)
