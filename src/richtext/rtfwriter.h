#pragma once
// Writes a QTextDocument as RTF that this reader, Word and LibreOffice read:
// code page 1250 declared, every non-ASCII letter as \uN with a cp1250
// fallback byte, each run in its own group so no format leaks.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRgb>
#include <QStringList>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextFrame;
class QTextImageFormat;
class QTextList;
class QTextTable;

namespace vorlix
{

class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument& doc);
    QByteArray write();

private:
    void collect(QTextFrame* frame);
    void collectFormat(const QTextCharFormat& f);
    void addFont(const QString& family);
    void writeHeader();
    void writeFrame(QTextFrame* frame, bool inTable);
    void writeTable(QTextTable* table);
    void writeBlock(const QTextBlock& block, bool inTable, const char* terminator);
    // The words of the document's format at formatIndex, made once a format:
    // a document holds few formats and many runs.
    void writeCharProps(int formatIndex, const QTextCharFormat& f);
    QByteArray charProps(const QTextCharFormat& f) const;
    void writeText(const QString& text);
    // A control word and its whole number (v rounded).
    void word(const char* w, qreal v);
    void writeImage(const QTextImageFormat& f);
    QString familyOf(const QTextCharFormat& f) const;
    int colorIndex(const QColor& c) const;

    const QTextDocument& doc_;
    QByteArray out_;
    QString defaultFamily_;
    qreal defaultPointSize_ = 12;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndex_; // from 1; 0 is the automatic colour
    QList<QTextList*> lists_;
    QHash<QTextList*, int> listIndex_; // from 1, as \ls numbers
    QHash<char16_t, char> cp1250_;
    QHash<int, QByteArray> charProps_;
};

} // namespace vorlix
