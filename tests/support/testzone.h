#pragma once
// The local time zone under the test's hand: TZ set for the scope (as the C
// library and Qt see it), and the zones with summer time the tests of stored
// times run in.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <optional>

namespace vorlix::test
{

// Sets TZ (nullopt: unset) for the scope and puts the one before back.
class ScopedZone
{
public:
    explicit ScopedZone(std::optional<QByteArray> tz)
        : m_before(qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt)
    {
        set(tz);
    }
    explicit ScopedZone(const char* tz)
        : ScopedZone(std::optional(QByteArray(tz)))
    {
    }
    ~ScopedZone() { set(m_before); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    static void set(const std::optional<QByteArray>& tz)
    {
        if (tz)
            qputenv("TZ", *tz);
        else
            qunsetenv("TZ");
        tzset();
    }
    std::optional<QByteArray> m_before;
};

// Two zones that change to and from summer time on different days: Poland
// (last Sundays of March and October, 02:00-03:00) and New York (second
// Sunday of March and first of November, 02:00 and 01:00).
inline const char* const SummerTimeZones[] = { "Europe/Warsaw", "America/New_York" };

} // namespace vorlix::test
