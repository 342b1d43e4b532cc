/*
 * Turns a text, optionally with simple style tags, into lines of positioned fragments, and picks
 * font families that can be drawn. Data runs one way: parseMarkup cuts the text into styled runs,
 * measureWords resolves the font and measures words and blanks, and breakLines sets them into
 * lines for a width and alignment. Measuring does not depend on the width, so layoutText caches it
 * apart from the finished blocks. The measurer also keeps metrics, widths and resolved fonts,
 * without a lock; the table of probed faces is shared by the process, behind a mutex.
 */
#include "reportengine/textlayout.h"

#include <QMutex>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

#include <array>

namespace vorlix::report
{

// Matching ignores case and outer blanks, so " Arial " gives "Liberation Sans". A family not in
// the table comes back exactly as passed, blanks included.
QString mappedFamily(const QString& family)
{
    static const struct {
        const char* from;
        const char* to;
    } map[] = {
        { "arial", "Liberation Sans" },
        { "arial ce", "Liberation Sans" },
        { "helvetica", "Liberation Sans" },
        { "ms sans serif", "Liberation Sans" },
        { "microsoft sans serif", "Liberation Sans" },
        { "times new roman", "Liberation Serif" },
        { "times new roman ce", "Liberation Serif" },
        { "times", "Liberation Serif" },
        { "courier new", "Liberation Mono" },
        { "courier", "Liberation Mono" },
        { "calibri", "Carlito" },
        { "tahoma", "DejaVu Sans" },
        { "verdana", "DejaVu Sans" },
        { "segoe ui", "DejaVu Sans" },
    };
    const QString key = family.trimmed().toLower();
    for (const auto& m : map)
        if (key == QLatin1String(m.from))
            return QString::fromLatin1(m.to);
    return family;
}

// Tells whether a face yields real outlines: a font can load and still have letters whose glyphs
// are empty. The answer is cached by family, weight and style; size is left out, as the probe sets
// its own.
bool faceDraws(const QFont& font)
{
    // Each face once for the process: its file does not change under it.
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QString key = font.family() + QLatin1Char('\n') + QString::number(font.weight()) + QLatin1Char('\n')
        + QString::number(int(font.style()));
    // Held through the probe as well as the lookup, so two threads asking for a new face do not
    // both probe it.
    QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    QFont probe(font);
    probe.setPixelSize(48);
    const QRawFont raw = QRawFont::fromFont(probe);
    bool draws = raw.isValid();
    // A letter the face does not have (glyph 0) comes from another face;
    // one it has must have an outline.
    static const QString letters
        = QString::fromUtf8("AEHMORSWaeghmorsw0158ąęłóśżŁŚŻ"); // untranslated: letters to probe
    for (const QChar c : letters) {
        if (!draws)
            break;
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(c));
        // Glyph 0 is passed over, so a face without Polish letters still counts as drawing; one
        // present letter with an empty path is enough to reject the face.
        if (!glyphs.isEmpty() && glyphs.front() != 0 && raw.pathForGlyph(glyphs.front()).isEmpty())
            draws = false;
    }
    known.insert(key, draws);
    return draws;
}

// The fallback itself is returned without a probe, so callers get a family name in either case.
QString defaultFamily()
{
    // Arial's stand-in, or a face of Debian's own should that one be damaged too.
    const QString arial = mappedFamily(QStringLiteral("Arial"));
    return faceDraws(QFont(arial)) ? arial : QStringLiteral("DejaVu Sans");
}

// Not a full inverse of mappedFamily: Helvetica goes to Liberation Sans and comes back as Arial,
// and DejaVu Sans, which stands for three families there, stays as it is.
QString windowsFamily(const QString& family)
{
    static const struct {
        const char* from;
        const char* to;
    } map[] = {
        { "liberation sans", "Arial" },
        { "liberation serif", "Times New Roman" },
        { "liberation mono", "Courier New" },
        { "carlito", "Calibri" },
    };
    const QString key = family.trimmed().toLower();
    for (const auto& m : map)
        if (key == QLatin1String(m.from))
            return QString::fromLatin1(m.to);
    return family;
}

