#pragma once

#include <QString>

namespace vorlix
{

// A file installed beside the running program; where it is not there (tests
// run from folders of their own), the one in the build folder, inBuild.
QString BesideProgram(const QString& fileName, const QString& inBuild);

} // namespace vorlix
