#pragma once
// What the meter drivers' tests share.

#include <QByteArray>

#include <array>

namespace metertest
{

// The program's default waits for the meters' answers [ms].
inline const std::array<int, 8> Timeouts { 100, 100, 100, 100, 500, 2000, 500, 500 };

// Bytes written as hex digits.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace metertest
