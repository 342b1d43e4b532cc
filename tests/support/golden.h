#pragma once
// Golden files: a text compared whole with a file kept beside the tests.
// A missing file fails; VORLIX_UPDATE_GOLDEN=1 writes the files instead, for
// a person to read before they are committed.

#include <QString>

namespace vorlix::test
{

// Fails the current test when the file's text differs from actual; the message shows the first difference.
void expectGolden(const QString& path, const QString& actual);

#ifdef VORLIX_GOLDEN_DIR
// A golden file of the test binary's own folder of them.
inline QString golden(const QString& name)
{
    return QStringLiteral(VORLIX_GOLDEN_DIR "/") + name;
}
#endif

} // namespace vorlix::test
