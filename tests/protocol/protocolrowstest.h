#pragma once
// A protocol's real modules opened with their result rows at hand: the
// fixture of the tests that work on a shown table's rows.

#include "protocol/rowops.h"
#include "protocoltest.h"

#include <gtest/gtest.h>

namespace vorlix::test
{

class ProtocolRowsTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.AppendMeas = 1;
        settings.AutoLpCalculate = true;
        data = openProtocol();
        ASSERT_TRUE(data);
        rows = data->m_values_client;
    }
    void TearDown() override
    {
        data.reset();
        ProtocolTest::TearDown();
    }
    // A new table of the kind directly under the root, shown.
    void showNewTable(int kind)
    {
        const int node = data->AddStructNode(QStringLiteral("T"), kind, rootId, 1000, 0, 0, 0);
        ASSERT_GT(node, 0);
        ASSERT_TRUE(data->prot_struct_client->Locate("id", node));
    }
    // Appends a row (a group row when group) at the end with these values.
    void add(bool group, const QVariantMap& values)
    {
        MeasRowOps ops(*data);
        rows->Last();
        ASSERT_TRUE(ops.InsertBelow(group));
        for (auto it = values.begin(); it != values.end(); ++it)
            rows->FieldByName(it.key()).SetValue(it.value());
        ASSERT_TRUE(rows->Post());
    }

    std::unique_ptr<TPData> data;
    SqlDataSet* rows = nullptr;
};

} // namespace vorlix::test
