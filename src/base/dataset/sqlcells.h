#pragma once
// Inside the dataset layer: a cell of a query's row as a field of that type keeps it.

#include "base/dataset/field.h"

namespace vorlix
{

// Takes the value (moved, not copied: most cells are kept as read).
// Dates given as text are read through dates when given.
QVariant NormalizedCell(FieldType type, QVariant&& v, DateTimeTexts* dates = nullptr);

} // namespace vorlix
