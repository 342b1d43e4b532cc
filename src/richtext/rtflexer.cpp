#include "rtflexer.h"

#include <limits>

namespace vorlix
{

namespace
{

    // Far beyond any real control-word number (twips, colours, list ids, \u).
    constexpr long long MaxParam = 1 << 24;

    bool isLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

} // namespace

RtfToken RtfLexer::next()
{
    RtfToken t;
    const qsizetype n = data_.size();
    // Line ends in RTF text are layout of the file, not content.
    while (pos_ < n && (data_[pos_] == '\r' || data_[pos_] == '\n' || data_[pos_] == '\0'))
        ++pos_;
    if (pos_ >= n)
        return t; // End
    const char c = data_[pos_];
    if (c == '{') {
        ++pos_;
        t.kind = RtfToken::GroupOpen;
        return t;
    }
    if (c == '}') {
        ++pos_;
        t.kind = RtfToken::GroupClose;
        return t;
    }
    if (c != '\\') {
        const qsizetype start = pos_;
        while (pos_ < n) {
            const char d = data_[pos_];
            if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n' || d == '\0')
                break;
            ++pos_;
        }
        t.kind = RtfToken::Text;
        t.word = data_.sliced(start, pos_ - start);
        return t;
    }
    ++pos_;
    if (pos_ >= n) {
        t.kind = RtfToken::Truncated;
        return t;
    }
    const char s = data_[pos_];
    if (!isLetter(s)) {
        ++pos_;
        if (s == '\'') {
            if (pos_ + 2 > n) {
                t.kind = RtfToken::Truncated;
                return t;
            }
            const int hi = hexValue(data_[pos_]), lo = hexValue(data_[pos_ + 1]);
            if (hi < 0 || lo < 0) {
                // A broken escape: drop it and carry on with what follows.
                t.kind = RtfToken::ControlSymbol;
                t.symbol = '|';
                return t;
            }
            pos_ += 2;
            t.kind = RtfToken::HexByte;
            t.byte = static_cast<unsigned char>(hi * 16 + lo);
            return t;
        }
        t.kind = RtfToken::ControlSymbol;
        t.symbol = (s == '\r' || s == '\n') ? '\n' : s;
        return t;
    }
    const qsizetype start = pos_;
    while (pos_ < n && isLetter(data_[pos_]))
        ++pos_;
    t.kind = RtfToken::ControlWord;
    t.word = data_.sliced(start, pos_ - start);
    bool negative = false;
    if (pos_ + 1 < n && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < n && isDigit(data_[pos_])) {
        long long value = 0;
        while (pos_ < n && isDigit(data_[pos_])) {
            if (value < std::numeric_limits<int>::max())
                value = value * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        // Only a \bin length may be large; every other number is clamped well
        // inside int, so that arithmetic on it (list keys, sums of twips) cannot overflow.
        value = qMin<long long>(value, t.word == "bin" ? std::numeric_limits<int>::max() : MaxParam);
        t.hasParam = true;
        t.param = static_cast<int>(negative ? -value : value);
    }
    if (pos_ < n && data_[pos_] == ' ')
        ++pos_;
    if (t.word == "bin") {
        // Raw bytes follow; they are never parsed, only stepped over.
        const qsizetype count = t.hasParam && t.param > 0 ? t.param : 0;
        if (count > n - pos_) {
            t.kind = RtfToken::Truncated;
            pos_ = n;
            return t;
        }
        t.kind = RtfToken::Binary;
        t.word = data_.sliced(pos_, count);
        pos_ += count;
    }
    return t;
}

} // namespace vorlix
