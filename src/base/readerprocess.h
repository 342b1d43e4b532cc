#pragma once
// Untrusted binary files (spreadsheets now, Paradox tables later) are parsed
// by the reader child, a small executable of the program installed beside
// it, under a time and memory limit. Whatever the child does (crash, hang,
// run out of memory, write garbage) ends here as Damaged, and the program
// goes on.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vorlix
{

struct ReaderLimits {
    int timeMs = 60000; // wall clock, from start to the end record
    int memoryMb = 1024; // the child's address space
    qint64 maxOutputBytes = 512LL * 1024 * 1024;
    quint32 maxFields = 65536; // per record
};

struct ReaderRow {
    int row = 0; // 1-based, as the child numbers them
    QList<QByteArray> fields; // each starts with its kind byte (base/readerframe.h)
};

struct ReaderOutput {
    enum Status {
        Ok, // rows read to the end
        Problem, // the child says why the file cannot be read
        Damaged, // crash, limit hit or garbage
        NoReader, // the reader child could not be started
    };
    Status status = Damaged;
    QString problem; // the child's problem code when status is Problem
    int problemRow = 0;
    std::vector<ReaderRow> rows;
};

// The reader child: beside the running program, or in the build folder for tests.
QString ReaderProgram();

// "The reader child cannot be started", naming it.
QString ReaderNotStartedText();

// Runs the child on file in mode with the mode's arguments.
ReaderOutput RunReader(const QString& mode, const QString& file, const QStringList& arguments,
    const ReaderLimits& limits = ReaderLimits());

// Checks and unpacks the child's whole output; anything malformed is Damaged.
ReaderOutput ParseReaderOutput(const QByteArray& bytes, const ReaderLimits& limits = ReaderLimits());

// One row's fields as views into the child's output, valid only during the call.
using ReaderRowVisitor = std::function<void(int row, const std::vector<QByteArrayView>& fields)>;
// As above, but each row goes to onRow instead of into the result, without a
// copy of its fields. The rows handed over count only when the status is Ok.
ReaderOutput RunReader(const QString& mode, const QString& file, const QStringList& arguments,
    const ReaderRowVisitor& onRow, const ReaderLimits& limits = ReaderLimits());
ReaderOutput ParseReaderOutput(
    const QByteArray& bytes, const ReaderRowVisitor& onRow, const ReaderLimits& limits = ReaderLimits());

} // namespace vorlix
