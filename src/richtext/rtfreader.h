/*
 * Declares a reader for a single input: construct it with the bytes, call parse() once, then take
 * the result from model(). What belongs to a group sits in stack_, while gathered runs, the open
 * table and the counters outlive groups as plain members. The counters and done_ are never set
 * back, so another file needs another reader. After a failed parse() the model may hold part of
 * the file.
 */
#pragma once
// Reads RTF bytes into an RtfModel. Linear in the input; nesting, size,
// paragraphs and table cells are bounded so a damaged or hostile file ends
// with an error, never a crash or a runaway.

#include "rtf.h"
#include "rtfmodel.h"

#include <QByteArray>
#include <QSet>
#include <QStringDecoder>

#include <map>
#include <memory>
#include <vector>

namespace vorlix
{

struct RtfToken;
struct RtfCommand;

class RtfReader
{
public:
    static constexpr qsizetype MaxInputSize = 64 * 1024 * 1024;
    static constexpr int MaxDepth = 200;
    static constexpr int MaxParagraphs = 200000;
    static constexpr int MaxCells = 100000;
    static constexpr int MaxColumns = 63;
    static constexpr qsizetype MaxChars = 16 * 1024 * 1024;
    static constexpr int MaxRuns = 500000;
    static constexpr int MaxLists = 1024;

    explicit RtfReader(const QByteArray& data);
    RtfResult parse();
    const RtfModel& model() const { return model_; }

private:
    // Where the words and text of the current group go; Skip drops them up to the closing brace.
    enum class Dest {
        Normal,
        Skip,
        FontTable,
        ColorTable,
        ListTable,
        List,
        ListLevel,
        LevelText,
        OverrideTable,
        Override,
        Pn
    };
    // One entry per open group, copied from the enclosing one. opensDest is set in the group whose
    // own word chose dest, and its closing brace commits what was gathered.
    struct State {
        Dest dest = Dest::Normal;
        bool opensDest = false;
        RtfChar chr;
        RtfParagraph para; // paragraph properties only
        int uc = 1;
        int ls = 0, ilvl = 0;
        int pnStyle = 0, pnLevel = 0;
    };
    struct ListDef {
        int id = 0;
        QList<int> levelStyles;
    };
    struct RowDef {
        QList<int> rights;
        int left = 0, gap = 0;
        bool border = false;
    };

    void onToken(const RtfToken& t);
    void onGroupOpen();
    void onGroupClose();
    void onWord(QByteArrayView word, bool hasParam, int param);
    void onHeaderWord(const RtfCommand& e, int param);
    void onBodyWord(const RtfCommand& e, bool hasParam, int param);
    void onSymbol(char c);
    void onBytes(QByteArrayView bytes);
    void flushBytes();
    void emitText(const QString& text);
    void emitChar(char16_t c);

    bool openDestination(int cmd);
    void endParagraph();
    void endCell();
    void endRow();
    void closeTable();
    RtfParagraph takeParagraph();
    void place(const RtfParagraph& p);
    void commitFont();
    QStringDecoder* decoderFor(int codepage);
    int codepageOfFont(int fontNumber) const;
    bool isSymbolFont(int fontNumber) const;
    void fail(const QString& message);

    // The lexer works on a view of these bytes, so they must not change while parse() runs.
    QByteArray data_;
    RtfModel model_;
    QString error_;
    // Empty before the first brace and again after the last one.
    std::vector<State> stack_;
    bool done_ = false;
    bool groupStart_ = false;
    bool starPending_ = false;
    int ucSkip_ = 0;
    int codepage_ = 1252;

    QByteArray pending_; // text bytes not yet decoded, in the current font
    QList<RtfRun> runs_;
    bool pageBreakPending_ = false;
    RtfCell cell_;
    RtfRow row_;
    RtfTable table_;
    RowDef rowDef_;
    bool cellBorderPending_ = false;
    RtfTab tab_;
    int paragraphs_ = 0;
    int cells_ = 0;
    int runCount_ = 0;
    qsizetype chars_ = 0;

    int fontNumber_ = -1;
    QByteArray fontNameBytes_;
    QString fontName_;
    // -1 means the component was not given, which tells the automatic colour from black.
    int red_ = -1, green_ = -1, blue_ = -1;

    QList<ListDef> lists_;
    QHash<int, int> listById_; // \listid -> index in lists_
    QHash<int, int> overrides_; // \ls -> \listid
    QSet<int> listKeys_;
    int levelNfc_ = 0;
    QString levelText_;
    int overrideId_ = 0, overrideLs_ = 0;
    bool pnBullet_ = false;
    int pnStyle_ = 0, pnLevel_ = 0;

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

} // namespace vorlix
