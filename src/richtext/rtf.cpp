/*
 * Thin entry points over the RTF reader, builder and writer; each call makes its own reader or
 * writer, so no state passes between calls. Reading parses the whole text first and touches the
 * target document only on success.
 */
#include "rtf.h"

#include "rtfbuilder.h"
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QTextCursor>
#include <QTextDocument>

namespace vorlix::Rtf
{

RtfResult read(const QByteArray& rtf, QTextDocument* doc)
{
    if (!doc)
        return { false, QStringLiteral("Brak dokumentu do wczytania tekstu RTF.") };
    RtfReader reader(rtf);
    RtfResult result = reader.parse();
    if (result.ok)
        buildDocument(reader.model(), doc);
    return result;
}

QByteArray write(const QTextDocument& doc)
{
    return RtfWriter(doc).write();
}

QString toPlainText(const QByteArray& rtf)
{
    RtfReader reader(rtf);
    return reader.parse().ok ? plainTextOf(reader.model()) : QString();
}

QByteArray fromPlainText(const QString& text, const QString& family, qreal pointSize)
{
    QTextDocument doc;
    QTextCharFormat f;
    f.setFontFamilies(QStringList { family });
    f.setFontPointSize(pointSize);
    QTextCursor cursor(&doc);
    // Gives the first block the font too, even when its line is empty; later blocks get it from
    // insertBlock.
    cursor.setBlockCharFormat(f);
    QString normalised = text;
    // The pair goes first: replacing single returns first would turn "a\r\nb" into three lines
    // instead of two.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), f);
        cursor.insertText(lines[i], f);
    }
    return write(doc);
}

bool isRtf(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    // A byte order mark is stepped over before white space, so both may precede the brace.
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    while (!view.isEmpty() && QChar::isSpace(uchar(view.front())))
        view = view.sliced(1);
    return view.startsWith("{\\rtf");
}

} // namespace vorlix::Rtf