// With tags off the whole text is one run, even when empty; with tags on an empty text gives no
// runs. "H<sub>2</sub>O" gives "H", "2" with shift -1 and "O". Tags the pattern does not know stay
// in the text as letters.
std::vector<TextRun> parseMarkup(const QString& text, bool tags)
{
    std::vector<TextRun> runs;
    if (!tags) {
        runs.push_back({ text });
        return runs;
    }
    static const QRegularExpression tagRe(
        QStringLiteral("<(/?)(b|i|u|sub|sup)>"), QRegularExpression::CaseInsensitiveOption);
    // Depth counters rather than flags, so in "<b>a<b>b</b>c</b>" the "c" is still bold.
    int bold = 0, italic = 0, underline = 0, sub = 0, sup = 0;
    QString current;
    auto flush = [&] {
        if (current.isEmpty())
            return;
        // Superscript wins when both shifts are open.
        runs.push_back({ current, bold > 0, italic > 0, underline > 0, sup > 0 ? 1 : (sub > 0 ? -1 : 0) });
        current.clear();
    };
    int pos = 0;
    auto it = tagRe.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        current += text.mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        // The text before the tag must go out under the old counters, so the flush comes before
        // they change.
        flush();
        const int delta = m.capturedLength(1) ? -1 : 1;
        const QString tag = m.captured(2).toLower();
        int* counter = tag == QLatin1String("b") ? &bold
            : tag == QLatin1String("i")          ? &italic
            : tag == QLatin1String("u")          ? &underline
            : tag == QLatin1String("sub")        ? &sub
                                                 : &sup;
        *counter = std::max(0, *counter + delta);
    }
    current += text.mid(pos);
    flush();
    return runs;
}

TextMeasurer::TextMeasurer()
    : m_device(std::make_shared<QImage>(4, 4, QImage::Format_ARGB32_Premultiplied))
{
    // 3780 dots per metre is 96.012 dpi, so metrics taken on this image come out in report units:
    // 10 pt is about 13.3.
    m_device->setDotsPerMeterX(3780);
    m_device->setDotsPerMeterY(3780);
}

// Gives the font that is really measured and drawn: family mapped, replaced if its face does not
// draw, hinting off. The result is stored under the font as asked for, so the probing is skipped
// next time.
QFont TextMeasurer::resolve(const QFont& font) const
{
    // Every memo asks with one of a few fonts: the mapping is done once for each.
    if (auto it = m_resolved.constFind(font); it != m_resolved.constEnd())
        return *it;
    QFont f(font);
    f.setFamily(mappedFamily(font.family()));
    if (!faceDraws(f)) {
        if (!m_replaced.contains(f.family()))
            m_replaced << f.family();
        f.setFamily(defaultFamily());
    }
    f.setHintingPreference(QFont::PreferNoHinting);
    m_resolved.insert(font, f);
    return f;
}

// The same choice as resolve makes, for a family name alone and in the regular face; it notes
// replacements in the same list.
QString TextMeasurer::usableFamily(const QString& family) const
{
    QFont font(mappedFamily(family));
    if (faceDraws(font))
        return font.family();
    if (!m_replaced.contains(font.family()))
        m_replaced << font.family();
    return defaultFamily();
}

// Entries live on the heap, owned by m_owned, while m_metrics holds plain pointers to them.
// References returned here therefore stay good as more fonts are added, which measureWords and
// Words rely on.
TextMeasurer::Measured& TextMeasurer::measured(const QFont& resolved)
{
    if (auto it = m_metrics.constFind(resolved); it != m_metrics.constEnd())
        return **it;
    m_owned.push_back(std::make_unique<Measured>(Measured { QFontMetricsF(resolved, m_device.get()), {} }));
    m_metrics.insert(resolved, m_owned.back().get());
    return *m_owned.back();
}

const QFontMetricsF& TextMeasurer::metrics(const QFont& resolved)
{
    return measured(resolved).metrics;
}

// Widths are kept per font for whole strings, so a word repeated across texts is measured once.
double TextMeasurer::Measured::advance(const QString& text)
{
    if (auto it = widths.constFind(text); it != widths.constEnd())
        return *it;
    const double w = metrics.horizontalAdvance(text);
    widths.insert(text, w);
    return w;
}

namespace
{

    // A stretch of one style that is either all blanks or has none; the line breaker moves these
    // about whole unless a word is wider than the box.
    struct Piece {
        QString text;
        int style = 0; // index into the style list
        bool space = false;
        double width = 0;
    };

