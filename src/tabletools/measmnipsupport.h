#pragma once
// Small helpers the table tools' files share.

#include "base/dataset/dataset.h"

namespace vorlix::measmnip
{

inline bool Editing(const DataSet& ds)
{
    return ds.State() == DataSetState::Edit || ds.State() == DataSetState::Insert;
}

// Sets a flag for a scope and restores its value before, also when an exception passes.
class FlagScope
{
public:
    FlagScope(bool& flag, bool value)
        : m_flag(flag)
        , m_saved(flag)
    {
        m_flag = value;
    }
    ~FlagScope() { m_flag = m_saved; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

} // namespace vorlix::measmnip
