#include "shell/settingsfont.h"

#include <cmath>

namespace vorlix {

namespace {
    constexpr int HeightDpi = 96;
}

SettingsFont SettingsFont::standard(int points, bool bold)
{
    SettingsFont f;
    f.setPointSize(points);
    f.Bold = bold;
    return f;
}

int SettingsFont::pointSize() const
{
    // A positive height counts the cell including internal leading; close enough for a size.
    return int(std::lround(std::abs(Height) * 72.0 / HeightDpi));
}

void SettingsFont::setPointSize(int points) { Height = -int(std::lround(points * double(HeightDpi) / 72.0)); }

QFont SettingsFont::toQFont() const
{
    QFont f(Name);
    f.setPointSize(qMax(1, pointSize()));
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(StrikeOut);
    if (Pitch == 2)
        f.setFixedPitch(true);
    return f;
}

QColor SettingsFont::color() const
{
    // System colours (high byte 0xFF) are the window text on paper: black.
    const quint32 c = quint32(Color);
    if ((c >> 24) != 0)
        return QColor(Qt::black);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace vorlix
