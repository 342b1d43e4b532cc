#pragma once
// Shared pieces of the readers' fuzz targets: a fixed, seeded corpus of
// mutations of small valid inputs, run inside the normal test run. For a
// longer run by hand set VORLIX_FUZZ_COUNT (cases per target) and
// VORLIX_FUZZ_SEED (another corpus).

#include "base/prompt.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <random>

namespace vorlix::fuzz
{

// The number of cases a target runs: its default, or VORLIX_FUZZ_COUNT.
int CaseCount(int defaultCount);

// A generator seeded from the target's name (and VORLIX_FUZZ_SEED when set),
// so every run of a target sees the same corpus.
std::mt19937 Generator(const char* target);

// seed changed in one to four places: bytes flipped, set to edge values,
// inserted, removed, duplicated, or the end cut off; 32-bit edge values
// (0, 2^31, 2^32-1) written over four bytes.
QByteArray Mutate(const QByteArray& seed, std::mt19937& rng);

// Up to `size` random bytes.
QByteArray RandomBytes(std::mt19937& rng, int size);

QByteArray ReadFile(const QString& path);
// Every table of an SQLite database with its row count: "name:count" lines,
// so a refused input is seen to have changed nothing.
QString TableCounts(const QSqlDatabase& db);
QString Fixture(const QString& relative); // under tests/fixtures
QString Reproducer(const QString& name); // under tests/fuzz/reproducers

// Answers every question No (or `chosen`) and counts the notices.
class CountingPrompt : public Prompt
{
public:
    CountingPrompt();
    ~CountingPrompt() override;
    int ask(Icon, const QString&, int, int) override;
    int choose(Icon, const QString&, const QStringList&, int) override;
    void notify(Icon, const QString& text, const QString& detail) override;
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

    int notices = 0;
    int questions = 0;
    int chosen = -1; // what choose() answers: closed by default
    QString last; // the last notice, text and detail

private:
    Prompt* m_previous;
};

} // namespace vorlix::fuzz
