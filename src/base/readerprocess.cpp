/*
 * Runs the reader child on one file and turns its byte stream into rows or a status. RunReader
 * polls the child, appends its output to one growing buffer and feeds that whole buffer to a
 * FrameParser each time; the parser remembers how far it got, and the last feed after the child's
 * exit decides the result. ParseReaderOutput puts a complete stream through the same parser in one
 * feed. Between feeds the buffer may only be appended to, since the parser keeps an offset into
 * it.
 */
#include "base/readerprocess.h"

#include "base/besideprogram.h"
#include "base/readerframe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace vorlix
{

namespace
{

    const QString ProgramName = QStringLiteral("vorlix-reader");

    // Checks the child's output record by record. It can be fed while the
    // child still writes: records complete so far are handed over, the rest
    // waits for more bytes; only the last feed (final) may end the stream.
    class FrameParser
    {
    public:
        enum State { Going, Finished, Garbage };

        FrameParser(const ReaderLimits& limits, const ReaderRowVisitor* onRow = nullptr)
            : m_limits(limits)
            , m_onRow(onRow)
        {
        }

        // Takes the whole output so far, not just the new part; parse goes on at m_pos.
        State Feed(const QByteArray& bytes, bool final)
        {
            // Finished and Garbage are final: later feeds change nothing.
            if (m_state != Going)
                return m_state;
            m_state = parse(bytes, final);
            // Rows gathered before the fault are dropped with it, which leaves the default status,
            // Damaged. Rows already given to onRow cannot be taken back.
            if (m_state == Garbage)
                m_out = ReaderOutput();
            return m_state;
        }

        // Moves the result out, so it can be taken once. Any state but Finished gives a default
        // output, which is Damaged.
        ReaderOutput Take() { return m_state == Finished ? std::move(m_out) : ReaderOutput(); }

    private:
        State parse(const QByteArray& bytes, bool final)
        {
            // Running out of bytes means waiting while the child writes, but is an error on the
            // last feed.
            const State short_ = final ? Garbage : Going;
            if (m_pos == 0) {
                // Compares as much of the magic as has arrived, so a wrong start fails at once:
                // with 2 bytes in, only 'V' and 'X' are checked.
                const qsizetype have = qMin<qsizetype>(bytes.size(), readerframe::MagicSize);
                if (QByteArrayView(bytes).first(have) != QByteArrayView(readerframe::Magic, have))
                    return Garbage;
                if (have < readerframe::MagicSize)
                    return short_;
                m_pos = readerframe::MagicSize;
            }
            for (;;) {
                // An incomplete record sets m_pos back to here, so the next feed reads it again
                // from its tag.
                const qsizetype start = m_pos;
                if (m_pos >= bytes.size())
                    return short_; // no end record (yet)
                const char tag = bytes.at(m_pos++);
                quint32 row = 0;
                quint32 count = 0;
                if (!Number(bytes, &row) || !Number(bytes, &count)) {
                    m_pos = start;
                    return short_;
                }
                // The row must fit the int that visitors and ReaderRow take; a larger one would
                // turn negative.
                if (count > m_limits.maxFields || row > quint32(INT_MAX))
                    return Garbage;
                // Every field needs at least its length: a count beyond the bytes left is garbage.
                if (qint64(count) * 4 > bytes.size() - m_pos) {
                    // While the child writes, the rest may still come: a count of 3 needs at least
                    // 12 bytes, so with 10 left the record waits.
                    m_pos = start;
                    return short_;
                }
                // Views into the output, one vector for all records: no field is copied here.
                m_fields.clear();
                for (quint32 i = 0; i < count; ++i) {
                    quint32 length = 0;
                    // Number has already moved m_pos past the length, so this compares with the
                    // bytes that follow it.
                    if (!Number(bytes, &length) || length > quint64(bytes.size() - m_pos)) {
                        m_pos = start;
                        return short_;
                    }
                    m_fields.emplace_back(bytes.constData() + m_pos, qsizetype(length));
                    m_pos += length;
                }
                switch (tag) {
                case readerframe::RowTag:
                    if (m_onRow) {
                        (*m_onRow)(int(row), m_fields);
                    } else {
                        // Without a visitor the rows outlive the buffer, so here the fields are
                        // copied.
                        QList<QByteArray> fields;
                        fields.reserve(count);
                        for (const QByteArrayView field : m_fields)
                            fields.append(field.toByteArray());
                        m_out.rows.push_back(ReaderRow { int(row), std::move(fields) });
                    }
                    break;
                case readerframe::ProblemTag:
                    // A stream may report one problem, with exactly one field; the check also
                    // makes front() below valid.
                    if (count != 1 || m_out.status == ReaderOutput::Problem)
                        return Garbage;
                    m_out.status = ReaderOutput::Problem;
                    m_out.problem = QString::fromUtf8(m_fields.front());
                    m_out.problemRow = int(row);
                    break;
                case readerframe::EndTag:
                    if (count != 0 || m_pos != bytes.size())
                        return Garbage; // anything after the end is too
                    if (!final) {
                        // The next feed meets this record again: more bytes after it make the
                        // stream garbage, and the final feed accepts it.
                        m_pos = start; // the end counts once the child is done
                        return Going;
                    }
                    // A problem reported earlier stays the status, and the rows collected stay
                    // with it.
                    if (m_out.status != ReaderOutput::Problem)
                        m_out.status = ReaderOutput::Ok;
                    return Finished;
                default:
                    return Garbage;
                }
            }
        }

        // Reads a little-endian number at m_pos and moves past it; with fewer than 4 bytes left it
        // moves nothing. The bytes 2C 01 00 00 give 300.
        bool Number(const QByteArray& bytes, quint32* value)
        {
            if (bytes.size() - m_pos < 4)
                return false;
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + m_pos);
            *value = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
            m_pos += 4;
            return true;
        }

        // Held by reference, like the visitor below by pointer: both must outlive the parser.
        const ReaderLimits& m_limits;
        const ReaderRowVisitor* m_onRow;
        std::vector<QByteArrayView> m_fields;
        // Where parsing goes on; 0 means the magic has not been accepted yet.
        qsizetype m_pos = 0;
        State m_state = Going;
        ReaderOutput m_out;
    };

    // Appends what the child wrote straight to output (no buffer of its own in between).
    void readInto(QProcess& child, QByteArray& output)
    {
        const qint64 available = child.bytesAvailable();
        if (available <= 0)
            return;
        const qsizetype at = output.size();
        // At least doubling the capacity keeps many small reads from copying the buffer each time.
        if (output.capacity() < at + available)
            output.reserve(qMax<qsizetype>(2 * output.capacity(), at + available));
        output.resize(at + qsizetype(available));
        const qint64 got = child.read(output.data() + at, available);
        // read may give fewer bytes than announced, or -1 on an error; the unfilled tail must not
        // reach the parser.
        output.truncate(at + qsizetype(qMax<qint64>(0, got)));
    }

} // namespace

