#pragma once
// Decimal numbers typed by users or read from files.

#include <QString>

#include <optional>

namespace vorlix
{

// A plain number written with "." or "," as decimal separator, whatever the
// process locale; blanks around it are allowed. Nothing else is a number.
std::optional<double> ReadDecimal(const QString& text);

} // namespace vorlix
