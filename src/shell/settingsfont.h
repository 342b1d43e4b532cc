#pragma once
// A printout font as the settings keep and store it: face, height in the
// platform's logical units (negative for a size in points), style, pitch
// and a colour that may name a system colour (high byte 0xFF).

#include <QColor>
#include <QFont>
#include <QString>

namespace vorlix {

struct SettingsFont {
    // Window text, the standard colour of every printout font.
    static constexpr qint32 WindowTextColor = qint32(0xFF000008u);

    QString Name = QStringLiteral("Arial");
    int Height = -12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Pitch = 0; // 0 default, 1 variable, 2 fixed
    qint32 Color = WindowTextColor;

    static SettingsFont standard(int points, bool bold);

    // Size in points at the 96 dpi the heights are counted in.
    int pointSize() const;
    void setPointSize(int points);
    QFont toQFont() const;
    QColor color() const;

    bool operator==(const SettingsFont&) const = default;
};

} // namespace vorlix
