#pragma once
// libpq is loaded at the first connection to a server (libpqondemand.cpp).

#include <QString>

namespace vorlix
{

// Empty once libpq is loaded whole; else why it could not be, naming it.
QString LibpqLoadError();

} // namespace vorlix
