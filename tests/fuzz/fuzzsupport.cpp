/*
 * Gives the fuzz targets repeatable damaged input, and ways to see what a refused input left
 * behind. A target draws one generator from its name and passes it by reference to Mutate and
 * RandomBytes, so the order of the draws decides the corpus. The number of cases and the extra
 * seed come from the environment. CountingPrompt takes the place of the installed prompt for as
 * long as it lives and answers without a user.
 */
#include "fuzzsupport.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace vorlix::fuzz
{

int CaseCount(int defaultCount)
{
    // Unset, unreadable, zero and negative values all fall back to the default, so the setting
    // cannot empty a run.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VORLIX_FUZZ_COUNT", &ok);
    return ok && n > 0 ? n : defaultCount;
}

std::mt19937 Generator(const char* target)
{
    // The setting is added to the name, so two targets given the same seed still draw different
    // corpora.
    const QByteArray seed = QByteArray(target) + qgetenv("VORLIX_FUZZ_SEED");
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937(sequence);
}

QString TableCounts(const QSqlDatabase& db)
{
    QStringList tables;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (q.next())
        tables << q.value(0).toString();
    QStringList counts;
    for (const QString& table : tables) {
        // Names from the database's own catalogue, quoted.
        QSqlQuery c(db);
        // A quote inside a name is doubled: a"b is asked for as "a""b". The copy is needed because
        // replace() changes its string in place.
        c.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QString(table).replace('"', QLatin1String("\"\""))));
        // A table that cannot be counted keeps its line, with the error text in place of the
        // number.
        counts << table + QLatin1Char(':') + (c.next() ? c.value(0).toString() : c.lastError().text());
    }
    return counts.join(QLatin1Char('\n'));
}

QByteArray Mutate(const QByteArray& seed, std::mt19937& rng)
{
    QByteArray out = seed;
    // The modulus is at least 1, so an empty range gives 0 instead of a division by zero.
    const auto below = [&rng](qsizetype n) { return qsizetype(rng() % quint32(qMax<qsizetype>(n, 1))); };
    static const char edges[]
        = { '\x00', '\x01', '\x7f', '\x80', '\xff', '\xfe', '{', '}', '\\', '"', ';', '\n' };
    const int changes = 1 + int(rng() % 4);
    // Each change works on the result of the one before. A cut can leave nothing, and then no
    // position remains to be drawn.
    for (int k = 0; k < changes && !out.isEmpty(); ++k) {
        const qsizetype at = below(out.size());
        switch (rng() % 8) {
        case 0:
            out[at] = char(out[at] ^ (1 << (rng() % 8)));
            break;
        case 1:
            out[at] = edges[rng() % sizeof edges];
            break;
        case 2:
            out.insert(at, RandomBytes(rng, 16));
            break;
        case 3:
            out.remove(at, 1 + below(16));
            break;
        case 4: {
            // The run stays inside the data: at position 10 of 12 bytes it is 1 or 2 bytes long.
            const qsizetype length = 1 + below(qMin<qsizetype>(64, out.size() - at));
            out.insert(at, out.mid(at, length));
            break;
        }
        case 5:
            out.truncate(at);
            break;
        case 6: {
            static const quint32 values[] = { 0u, 0x7fffffffu, 0x80000000u, 0xffffffffu, 0xffffu };
            const quint32 v = values[rng() % 5];
            // Low byte first, and only over bytes that exist, so the size stays the same: 0xffff
            // is written as FF FF 00 00.
            for (int b = 0; b < 4 && at + b < out.size(); ++b)
                out[at + b] = char(v >> (8 * b));
            break;
        }
        default:
            out[at] = char(rng());
            break;
        }
    }
    return out;
}

QByteArray RandomBytes(std::mt19937& rng, int size)
{
    // The + 1 lets both an empty array and one of the full size come up.
    QByteArray out(int(rng() % quint32(size + 1)), Qt::Uninitialized);
    for (char& c : out)
        c = char(rng());
    return out;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Fixture(const QString& relative)
{
    return QStringLiteral(VORLIX_FIXTURES "/") + relative;
}

QString Reproducer(const QString& name)
{
    return QStringLiteral(VORLIX_FUZZ_REPRODUCERS "/") + name;
}

CountingPrompt::CountingPrompt()
    : m_previous(Prompt::install(this))
{
}

CountingPrompt::~CountingPrompt()
{
    // Nested prompts have to go in the reverse order of their making, since each puts back the one
    // it found.
    Prompt::install(m_previous);
}

int CountingPrompt::ask(Icon, const QString&, int, int)
{
    ++questions;
    return No;
}

int CountingPrompt::choose(Icon, const QString&, const QStringList&, int)
{
    ++questions;
    return chosen;
}

void CountingPrompt::notify(Icon, const QString& text, const QString& detail)
{
    ++notices;
    last = text + QLatin1Char('\n') + detail;
}

} // namespace vorlix::fuzz
