#pragma once
// Small helpers the table tools' files share.

#include "base/dataset/dataset.h"

namespace vorlix::measmnip
{

inline bool Editing(const DataSet& ds)
{
    return ds.State() == DataSetState::Edit || ds.State() == DataSetState::Insert;
}

} // namespace vorlix::measmnip
