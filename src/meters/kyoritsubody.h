#pragma once
// Fixed positions of a Kyoritsu record body, counted from 1. A position the
// body lacks, or one that is no number, fails the reader; the first failure
// is kept for the problem line and every later read gives 0.

#include "shell/messages.h"

#include <QByteArray>
#include <QString>

namespace vorlix
{

class KyoritsuBody
{
public:
    explicit KyoritsuBody(const QByteArray& body)
        : body_(body)
    {
    }

    int length() const { return int(body_.size()); }
    bool ok() const { return failure_.isEmpty(); }
    QString failure() const { return failure_; }

    QByteArray text(int from, int to)
    {
        if (!ok())
            return {};
        if (from < 1 || to > length() || to < from) {
            fail(from, to, LoadStr(92667));
            return {};
        }
        return body_.mid(from - 1, to - from + 1);
    }

    // A decimal integer with an optional sign.
    int number(int from, int to)
    {
        const QByteArray t = text(from, to);
        if (!ok())
            return 0;
        bool good = false;
        const int value = isInteger(t) ? t.toInt(&good, 10) : 0;
        if (!good)
            fail(from, to, LoadStr(92668));
        return value;
    }

    int digit(int at) { return number(at, at); }

    int hex(int from, int to)
    {
        const QByteArray t = text(from, to);
        if (!ok())
            return 0;
        bool good = std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(uchar(c)); });
        const int value = good ? t.toInt(&good, 16) : 0;
        if (!good)
            fail(from, to, LoadStr(92669));
        return value;
    }

    static bool isInteger(const QByteArray& t)
    {
        const qsizetype start = !t.isEmpty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
        return t.size() > start
            && std::all_of(t.begin() + start, t.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

private:
    void fail(int from, int to, const QString& why)
    {
        if (ok())
            failure_ = (from == to ? LoadStr(92670).arg(from) : LoadStr(92671).arg(from).arg(to))
                + QStringLiteral(" ") + why + LoadStr(92672).arg(length());
    }

    QByteArray body_;
    QString failure_;
};

} // namespace vorlix
