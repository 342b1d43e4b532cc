#pragma once
// Stand-ins for the office program the printouts turn Word documents into
// PDF with, put first on PATH for the guard's life: a "soffice" that answers
// with a PDF the test made, one that hangs (with a child of its own), one
// that fails; or no office program on PATH at all.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vorlix::test
{

class OfficeOnPath
{
public:
    enum class Kind {
        Copies, // writes the given PDF under the document's name into --outdir
        Hangs, // starts a child and waits; its pid is in childPidFile()
        Fails, // says why and writes nothing
        Missing, // PATH holds no "soffice"
    };
    explicit OfficeOnPath(Kind kind, const QString& pdf = {});
    ~OfficeOnPath();
    OfficeOnPath(const OfficeOnPath&) = delete;
    OfficeOnPath& operator=(const OfficeOnPath&) = delete;

    // How many times the program was started.
    int runs() const;
    QString childPidFile() const { return m_dir.filePath(QStringLiteral("child.pid")); }
    // The arguments of the last start, one a line.
    QString lastArguments() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// A PDF of one page with the text, for a stand-in to hand back.
void WriteTextPdf(const QString& file, const QString& text);
// True while a process of that id lives (a zombie counts as gone).
bool ProcessAlive(qint64 pid);

} // namespace vorlix::test
