#pragma once
// Rich text as the program stores and exchanges it: RTF bytes read into and
// written from a QTextDocument. Foots, documents, templates and the XML
// exchange all go through these few functions.

#include <QByteArray>
#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace vorlix
{

struct RtfResult {
    bool ok = false;
    QString error; // in the user's language; empty when ok
};

namespace Rtf
{

    // Tab leaders have no place in QTextOption::Tab; a block keeps them in this
    // property as a QVariantList of TabLeader values, parallel to tabPositions().
    inline constexpr int TabLeadersProperty = QTextFormat::UserProperty + 0x5254;
    enum class TabLeader { None = 0, Dot, MiddleDot, Hyphen, Underline, ThickLine, Equal };
    // A block placed on the page as a frame of its own (the writer's \pos...
    // words): left, top, width and height as doubles in pixels at 96 dpi from
    // the paper's top left corner. Four numbers rather than one rectangle keep
    // the formats of many frames quick to tell apart.
    inline constexpr int FrameLeftProperty = QTextFormat::UserProperty + 0x5255;
    inline constexpr int FrameTopProperty = QTextFormat::UserProperty + 0x5256;
    inline constexpr int FrameWidthProperty = QTextFormat::UserProperty + 0x5257;
    inline constexpr int FrameHeightProperty = QTextFormat::UserProperty + 0x5258;
    inline constexpr int PaperSizeProperty = QTextFormat::UserProperty + 0x5259;
    // The rules round such a frame, as FrameBorder flags (a word processor
    // draws a framed paragraph's borders round its frame).
    inline constexpr int FrameBordersProperty = QTextFormat::UserProperty + 0x525A;
    enum FrameBorder { BorderLeft = 1, BorderTop = 2, BorderRight = 4, BorderBottom = 8 };

    // Fills doc with the RTF text. On failure doc is left as it was and the
    // result carries a message for the user.
    RtfResult read(const QByteArray& rtf, QTextDocument* doc);

    // The document as RTF (code page 1250 declared, every non-ASCII letter as \uN,
    // pictures from the document's image resources as PNG).
    QByteArray write(const QTextDocument& doc);

    // The text of an RTF document: one line per paragraph and per table row,
    // lines separated by "\n", cells by a tab. Empty for a damaged document.
    QString toPlainText(const QByteArray& rtf);

    // An RTF document holding the text, one paragraph per line.
    QByteArray fromPlainText(
        const QString& text, const QString& family = QStringLiteral("Tahoma"), qreal pointSize = 8);

    // True when the bytes start like an RTF document.
    bool isRtf(const QByteArray& bytes);

} // namespace Rtf
} // namespace vorlix