    struct StyleFont {
        QFont font;
        // Added to the baseline, with y growing downwards: positive lowers the text, negative
        // raises it.
        double shift = 0;
        double ascent = 0;
        double descent = 0;
    };

} // namespace

// A text measured but not yet broken into lines, reusable for any width. baseMetrics points into
// the measurer's entries, so this must not outlive the measurer.
struct TextMeasurer::Words {
    QFont base; // resolved
    const QFontMetricsF* baseMetrics = nullptr;
    std::vector<StyleFont> styles;
    std::vector<std::vector<Piece>> paragraphs; // each piece measured
};

// Looks for the finished block first, then for the measured words, and measures only when both
// miss. The reference points into the cache, which a later call may empty: copy the block to keep
// it longer.
const TextBlock& TextMeasurer::layoutText(
    const QString& text, bool tags, const QFont& base, double width, bool wordWrap, HAlign align)
{
    const size_t textHash = BlockKey::textHashOf(text, base);
    // Whatever changes the result must be in the key. The flags pack tags in bit 0, wrapping in
    // bit 1 and alignment above: tags, wrapping and Center give 1 + 2 + 8 = 11.
    BlockKey key(text, base, width, (tags ? 1 : 0) | (wordWrap ? 2 : 0) | (int(align) << 2), textHash);
    if (auto it = m_blocks.constFind(key); it != m_blocks.constEnd())
        return *it;
    // Width 0 and only the tags flag: wrapping and alignment do not alter the measured words, so
    // all widths of one text share this entry.
    BlockKey wordsKey(text, base, 0, tags ? 1 : 0, textHash);
    auto words = m_words.constFind(wordsKey);
    if (words == m_words.constEnd()) {
        // Texts that never repeat (long notes, running numbers) must not pile up.
        if (m_words.size() >= 20000)
            m_words.clear();
        words = m_words.insert(
            std::move(wordsKey), std::make_shared<const Words>(measureWords(parseMarkup(text, tags), base)));
    }
    TextBlock block = breakLines(**words, width, wordWrap, align);
    if (m_blocks.size() >= 20000)
        m_blocks.clear();
    return *m_blocks.insert(std::move(key), std::move(block));
}

// For runs already made by the caller; the block is not cached, though fonts and word widths still
// are.
TextBlock TextMeasurer::layout(
    const std::vector<TextRun>& runs, const QFont& base, double width, bool wordWrap, HAlign align)
{
    return breakLines(measureWords(runs, base), width, wordWrap, align);
}

