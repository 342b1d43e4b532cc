#pragma once
// Splits RTF bytes into groups, control words, control symbols and text.
// Works on a view of the input and never allocates per token.

#include <QByteArrayView>

namespace vorlix
{

struct RtfToken {
    enum Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, Text, HexByte, Binary, End, Truncated };
    Kind kind = End;
    QByteArrayView word; // control word name; Text and Binary: the bytes
    bool hasParam = false;
    int param = 0;
    char symbol = 0; // ControlSymbol; '\n' for an escaped line end
    unsigned char byte = 0; // HexByte
};

class RtfLexer
{
public:
    explicit RtfLexer(QByteArrayView data, qsizetype start = 0)
        : data_(data)
        , pos_(start)
    {
    }
    RtfToken next();
    qsizetype position() const { return pos_; }

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

} // namespace vorlix