QString ReaderProgram()
{
#ifdef VORLIX_READER_IN_BUILD
    return BesideProgram(ProgramName, QStringLiteral(VORLIX_READER_IN_BUILD));
#else
    return BesideProgram(ProgramName, QString());
#endif
}

QString ReaderNotStartedText()
{
    return QCoreApplication::translate("vorlix::BaseFiles", "Nie można uruchomić programu odczytu plików: %1")
        .arg(ReaderProgram());
}

ReaderOutput RunReader(
    const QString& mode, const QString& file, const QStringList& arguments, const ReaderLimits& limits)
{
    return RunReader(mode, file, arguments, ReaderRowVisitor(), limits);
}

ReaderOutput RunReader(const QString& mode, const QString& file, const QStringList& arguments,
    const ReaderRowVisitor& onRow, const ReaderLimits& limits)
{
    QProcess child;
    child.setProgram(ReaderProgram());
    // The limits follow the mode's own arguments. CPU time goes in whole seconds, at least 1:
    // 60000 ms gives 60, and 500 ms gives 1 instead of 0.
    child.setArguments(QStringList { mode, file } + arguments
        + QStringList { QStringLiteral("--memory-mb"), QString::number(limits.memoryMb),
            QStringLiteral("--cpu-s"), QString::number(qMax(1, limits.timeMs / 1000)) });
    child.setStandardErrorFile(QProcess::nullDevice());
    child.setStandardInputFile(QProcess::nullDevice());
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(qMin(limits.timeMs, 10000))) {
        ReaderOutput none;
        none.status = ReaderOutput::NoReader;
        return none;
    }

    // Read as it comes, so that neither the pipe nor our buffer grows without
    // bound, and checked as it comes: the rows are taken while the child works.
    QByteArray output;
    // An empty onRow becomes null, which makes the parser collect the rows itself; the overload
    // without a visitor relies on this.
    FrameParser parser(limits, onRow ? &onRow : nullptr);
    const QDeadlineTimer deadline(limits.timeMs);
    bool overrun = false;
    while (child.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            overrun = true;
            break;
        }
        // Slices of at most 100 ms bring the loop back to the deadline check even when the child
        // stays silent. The floor of 1 keeps out negative values, which would mean waiting without
        // limit.
        child.waitForReadyRead(int(qMin<qint64>(100, qMax<qint64>(1, deadline.remainingTime()))));
        readInto(child, output);
        if (output.size() > limits.maxOutputBytes || parser.Feed(output, false) == FrameParser::Garbage) {
            overrun = true;
            break;
        }
    }
    if (overrun) {
        child.kill();
        // Gives the killed child time to end before QProcess is destroyed.
        child.waitForFinished(5000);
        return ReaderOutput();
    }
    // The child may have written more between the last read and its exit.
    readInto(child, output);
    if (child.exitStatus() != QProcess::NormalExit || output.size() > limits.maxOutputBytes)
        return ReaderOutput();
    // Only this feed can accept the end record, so a child that ended early without one gives
    // Damaged.
    parser.Feed(output, true);
    return parser.Take();
}

ReaderOutput ParseReaderOutput(const QByteArray& bytes, const ReaderLimits& limits)
{
    FrameParser parser(limits);
    parser.Feed(bytes, true);
    return parser.Take();
}

ReaderOutput ParseReaderOutput(
    const QByteArray& bytes, const ReaderRowVisitor& onRow, const ReaderLimits& limits)
{
    FrameParser parser(limits, onRow ? &onRow : nullptr);
    parser.Feed(bytes, true);
    return parser.Take();
}

} // namespace vorlix