// Resolves the base font, derives one font per style in use, cuts the runs into paragraphs of
// pieces and measures them last.
TextMeasurer::Words TextMeasurer::measureWords(const std::vector<TextRun>& runs, const QFont& baseFont)
{
    Words words;
    words.base = resolve(baseFont);
    const QFont& base = words.base;
    const QFontMetricsF& bm = metrics(base);
    words.baseMetrics = &bm;
    std::vector<StyleFont>& styles = words.styles;
    std::vector<Measured*> styleMetrics; // beside styles
    std::array<int, 32> styleIndex;
    styleIndex.fill(-1);
    auto styleOf = [&](const TextRun& r) {
        // Bold, italic and underline take bits 0 to 2 and shift + 1 the bits above, so bold
        // superscript is 1 + 16 = 17. With shift from -1 to 1 the highest key is 23, within the 32
        // slots.
        const int key = (r.bold ? 1 : 0) | (r.italic ? 2 : 0) | (r.underline ? 4 : 0) | ((r.shift + 1) << 3);
        if (styleIndex[size_t(key)] >= 0)
            return styleIndex[size_t(key)];
        StyleFont s;
        s.font = base;
        if (r.bold)
            s.font.setBold(true);
        if (r.italic)
            s.font.setItalic(true);
        if (r.underline)
            s.font.setUnderline(true);
        if (r.shift != 0) {
            s.font.setPointSizeF(base.pointSizeF() * 0.66);
            // Taken from the base font's ascent, not the reduced one's: with an ascent of 10 a
            // subscript drops by 2.5 and a superscript rises by 4.
            s.shift = r.shift < 0 ? bm.ascent() * 0.25 : -bm.ascent() * 0.4;
        }
        Measured& entry = measured(s.font);
        const QFontMetricsF& m = entry.metrics;
        // Extents are measured from the line's common baseline. A superscript raised by 4 with an
        // ascent of 6.6 reaches 10.6, so it makes a line of ascent 10 taller.
        s.ascent = m.ascent() - s.shift;
        s.descent = m.descent() + s.shift;
        styles.push_back(s);
        styleMetrics.push_back(&entry);
        styleIndex[size_t(key)] = int(styles.size()) - 1;
        return int(styles.size()) - 1;
    };

    // Paragraphs of words and spaces; a tab counts as a space. Each stretch
    // of one kind is cut out whole rather than grown a letter at a time.
    std::vector<std::vector<Piece>>& paragraphs = words.paragraphs;
    // There is at least one paragraph, so an empty text still gets a line and a height.
    paragraphs.resize(1);
    auto isSpace = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    for (const TextRun& run : runs) {
        const int st = styleOf(run);
        const QString& t = run.text;
        const qsizetype n = t.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = t[i];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // CR LF counts as one break, a lone CR or LF as one too; a break at the end of the
                // text leaves an empty last paragraph.
                if (c == QLatin1Char('\r') && i + 1 < n && t[i + 1] == QLatin1Char('\n'))
                    ++i;
                paragraphs.emplace_back();
                ++i;
                continue;
            }
            const bool space = isSpace(c);
            qsizetype j = i + 1;
            while (j < n && t[j] != QLatin1Char('\r') && t[j] != QLatin1Char('\n') && isSpace(t[j]) == space)
                ++j;
            const QString text = space ? QString(j - i, QLatin1Char(' ')) : t.mid(i, j - i);
            auto& para = paragraphs.back();
            // Runs split by tags that change nothing are joined again, so a word stays one piece.
            if (!para.empty() && para.back().style == st && para.back().space == space)
                para.back().text += text;
            else
                para.push_back({ text, st, space });
            i = j;
        }
    }
    // Measured only now, when pieces no longer grow, so the width is that of the joined string and
    // not a sum of parts.
    for (auto& para : paragraphs)
        for (Piece& p : para)
            p.width = styleMetrics[size_t(p.style)]->advance(p.text);
    return words;
}

