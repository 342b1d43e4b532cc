#pragma once
// Units and enumerations shared by the report model, the layout and the output.
// Lengths are report units: pixels at 96 dpi, 37.7953 to the centimetre.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vorlix::report
{

inline constexpr double fr1cm = 37.7953;
inline constexpr double fr1mm = 3.77953;
inline constexpr double cm(double v)
{
    return v * fr1cm;
}
inline constexpr double mm(double v)
{
    return v * fr1mm;
}

// Docking of a view inside its band; numbered as the templates store them.
enum class Align { None = 0, Left = 1, Right = 2, Center = 3, Width = 4, Bottom = 5, Client = 6, Hidden = 7 };
enum class HAlign { Left = 0, Right = 1, Center = 2, Block = 3 };
enum class VAlign { Top = 0, Bottom = 1, Center = 2 };
enum class StretchMode { None = 0, ActualHeight = 1, MaxHeight = 2 };

// A word of a document's page: its box in fractions of the page from the top left.
struct PageWord {
    QRectF box;
    QString text;
};
using PageWords = std::vector<PageWord>;

struct Frame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double width = 1;
    QColor color = Qt::black;

    bool any() const { return left || top || right || bottom; }
    static Frame all() { return Frame { true, true, true, true }; }
    bool operator==(const Frame&) const = default;
};

// The program's own texts, written in Polish, in the language a report
// prints in: the printouts give the message catalogue's lookup; none keeps
// them as written.
using TextOf = std::function<QString(const QString& polish)>;
// The text in that language with %1, %2 ... filled in from args in one
// pass, so a file name holding "%2" stays as it is.
QString textIn(const TextOf& textOf, const QString& polish, const QStringList& args = {});

} // namespace vorlix::report
