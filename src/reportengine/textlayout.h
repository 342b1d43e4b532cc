#pragma once
// Text of memos: Windows faces mapped to the installed ones, the "Symbol"
// face drawn through its letters' Unicode meaning (by the caller), the small tag subset
// <b> <i> <u> <sub> <sup>, and word-wrapped lines measured at 96 dpi.

#include "reportengine/reporttypes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vorlix::report
{

QString mappedFamily(const QString& family);
// Whether the face Qt gives for the font draws the printout's letters: a
// damaged file (its glyph table cut short, the file cut in half) maps them to
// glyphs without outlines, and every text set in it would print empty.
bool faceDraws(const QFont& font);
// The face printed in place of one that does not draw.
QString defaultFamily();
// The other way, for files read on other systems: "Liberation Sans" is "Arial" there.
QString windowsFamily(const QString& family);

struct TextRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int shift = 0; // -1 subscript, 1 superscript
};
// Known tags are applied (case-insensitive; unclosed ones end with the text);
// anything else, "<!>" for one, stays text.
std::vector<TextRun> parseMarkup(const QString& text, bool tags);

struct TextFragment {
    QString text;
    QFont font;
    double x = 0;
    double baseline = 0; // from the top of the text block
    double width = 0;
    int line = 0;
};

struct TextLine {
    double top = 0;
    double height = 0;
};

// The fragments read as text: a line break between lines, a space where a
// gap stands between two fragments of a line.
QString TextOfFragments(const std::vector<TextFragment>& fragments);

// Held in one piece, so that a memo that prints a kept block copies it
// without chasing a list for each line.
struct TextBlock {
    QFont font; // the base font as resolved
    std::vector<TextLine> lines;
    std::vector<TextFragment> fragments; // of every line in turn; each knows its line
    QString text; // TextOfFragments(fragments)
    double height = 0;
    double width = 0; // widest line
};

// Measures with fonts at 96 dpi; keeps metrics per font for one engine run.
class TextMeasurer
{
public:
    TextMeasurer();
    // The face actually used: mapped family, the default one for a face that
    // does not draw (faceDraws), no hinting.
    QFont resolve(const QFont& font) const;
    // The family a rich text's fragment is set in, mapped the same way.
    QString usableFamily(const QString& family) const;
    // The families replaced because they do not draw, in the order met.
    const QStringList& replacedFamilies() const { return m_replaced; }
    const QFontMetricsF& metrics(const QFont& resolved);
    // The 96 dpi device that rich documents are laid out on; it lives as long
    // as the prepared pages that hold those documents.
    const std::shared_ptr<QImage>& device() const { return m_device; }

    // Lays out runs in a box of the given width; the base font is resolved here.
    TextBlock layout(
        const std::vector<TextRun>& runs, const QFont& base, double width, bool wordWrap, HAlign align);
    // The same for a memo's text with its markup (parseMarkup), each text
    // laid out once per face, width and alignment: table cells repeat the
    // same texts on every row and page. The block is the one kept: it holds
    // until the next text is laid out.
    const TextBlock& layoutText(
        const QString& text, bool tags, const QFont& base, double width, bool wordWrap, HAlign align);

private:
    // Its hash is kept in it and compared first, then what sits in the key
    // itself: a table's blocks have left the caches when it comes round
    // again, and a probe should not fetch another block's text to tell it apart.
    struct BlockKey {
        // textHash: of the text and face (textHashOf), shared by the keys of one text's blocks and words.
        BlockKey(const QString& text, const QFont& font, double width, int flags, size_t textHash)
            : text(text)
            , font(font)
            , width(width)
            , flags(flags)
            , hash(qHashMulti(textHash, width, flags))
        {
        }
        static size_t textHashOf(const QString& text, const QFont& font) { return qHashMulti(0, text, font); }
        QString text;
        QFont font;
        double width = 0;
        int flags = 0;
        size_t hash = 0;
        bool operator==(const BlockKey& o) const
        {
            return hash == o.hash && width == o.width && flags == o.flags && text.size() == o.text.size()
                && font == o.font && text == o.text;
        }
        friend size_t qHash(const BlockKey& k, size_t seed = 0) { return qHash(k.hash, seed); }
    };
    QHash<BlockKey, TextBlock> m_blocks;

    // A text cut into measured words and spaces in its faces, whatever the
    // box: a printout's tables print the same texts in columns of their own
    // widths. Kept by text, face and markup (a block key of no width).
    struct Words;
    Words measureWords(const std::vector<TextRun>& runs, const QFont& base);
    TextBlock breakLines(const Words& words, double width, bool wordWrap, HAlign align);
    QHash<BlockKey, std::shared_ptr<const Words>> m_words;

    // The metrics of one face, with the widths of the texts measured in it:
    // table cells repeat the same words on every row and page.
    struct Measured {
        QFontMetricsF metrics;
        QHash<QString, double> widths;
        double advance(const QString& text);
    };
    Measured& measured(const QFont& resolved);

    std::shared_ptr<QImage> m_device;
    mutable QHash<QFont, QFont> m_resolved;
    mutable QStringList m_replaced;
    QHash<QFont, Measured*> m_metrics;
    std::vector<std::unique_ptr<Measured>> m_owned;
};

} // namespace vorlix::report