// Fills lines greedily, paragraph by paragraph. emitLine places a full line and empties it; the
// loop below keeps lineWidth in step and resets it after a wrap.
TextBlock TextMeasurer::breakLines(const Words& words, double width, bool wordWrap, HAlign align)
{
    const QFontMetricsF& bm = *words.baseMetrics;
    const std::vector<StyleFont>& styles = words.styles;
    TextBlock block;
    block.font = words.base;
    double y = 0;
    const double lineSpacing = 2;

    auto emitLine = [&](std::vector<Piece>& pieces, bool lastOfParagraph) {
        // Blanks at the end would push right-aligned and centred text off its place and take a
        // share of the justified space.
        while (!pieces.empty() && pieces.back().space)
            pieces.pop_back();
        // Starting from the base font gives an empty line its full height and keeps a line of
        // small letters from shrinking.
        double ascent = bm.ascent(), descent = bm.descent(), lineWidth = 0;
        int spaces = 0;
        for (const Piece& p : pieces) {
            ascent = std::max(ascent, styles[p.style].ascent);
            descent = std::max(descent, styles[p.style].descent);
            lineWidth += p.width;
            if (p.space)
                ++spaces;
        }
        TextLine line;
        line.top = y;
        line.height = ascent + descent + lineSpacing;
        std::vector<TextFragment> fragments; // of this line
        const bool justify = align == HAlign::Block && !lastOfParagraph && spaces > 0 && wordWrap;
        double x = 0;
        // A line wider than the box, possible without wrapping, gets a negative start: 60 in a box
        // of 50 starts at -10 right-aligned and at -5 centred.
        if (align == HAlign::Right)
            x = width - lineWidth;
        else if (align == HAlign::Center)
            x = (width - lineWidth) / 2;
        // The slack is shared by blank pieces, not single blanks: a line of 80 in a width of 100
        // with four gaps widens each by 5.
        const double extra = justify ? (width - lineWidth) / spaces : 0;
        for (const Piece& p : pieces) {
            if (p.space) {
                x += p.width + extra;
                // Taking the blank into the fragment lets the next word join it, so a plain line
                // is one fragment. Justified words stay apart because their gaps are wider than
                // the blank; a blank in another font is left as a gap too.
                if (!justify && !fragments.empty() && fragments.back().font == styles[p.style].font) {
                    fragments.back().text += p.text;
                    fragments.back().width += p.width;
                }
                continue;
            }
            const StyleFont& s = styles[p.style];
            if (!justify && !fragments.empty() && fragments.back().font == s.font
                && std::abs(fragments.back().x + fragments.back().width - x) < 0.01) {
                fragments.back().text += p.text;
                fragments.back().width += p.width;
            } else {
                // The line number is the count of lines so far, from 0, so the line itself must be
                // added after its fragments are made.
                fragments.push_back(
                    { p.text, s.font, x, y + ascent + s.shift, p.width, int(block.lines.size()) });
            }
            x += p.width;
        }
        // The natural width, without the space justification adds.
        block.width = std::max(block.width, lineWidth);
        y += line.height;
        block.lines.push_back(line);
        block.fragments.insert(block.fragments.end(), std::make_move_iterator(fragments.begin()),
            std::make_move_iterator(fragments.end()));
        pieces.clear();
    };

    for (const auto& para : words.paragraphs) {
        std::vector<Piece> line;
        double lineWidth = 0;
        // Words: runs of non-space pieces, possibly in several styles.
        size_t i = 0;
        while (i < para.size()) {
            size_t j = i;
            std::vector<Piece> word;
            if (para[i].space) {
                const Piece& sp = para[i];
                if (!line.empty() || !wordWrap || lineWidth == 0) {
                    line.push_back(sp);
                    lineWidth += sp.width;
                }
                ++i;
                continue;
            }
            // Pieces that touch without a blank form one word, so "foo<b>bar</b>" is never wrapped
            // at the change of style.
            while (j < para.size() && !para[j].space) {
                word.push_back(para[j]);
                ++j;
            }
            double wordWidth = 0;
            for (const Piece& p : word)
                wordWidth += p.width;
            // The blank before the word is already in lineWidth: 70 + 5 + 30 goes past 100, the
            // line is put out and its blank trimmed. The 0.01 absorbs rounding; the test for
            // lineWidth > 0 avoids an empty line before a first word that is too wide.
            if (wordWrap && lineWidth + wordWidth > width + 0.01 && lineWidth > 0) {
                emitLine(line, false);
                lineWidth = 0;
            }
            if (wordWrap && wordWidth > width + 0.01) {
                // A word wider than the box breaks between letters.
                for (Piece& p : word) {
                    const QFontMetricsF& m = metrics(styles[p.style].font);
                    QString chunk;
                    for (QChar c : p.text) {
                        const double w = m.horizontalAdvance(chunk + c);
                        // A line takes at least one letter even in a box of no width, so the loop
                        // moves on. With letters of 10 in a width of 25, "abcde" becomes "ab",
                        // "cd" and "e", and the next word may follow the "e".
                        if (lineWidth + w > width + 0.01 && (lineWidth > 0 || !chunk.isEmpty())) {
                            if (!chunk.isEmpty()) {
                                line.push_back({ chunk, p.style, false, m.horizontalAdvance(chunk) });
                            }
                            emitLine(line, false);
                            lineWidth = 0;
                            chunk.clear();
                        }
                        chunk += c;
                    }
                    if (!chunk.isEmpty()) {
                        const double w = m.horizontalAdvance(chunk);
                        line.push_back({ chunk, p.style, false, w });
                        lineWidth += w;
                    }
                }
            } else {
                for (Piece& p : word)
                    line.push_back(p);
                lineWidth += wordWidth;
            }
            i = j;
        }
        // Runs for an empty paragraph too, which keeps blank lines; marked as last, the line is
        // not justified.
        emitLine(line, true);
    }
    block.height = y;
    block.text = TextOfFragments(block.fragments);
    return block;
}

QString TextOfFragments(const std::vector<TextFragment>& fragments)
{
    QString text;
    const TextFragment* last = nullptr;
    for (const TextFragment& f : fragments) {
        if (last && f.line != last->line)
            text += QLatin1Char('\n');
        else if (last && last->x + last->width < f.x - 0.5 && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
        text += f.text;
        last = &f;
    }
    return text;
}

} // namespace vorlix::report
