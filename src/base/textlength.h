#pragma once
// Text lengths as the databases count them: characters (code points), not
// UTF-16 units, so a letter beyond the basic plane counts once and a cut
// never splits its surrogate pair.

#include <QString>
#include <QStringView>

namespace vorlix
{

qsizetype CharCount(QStringView text);
// True when text has at most chars characters (cheap for texts that fit by units).
inline bool FitsChars(QStringView text, qsizetype chars)
{
    return text.size() <= chars || CharCount(text) <= chars;
}
// The first chars characters of text.
QString LeftChars(const QString& text, qsizetype chars);

// The item role under which a model tells the length of a text cell's
// column in characters (none or 0: no limit); cell editors stop there.
inline constexpr int TextLimitRole = Qt::UserRole + 60;

} // namespace vorlix
