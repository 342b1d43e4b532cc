#pragma once
// What a tool the tests read their output with (pdftotext, pdftoppm, unzip)
// writes to its standard output.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vorlix::test
{

inline QByteArray ProgramOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

inline QString ProgramText(const QString& program, const QStringList& args)
{
    return QString::fromUtf8(ProgramOutput(program, args));
}

} // namespace vorlix::test
