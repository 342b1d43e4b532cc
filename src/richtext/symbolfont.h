#pragma once
// The Windows "Symbol" face draws Greek letters and signs on Latin code
// points (W is Ω, m is μ, D is Δ). Text set in it is turned into the
// Unicode letters it shows, so any font prints it.

#include <QChar>
#include <QString>
#include <QStringView>

namespace vorlix
{

// The letter the Symbol face shows for a byte (0x00-0xFF). Also accepts the
// private-use form U+F020-U+F0FF that Word writes for Symbol characters.
char16_t symbolToUnicode(char16_t code);

// A whole text set in the Symbol face as it reads: the letters the face
// draws like the Latin ones (A, M, o and the like) stay Latin.
QString symbolTextToUnicode(QStringView text);

} // namespace vorlix
