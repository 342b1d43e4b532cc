/*
 * Measures and cuts UTF-16 text by whole surrogate pairs; an unpaired surrogate counts as one
 * character.
 */
#include "base/textlength.h"

namespace vorlix
{

qsizetype CharCount(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    return count;
}

QString LeftChars(const QString& text, qsizetype chars)
{
    if (chars <= 0)
        return {};
    qsizetype units = 0;
    // For a letter, an emoji pair and a letter, chars = 2 advances units by 1, then 2, keeping
    // three units.
    for (qsizetype n = 0; n < chars && units < text.size(); ++n)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate()
            ? 2
            : 1;
    return text.left(units);
}

} // namespace vorlix
