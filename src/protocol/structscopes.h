#pragma once
// Small guards the structure tree uses around dataset work; each restores
// what it changed on every way out.

#include "base/dataset/dataset.h"

#include <functional>

namespace vorlix
{

// Sets a flag for the scope.
class FlagSet
{
public:
    FlagSet(bool& flag, bool value)
        : m_flag(flag)
        , m_saved(flag)
    {
        m_flag = value;
    }
    ~FlagSet() { m_flag = m_saved; }
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

// A filter and an order of its own on a dataset for the scope.
class ViewScope
{
public:
    ViewScope(DataSet& ds, std::function<bool(DataSet&)> filter, const QString& order)
        : m_ds(ds)
        , m_filter(std::move(ds.OnFilterRecord))
        , m_filtered(ds.Filtered())
        , m_order(ds.IndexFieldNames())
    {
        m_ds.OnFilterRecord = std::move(filter);
        m_ds.SetIndexFieldNames(order);
        if (m_ds.Filtered())
            m_ds.Refilter();
        else
            m_ds.SetFiltered(true);
    }
    ~ViewScope()
    {
        m_ds.OnFilterRecord = std::move(m_filter);
        m_ds.SetIndexFieldNames(m_order);
        m_ds.SetFiltered(m_filtered);
        if (m_filtered)
            m_ds.Refilter();
    }
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

private:
    DataSet& m_ds;
    std::function<bool(DataSet&)> m_filter;
    bool m_filtered;
    QString m_order;
};

} // namespace vorlix
