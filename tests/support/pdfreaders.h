#pragma once
// What the outside readers of a PDF say of it: qpdf's check, poppler
// (pdftotext, pdftoppm), MuPDF and Ghostscript. Empty when every one of
// them reads the whole file without a word.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorlix::test
{

inline QString PdfReaderComplaints(const QString& pdf)
{
    QTemporaryDir pages;
    const struct {
        const char* program;
        QStringList args;
    } readers[] = {
        { "qpdf", { QStringLiteral("--check"), pdf } },
        { "pdftotext", { pdf, QStringLiteral("/dev/null") } },
        { "pdftoppm",
            { QStringLiteral("-r"), QStringLiteral("36"), pdf, pages.filePath(QStringLiteral("p")) } },
        { "mutool",
            { QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("36"),
                QStringLiteral("-o"), QStringLiteral("/dev/null"), pdf } },
        { "gs",
            { QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=nullpage"), pdf } },
    };
    QString complaints;
    for (const auto& r : readers) {
        QProcess p;
        p.start(QString::fromLatin1(r.program), r.args);
        const bool ran = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit;
        QString said = QString::fromUtf8(p.readAllStandardError());
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (qstrcmp(r.program, "qpdf") == 0) {
            if (!out.contains(QStringLiteral("No syntax or stream encoding errors found")))
                said += out;
        } else if (qstrcmp(r.program, "gs") == 0) {
            said += out; // Ghostscript tells its warnings on the standard output
        }
        // Debian's MuPDF is built without colour management and says so of every file.
        said.remove(QStringLiteral("warning: ICC support is not available\n"));
        if (!ran || p.exitCode() != 0 || !said.trimmed().isEmpty())
            complaints += QStringLiteral("%1 (exit %2): %3\n")
                              .arg(QString::fromLatin1(r.program))
                              .arg(ran ? p.exitCode() : -1)
                              .arg(said.trimmed());
    }
    return complaints;
}

} // namespace vorlix::test
