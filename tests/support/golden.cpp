/*
 * Either rewrites the stored file and returns with nothing compared, or reads it whole and reports
 * only the first line that differs.
 */
#include "golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vorlix::test
{

void expectGolden(const QString& path, const QString& actual)
{
    if (qEnvironmentVariable("VORLIX_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing golden file " << path.toStdString();
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == actual)
        return;
    const QStringList e = expected.split(QLatin1Char('\n'));
    const QStringList a = actual.split(QLatin1Char('\n'));
    int line = 0;
    while (line < e.size() && line < a.size() && e[line] == a[line])
        ++line;
    // value() gives an empty string past the end, where an index would be out of range.
    ADD_FAILURE() << "differs from " << path.toStdString() << " at line " << line + 1
                  << "\n  expected: " << e.value(line).toStdString()
                  << "\n  actual:   " << a.value(line).toStdString();
}

} // namespace vorlix::test
