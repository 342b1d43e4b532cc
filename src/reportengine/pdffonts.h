#pragma once
// The text of a PDF: each string laid out once per font, its glyphs shown
// in embedded subsets of the faces, and the fonts' objects at the end.

#include "reportengine/fontsubset.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <memory>
#include <vector>

namespace vorlix::report
{

class PdfFile;

class PdfFonts
{
public:
    // A stretch of glyphs in one font, as the page shows it.
    struct Run {
        int font = -1;
        double size = 0;
        QPointF start; // first glyph's origin from the text's origin
        QByteArray shown; // the operators that show its glyphs
        // A face whose program cannot be embedded: its glyphs are filled as
        // outlines and the text shown over them is invisible.
        bool outlines = false;
        QRawFont raw; // for outlines only
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    using Shaped = std::vector<Run>;

    explicit PdfFonts(PdfFile& file);
    ~PdfFonts();

    // The text as Qt lays it out in the font. A layout font is unscaled and
    // measured at 96 dpi as the report layout measures it; the font of a
    // painter's text item carries its own resolution, told apart by its ascent.
    const Shaped& layoutText(const QString& text, const QFont& font);
    const Shaped& itemText(const QString& text, const QFont& font, double ascent);

    QByteArray resource(int font) const { return "F" + QByteArray::number(font); }
    int object(int font) const;
    void writeObjects();

private:
    struct Key {
        QString text;
        QFont font;
        int tag = 0;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font, k.tag); }
    };
    struct Face;

    const Shaped& shaped(Key&& key, const QFont& shapingFont);
    int faceOf(const QRawFont& raw);
    void encode(Run& run, Face& face, const QRawFont& raw, const QList<quint32>& glyphs,
        const QList<QPointF>& positions, const QString& text);

    PdfFile& m_file;
    QHash<Key, Shaped> m_shaped;
    std::vector<std::unique_ptr<Face>> m_faces;
    QHash<QString, int> m_faceOf;
    std::unique_ptr<QImage> m_layoutDevice;
};

} // namespace vorlix::report
