/*
 * Writes a shell script called "soffice" into a temporary folder and puts that folder first on
 * PATH, so code that starts the program by name gets the script. The script leaves its traces
 * beside itself, and runs() and lastArguments() read them from there. PATH belongs to the whole
 * process and the destructor restores the value saved on construction, so nested guards must end
 * in reverse order.
 */
#include "fakeoffice.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace vorlix::test
{

namespace
{

    // Every stand-in counts its start and keeps its arguments first.
    const char* const Prologue = "#!/bin/sh\n"
                                 "here=$(dirname \"$0\")\n"
                                 "echo run >> \"$here/runs\"\n"
                                 "printf '%s\\n' \"$@\" > \"$here/arguments\"\n";

} // namespace

OfficeOnPath::OfficeOnPath(Kind kind, const QString& pdf)
    : m_path(qgetenv("PATH"))
{
    QByteArray script = Prologue;
    switch (kind) {
    case Kind::Copies:
        // The last argument that is neither --outdir nor its value is taken as the document: for
        // "/tmp/a.docx" the PDF is copied to a.pdf in the output folder.
        script += "out=\"\"; last=\"\"\n"
                  "while [ $# -gt 0 ]; do\n"
                  "  case \"$1\" in --outdir) out=\"$2\"; shift ;; *) last=\"$1\" ;; esac\n"
                  "  shift\n"
                  "done\n"
                  "name=$(basename \"$last\")\n"
                  "cp '"
            + QFile::encodeName(pdf) + "' \"$out/${name%.*}.pdf\"\n";
        break;
    case Kind::Hangs:
        // The child's pid is written down so that a test can ask ProcessAlive whether the child
        // went away with its parent.
        script += "sleep 300 &\necho $! > \"$here/child.pid\"\nwait\n";
        break;
    case Kind::Fails:
        // The exit code is 0 all the same, so the caller can tell the failure only by the message
        // and the absent PDF.
        script += "echo 'Error: source file could not be loaded'\nexit 0\n";
        break;
    case Kind::Missing:
        break;
    }
    if (kind != Kind::Missing) {
        QFile f(m_dir.filePath(QStringLiteral("soffice")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script);
        f.close();
        // Without the execute right the search along PATH would pass over the script.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Missing: PATH is only this empty folder while the guard lives.
    const QByteArray folder = QFile::encodeName(m_dir.path());
    // The old PATH follows because the script itself needs dirname, basename, cp and sleep.
    qputenv("PATH", kind == Kind::Missing ? folder : folder + ':' + m_path);
}

OfficeOnPath::~OfficeOnPath()
{
    qputenv("PATH", m_path);
}

int OfficeOnPath::runs() const
{
    // Each start appends one line, so the line breaks count the starts; no file yet means none.
    QFile f(m_dir.filePath(QStringLiteral("runs")));
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

QString OfficeOnPath::lastArguments() const
{
    QFile f(m_dir.filePath(QStringLiteral("arguments")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

void WriteTextPdf(const QString& file, const QString& text)
{
    QPdfWriter pdf(file);
    QPainter p(&pdf);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(14);
    p.setFont(font);
    p.drawText(QRectF(0, 0, pdf.width(), pdf.height() / 4), Qt::AlignLeft | Qt::AlignTop, text);
}

bool ProcessAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the state follows the closing parenthesis.
    const QByteArray line = stat.readAll();
    // The name may itself contain a parenthesis, so the last one is searched for; the state letter
    // stands two characters after it.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

} // namespace vorlix::test
