#include "base/readerprocess.h"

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

    class FrameParser
    {
    public:
        FrameParser(const QByteArray& bytes, const ReaderLimits& limits, const ReaderRowVisitor* onRow = nullptr)
            : m_bytes(bytes)
            , m_limits(limits)
            , m_onRow(onRow)
        {
        }

        ReaderOutput Parse()
        {
            ReaderOutput out;
            if (m_bytes.size() < readerframe::MagicSize
                || !m_bytes.startsWith(QByteArray(readerframe::Magic, readerframe::MagicSize)))
                return out;
            m_pos = readerframe::MagicSize;
            for (;;) {
                if (m_pos >= m_bytes.size())
                    return ReaderOutput(); // no end record
                const char tag = m_bytes.at(m_pos++);
                quint32 row = 0;
                quint32 count = 0;
                if (!Number(&row) || !Number(&count) || count > m_limits.maxFields || row > quint32(INT_MAX))
                    return ReaderOutput();
                // Every field needs at least its length: a count beyond the bytes left is garbage.
                if (qint64(count) * 4 > m_bytes.size() - m_pos)
                    return ReaderOutput();
                // Views into the output, one vector for all records: no field is copied here.
                m_fields.clear();
                for (quint32 i = 0; i < count; ++i) {
                    quint32 length = 0;
                    if (!Number(&length) || length > quint64(m_bytes.size() - m_pos))
                        return ReaderOutput();
                    m_fields.emplace_back(m_bytes.constData() + m_pos, qsizetype(length));
                    m_pos += length;
                }
                switch (tag) {
                case readerframe::RowTag:
                    if (m_onRow) {
                        (*m_onRow)(int(row), m_fields);
                    } else {
                        QList<QByteArray> fields;
                        fields.reserve(count);
                        for (const QByteArrayView field : m_fields)
                            fields.append(field.toByteArray());
                        out.rows.push_back(ReaderRow { int(row), std::move(fields) });
                    }
                    break;
                case readerframe::ProblemTag:
                    if (count != 1 || out.status == ReaderOutput::Problem)
                        return ReaderOutput();
                    out.status = ReaderOutput::Problem;
                    out.problem = QString::fromUtf8(m_fields.front());
                    out.problemRow = int(row);
                    break;
                case readerframe::EndTag:
                    if (count != 0 || m_pos != m_bytes.size())
                        return ReaderOutput();
                    if (out.status != ReaderOutput::Problem)
                        out.status = ReaderOutput::Ok;
                    return out;
                default:
                    return ReaderOutput();
                }
            }
        }

    private:
        bool Number(quint32* value)
        {
            if (m_bytes.size() - m_pos < 4)
                return false;
            const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + m_pos);
            *value = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
            m_pos += 4;
            return true;
        }

        const QByteArray& m_bytes;
        const ReaderLimits& m_limits;
        const ReaderRowVisitor* m_onRow;
        std::vector<QByteArrayView> m_fields;
        qsizetype m_pos = 0;
    };

    // Appends what the child wrote straight to output (no buffer of its own in between).
    void readInto(QProcess& child, QByteArray& output)
    {
        const qint64 available = child.bytesAvailable();
        if (available <= 0)
            return;
        const qsizetype at = output.size();
        if (output.capacity() < at + available)
            output.reserve(qMax<qsizetype>(2 * output.capacity(), at + available));
        output.resize(at + qsizetype(available));
        const qint64 got = child.read(output.data() + at, available);
        output.truncate(at + qsizetype(qMax<qint64>(0, got)));
    }

} // namespace

QString ReaderProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + ProgramName;
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef VORLIX_READER_IN_BUILD
    return QStringLiteral(VORLIX_READER_IN_BUILD);
#else
    return beside;
#endif
}

QString ReaderNotStartedText()
{
    return QStringLiteral("Nie można uruchomić programu odczytu plików: %1").arg(ReaderProgram());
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

    // Read as it comes, so that neither the pipe nor our buffer grows without bound.
    QByteArray output;
    const QDeadlineTimer deadline(limits.timeMs);
    bool overrun = false;
    while (child.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            overrun = true;
            break;
        }
        child.waitForReadyRead(int(qMin<qint64>(100, qMax<qint64>(1, deadline.remainingTime()))));
        readInto(child, output);
        if (output.size() > limits.maxOutputBytes) {
            overrun = true;
            break;
        }
    }
    if (overrun) {
        child.kill();
        child.waitForFinished(5000);
        return ReaderOutput();
    }
    readInto(child, output);
    if (child.exitStatus() != QProcess::NormalExit || output.size() > limits.maxOutputBytes)
        return ReaderOutput();
    return ParseReaderOutput(output, onRow, limits);
}

ReaderOutput ParseReaderOutput(const QByteArray& bytes, const ReaderLimits& limits)
{
    return FrameParser(bytes, limits).Parse();
}

ReaderOutput ParseReaderOutput(const QByteArray& bytes, const ReaderRowVisitor& onRow, const ReaderLimits& limits)
{
    return FrameParser(bytes, limits, onRow ? &onRow : nullptr).Parse();
}

} // namespace vorlix
