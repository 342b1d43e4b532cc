/*
 * Turns RTF tokens into the paragraphs, tables, fonts and colours of model_. parse() checks the
 * header, then feeds onToken() until the outermost group closes or fail() records an error. A
 * stack of State copies carries the formatting and the current destination, so leaving a group
 * restores what held before it. Body bytes wait in pending_ and must be flushed before the font,
 * group or destination changes, because decoding reads the top of the stack. Finished text moves
 * from runs_ through takeParagraph() into cell_, row_ and table_, or straight into the model's
 * items.
 */
#include "rtfreader.h"

#include "rtfcommands.h"
#include "rtflexer.h"
#include "symbolfont.h"

#include <QTextListFormat>
#include <QCoreApplication>

namespace vorlix
{

namespace
{

    // Numbers not listed here become ListDecimal, among them 0, which openDestination() presets
    // for each level. For bullets the level text decides: with the characters 0x01, 'o', ';' the
    // call mid(1, 1) yields "o", hence ListCircle.
    int styleOfNfc(int nfc, const QString& levelText)
    {
        switch (nfc) {
        case 1:
            return QTextListFormat::ListUpperRoman;
        case 2:
            return QTextListFormat::ListLowerRoman;
        case 3:
            return QTextListFormat::ListUpperAlpha;
        case 4:
            return QTextListFormat::ListLowerAlpha;
        case 23: {
            // The bullet character tells the shape; the first is the length byte.
            const QString shape = levelText.mid(1, 1);
            if (shape == u"o" || shape == u"\u25CB" || shape == u"\u25E6")
                return QTextListFormat::ListCircle;
            if (shape == u"\u25AA" || shape == u"\u25A0" || shape == u"\u00A7")
                return QTextListFormat::ListSquare;
            return QTextListFormat::ListDisc;
        }
        default:
            return QTextListFormat::ListDecimal;
        }
    }

    // Bounds a parameter taken from the file to 22 inches either way (31680 / 1440).
    int clampTwips(int v)
    {
        return qBound(-31680, v, 31680);
    }

} // namespace

RtfReader::RtfReader(const QByteArray& data)
    : data_(data)
{
}

// The first message wins, so a later failure on the way out does not replace the cause. Callers
// keep running after this returns; done_ is looked at only by the loop in parse().
void RtfReader::fail(const QString& message)
{
    if (error_.isEmpty())
        error_ = message;
    done_ = true;
}

// An End or Truncated token inside the loop means the outermost group never closed, because
// onGroupClose() sets done_ when it does. Whatever follows that last brace is not asked for.
RtfResult RtfReader::parse()
{
    if (data_.size() > MaxInputSize)
        return { false, QCoreApplication::translate("vorlix::RtfReader", "Plik RTF jest zbyt duży.") };
    qsizetype start = 0;
    if (data_.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < data_.size() && QChar::isSpace(uchar(data_[start])))
        ++start;
    // Passing this check means the first token opens a group, so stack_ has an entry before any
    // other token reads stack_.back(). An empty file leaves start at 0 and fails the prefix test.
    if (!QByteArrayView(data_).sliced(start).startsWith("{\\rtf"))
        return { false, QCoreApplication::translate("vorlix::RtfReader", "Nieprawidłowy plik RTF: brak nagłówka {\\rtf.") };

    RtfLexer lexer(data_, start);
    while (!done_) {
        const RtfToken t = lexer.next();
        if (t.kind == RtfToken::End || t.kind == RtfToken::Truncated) {
            fail(QCoreApplication::translate("vorlix::RtfReader", "Nieprawidłowy plik RTF: plik jest urwany (niezamknięta grupa)."));
            break;
        }
        onToken(t);
    }
    if (!error_.isEmpty())
        return { false, error_ };
    return { true, {} };
}

void RtfReader::onToken(const RtfToken& t)
{
    // Groups are tracked even inside a skipped destination; otherwise its first inner closing
    // brace would end the skip too early.
    if (t.kind == RtfToken::GroupOpen) {
        onGroupOpen();
        return;
    }
    if (t.kind == RtfToken::GroupClose) {
        onGroupClose();
        return;
    }
    if (stack_.back().dest == Dest::Skip)
        return;
    // A \* counts only as the first token after an opening brace, so the flag is read and cleared
    // in one step.
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    switch (t.kind) {
    case RtfToken::Text:
        onBytes(t.word);
        break;
    case RtfToken::HexByte:
        if (ucSkip_ > 0) {
            --ucSkip_;
            break;
        }
        onBytes(QByteArrayView(reinterpret_cast<const char*>(&t.byte), 1));
        break;
    case RtfToken::Binary:
        if (ucSkip_ > 0)
            --ucSkip_;
        break;
    case RtfToken::ControlSymbol:
        if (t.symbol == '*') {
            starPending_ = atGroupStart;
            break;
        }
        if (ucSkip_ > 0) {
            --ucSkip_;
            break;
        }
        onSymbol(t.symbol);
        break;
    case RtfToken::ControlWord:
        if (ucSkip_ > 0) {
            --ucSkip_;
            starPending_ = false;
            break;
        }
        onWord(t.word, t.hasParam, t.param);
        starPending_ = false;
        break;
    default:
        break;
    }
}

// Pushes a copy of the enclosing state, so changes made inside the group vanish with it. Waiting
// bytes belong to the outer font and are decoded first, and a fallback count does not reach into
// the new group.
void RtfReader::onGroupOpen()
{
    flushBytes();
    ucSkip_ = 0;
    if (int(stack_.size()) >= MaxDepth) {
        fail(QCoreApplication::translate("vorlix::RtfReader", "Nieprawidłowy plik RTF: zbyt głębokie zagnieżdżenie grup."));
        return;
    }
    if (stack_.empty()) {
        stack_.emplace_back();
    } else {
        State s = stack_.back();
        // The copy inherits dest without having opened it: in {\fonttbl{\f0 Arial;}} the inner
        // closing brace must not run the closing work of the whole table.
        s.opensDest = false;
        stack_.push_back(std::move(s));
    }
    groupStart_ = true;
    starPending_ = false;
}

void RtfReader::onGroupClose()
{
    // Must come before the pop, since the font and the hidden flag of this text live in the
    // closing state.
    flushBytes();
    ucSkip_ = 0;
    groupStart_ = false;
    starPending_ = false;
    if (stack_.size() == 1) {
        // The document's own group: what is left open ends here.
        if (!runs_.isEmpty())
            place(takeParagraph());
        closeTable();
        // Cleared last, because takeParagraph() reads the top of the stack.
        stack_.clear();
        done_ = true;
        return;
    }
    const State closed = std::move(stack_.back());
    stack_.pop_back();
    if (!closed.opensDest)
        return;
    switch (closed.dest) {
    // Catches a last font whose name had no ';'. A name already committed has set fontNumber_ to
    // -1 and is not stored twice.
    case Dest::FontTable:
        if (fontNumber_ >= 0 && (!fontNameBytes_.isEmpty() || !fontName_.isEmpty()))
            commitFont();
        break;
    // Levels are appended in file order, so the position in levelStyles is the number that \ilvl
    // selects later.
    case Dest::ListLevel:
        if (!lists_.isEmpty() && lists_.last().levelStyles.size() < 9)
            lists_.last().levelStyles.append(styleOfNfc(levelNfc_, levelText_));
        break;
    // takeParagraph() reads \ls 0 as "no list", so an override for 0 would never be looked up.
    case Dest::Override:
        if (overrideLs_ > 0 && overrides_.size() < 4096)
            overrides_.insert(overrideLs_, overrideId_);
        break;
    // The numbering goes to the enclosing group, whose paragraphs it describes. One is left on the
    // stack, as the size of 1 was handled above.
    case Dest::Pn: {
        State& top = stack_.back();
        top.pnStyle = pnBullet_ ? int(QTextListFormat::ListDisc) : pnStyle_;
        top.pnLevel = pnLevel_;
        break;
    }
    default:
        break;
    }
}

// Returns true when cmd opens a destination at this place. Words for lists, levels and overrides
// need the right parent; elsewhere the answer is false and onWord() goes on to skip a starred
// group or to treat the word as an ordinary one.
bool RtfReader::openDestination(int cmd)
{
    State& s = stack_.back();
    Dest d = s.dest;
    switch (cmd) {
    case cSkipDest:
        d = Dest::Skip;
        break;
    case cFontTbl:
        d = Dest::FontTable;
        break;
    case cColorTbl:
        d = Dest::ColorTable;
        break;
    case cListTable:
        d = Dest::ListTable;
        break;
    case cOverrideTable:
        d = Dest::OverrideTable;
        break;
    case cList:
        if (s.dest != Dest::ListTable)
            return false;
        d = Dest::List;
        if (lists_.size() < MaxLists)
            lists_.append(ListDef {});
        break;
    case cListLevel:
        if (s.dest != Dest::List)
            return false;
        d = Dest::ListLevel;
        levelNfc_ = 0;
        levelText_.clear();
        break;
    case cLevelText:
        if (s.dest != Dest::ListLevel)
            return false;
        d = Dest::LevelText;
        break;
    case cOverride:
        if (s.dest != Dest::OverrideTable)
            return false;
        d = Dest::Override;
        overrideId_ = overrideLs_ = 0;
        break;
    case cPn:
        if (s.dest != Dest::Normal)
            return false;
        d = Dest::Pn;
        pnBullet_ = false;
        pnStyle_ = QTextListFormat::ListDecimal;
        pnLevel_ = 0;
        break;
    default:
        return false;
    }
    // Runs while dest still has its old value. emitText() drops text when dest is not Normal, so
    // flushing after the switch would lose body text that stands before the word.
    flushBytes();
    s.dest = d;
    s.opensDest = true;
    return true;
}

// The order of the tests matters. Destinations come first, so a known one is read even when marked
// with \*; then any other starred group is skipped; then unknown words are ignored without cutting
// pending_ in two. Known words flush, since they may change the font the bytes are decoded in.
void RtfReader::onWord(QByteArrayView word, bool hasParam, int param)
{
    const RtfCommand* e = rtfCommand(word);
    if (e && openDestination(e->cmd))
        return;
    if (starPending_) {
        // An ignorable group led by a word that is no destination of ours.
        flushBytes();
        stack_.back().dest = Dest::Skip;
        return;
    }
    if (!e)
        return;
    flushBytes();
    if (stack_.back().dest == Dest::Normal)
        onBodyWord(*e, hasParam, param);
    else
        onHeaderWord(*e, param);
}

// Words that mean something inside the tables of the header.
void RtfReader::onHeaderWord(const RtfCommand& e, int param)
{
    State& s = stack_.back();
    switch (s.dest) {
    case Dest::FontTable:
        // A new \f commits the entry before it if that one lacked its ';'. Past 4096 fonts the
        // number is not stored, and commitFont() then drops its name.
        if (e.cmd == cF) {
            if (fontNumber_ >= 0 && (!fontNameBytes_.isEmpty() || !fontName_.isEmpty()))
                commitFont();
            fontNumber_ = param;
            fontNameBytes_.clear();
            fontName_.clear();
            if (model_.fonts.size() < 4096)
                model_.fonts.insert(param, RtfFont {});
        } else if (e.cmd == cFCharset && model_.fonts.contains(fontNumber_)) {
            model_.fonts[fontNumber_].charset = param;
        } else if (e.cmd == cU) {
            // The bytes gathered so far move over first, so the character lands behind them.
            fontName_ += QString::fromLatin1(fontNameBytes_) + QChar(char16_t(param));
            fontNameBytes_.clear();
            ucSkip_ = s.uc;
        }
        break;
    case Dest::ColorTable:
        if (e.cmd == cRed)
            red_ = qBound(0, param, 255);
        else if (e.cmd == cGreen)
            green_ = qBound(0, param, 255);
        else if (e.cmd == cBlue)
            blue_ = qBound(0, param, 255);
        break;
    case Dest::List:
        if (e.cmd == cListId && !lists_.isEmpty()) {
            lists_.last().id = param;
            listById_.insert(param, lists_.size() - 1);
        }
        break;
    case Dest::ListLevel:
        if (e.cmd == cLevelNfc)
            levelNfc_ = param;
        break;
    case Dest::LevelText:
        if (e.cmd == cU) {
            levelText_ += QChar(char16_t(param));
            ucSkip_ = s.uc;
        }
        break;
    case Dest::Override:
        if (e.cmd == cListId)
            overrideId_ = param;
        else if (e.cmd == cLs)
            overrideLs_ = param;
        break;
    // The level parameter counts from 1 and the stored level from 0: 1 becomes 0, and anything
    // above 9 stays at 8.
    case Dest::Pn:
        if (e.cmd == cPnBullet)
            pnBullet_ = true;
        else if (e.cmd == cPnBody)
            pnLevel_ = 0;
        else if (e.cmd == cPnLevel)
            pnLevel_ = qBound(0, param - 1, 8);
        else if (e.cmd == cPnStyle)
            pnStyle_ = e.value;
        break;
    default:
        break;
    }
}

// Nothing called from here pushes or pops a group, so the references into stack_ stay valid.
// onWord() has already flushed, so characters emitted here follow the earlier bytes.
void RtfReader::onBodyWord(const RtfCommand& e, bool hasParam, int param)
{
    State& s = stack_.back();
    RtfChar& c = s.chr;
    RtfParagraph& p = s.para;
    // \b and \b1 turn bold on, \b0 turns it off; the other toggles follow the same rule.
    const bool on = !hasParam || param != 0;
    // clang-format off
    switch (e.cmd) {
    case cAnsi: codepage_ = 1252; break;
    case cMac: codepage_ = 10000; break;
    case cPc: codepage_ = 437; break;
    case cPca: codepage_ = 850; break;
    case cAnsiCpg: codepage_ = param > 0 ? param : 1252; break;
    case cDeff: model_.defaultFont = param; break;

    case cF: c.font = param; break;
    case cPlain: c = RtfChar {}; break;
    case cFs: c.halfPoints = hasParam ? qBound(2, param, 3276) : 24; break;
    case cB: c.bold = on; break;
    case cI: c.italic = on; break;
    case cUl: c.underline = on; break;
    case cUlNone: c.underline = false; break;
    case cStrike: c.strike = on; break;
    case cV: c.hidden = on; break;
    case cSub: c.vertical = 2; break;
    case cSuper: c.vertical = 1; break;
    case cNoSupSub: c.vertical = 0; break;
    // Raised and lowered text is kept as superscript or subscript without its distance; 0 returns
    // to the baseline.
    case cUp: c.vertical = (!hasParam || param > 0) ? 1 : 0; break;
    case cDn: c.vertical = (!hasParam || param > 0) ? 2 : 0; break;
    case cCf: c.foreground = qMax(0, param); break;
    case cBg: c.background = qMax(0, param); break;

    // Paragraph properties last until this word, which also drops the list, the table membership
    // and a half-described tab stop. pageBreakPending_ is left alone, so a \page in front of it
    // still takes effect.
    case cPard:
        p = RtfParagraph {};
        s.ls = s.ilvl = s.pnStyle = s.pnLevel = 0;
        tab_ = {};
        break;
    case cAlign: p.align = e.value; break;
    case cLi: p.leftIndent = clampTwips(param); break;
    case cRi: p.rightIndent = clampTwips(param); break;
    case cFi: p.firstIndent = clampTwips(param); break;
    case cSb: p.spaceBefore = qBound(0, param, 31680); break;
    case cSa: p.spaceAfter = qBound(0, param, 31680); break;
    case cSl: p.lineSpacing = clampTwips(param); break;
    case cSlMult: p.lineMultiple = on; break;
    // Kind and leader arrive before the position, so they wait in tab_ until \tx stores the stop
    // and clears it for the next one.
    case cTabKind: tab_.kind = e.value; break;
    case cLeader: tab_.leader = e.value; break;
    case cTx:
        if (p.tabs.size() < 64) {
            tab_.twips = qBound(0, param, 31680);
            p.tabs.append(tab_);
        }
        tab_ = {};
        break;
    case cTb: tab_ = {}; break;
    case cPageBb: p.pageBreakBefore = on; break;
    case cInTbl: p.inTable = on; break;
    case cLs: s.ls = qMax(0, param); break;
    case cIlvl: s.ilvl = qBound(0, param, 8); break;

    case cTrowd: rowDef_ = {}; break;
    case cCellx:
        if (rowDef_.rights.size() < MaxColumns)
            rowDef_.rights.append(clampTwips(param));
        break;
    case cTrLeft: rowDef_.left = clampTwips(param); break;
    case cTrGaph: rowDef_.gap = qBound(0, param, 1440); break;
    // A border word only announces a side. The row counts as bordered once a style word follows,
    // and a "none" word in between cancels the announcement.
    case cCellBorder:
    case cRowBorder: cellBorderPending_ = true; break;
    case cBorderNone: cellBorderPending_ = false; break;
    case cBorderStyle:
        rowDef_.border = rowDef_.border || cellBorderPending_;
        cellBorderPending_ = false;
        break;
    case cCell: endCell(); break;
    case cRow: endRow(); break;

    case cPar: endParagraph(); break;
    // Text before the break is closed first, but no empty paragraph is made when there is none.
    // The break itself goes to the next paragraph taken.
    case cPage:
        if (!runs_.isEmpty())
            endParagraph();
        pageBreakPending_ = true;
        break;
    case cLine: emitChar(QChar::LineSeparator); break;
    case cTab: emitChar(u'\t'); break;
    case cChar: emitChar(char16_t(e.value)); break;
    // Units above 32767 come as negative numbers: -3913 + 65536 = 61623 (0xF0B7). ucSkip_ is set
    // after the character, so that the fallback behind it is dropped.
    case cU: {
        const char16_t unit = char16_t(param < 0 ? param + 65536 : param);
        emitChar(isSymbolFont(c.font) ? symbolToUnicode(unit) : unit);
        ucSkip_ = s.uc;
        break;
    }
    case cUc: s.uc = qBound(0, param, 10); break;
    default: break;
    }
    // clang-format on
}

// Escaped backslashes and braces travel as ordinary bytes, so they also work in font names and
// keep their place in pending_. The other symbols become characters at once and need the flush to
// stay in order.
void RtfReader::onSymbol(char c)
{
    const Dest d = stack_.back().dest;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        onBytes(QByteArrayView(&c, 1));
        return;
    default:
        break;
    }
    if (d != Dest::Normal)
        return;
    flushBytes();
    switch (c) {
    case '~':
        emitChar(0x00A0);
        break;
    case '-':
        emitChar(0x00AD);
        break;
    case '_':
        emitChar(0x2011);
        break;
    case '\n':
        endParagraph();
        break;
    default:
        break;
    }
}

void RtfReader::onBytes(QByteArrayView bytes)
{
    // A count larger than this token carries over to the next one. With a count of 1, "?abc"
    // becomes "abc".
    while (ucSkip_ > 0 && !bytes.isEmpty()) {
        --ucSkip_;
        bytes = bytes.sliced(1);
    }
    if (bytes.isEmpty())
        return;
    switch (stack_.back().dest) {
    // Only gathered here: a double-byte character may arrive as two \'xx tokens, and the stateless
    // decoders would not join halves passed in separate calls.
    case Dest::Normal:
        pending_.append(bytes);
        break;
    case Dest::FontTable:
        for (char b : bytes) {
            if (b == ';') {
                if (fontNumber_ >= 0)
                    commitFont();
            } else if (fontNameBytes_.size() < 256) {
                fontNameBytes_.append(b);
            }
        }
        break;
    // In "\colortbl;\red255;" the first ';' finds the three components at -1 and adds an invalid
    // colour, the automatic one; the second finds red at 255 and takes 0 for the others.
    case Dest::ColorTable:
        for (char b : bytes) {
            if (b != ';')
                continue;
            if (model_.colors.size() < 4096)
                model_.colors.append(red_ < 0 && green_ < 0 && blue_ < 0
                        ? QColor()
                        : QColor(qMax(0, red_), qMax(0, green_), qMax(0, blue_)));
            red_ = green_ = blue_ = -1;
        }
        break;
    // Latin-1 keeps the leading length byte as one character, which styleOfNfc() steps over.
    case Dest::LevelText:
        if (levelText_.size() < 64)
            levelText_ += QString::fromLatin1(bytes.first(qMin<qsizetype>(bytes.size(), 64)));
        break;
    default:
        break;
    }
}

// Decodes the name in the code page of the font's charset, or in the document's when the charset
// gives none, and closes the entry by setting fontNumber_ to -1.
void RtfReader::commitFont()
{
    const auto found = model_.fonts.find(fontNumber_);
    if (found == model_.fonts.end()) { // beyond the bound of the table
        fontNameBytes_.clear();
        fontName_.clear();
        fontNumber_ = -1;
        return;
    }
    RtfFont& f = *found;
    const int cp = codepageOfCharset(f.charset);
    QStringDecoder* dec = decoderFor(cp ? cp : codepage_);
    fontName_ += dec ? dec->decode(fontNameBytes_) : QString::fromLatin1(fontNameBytes_);
    f.name = fontName_.trimmed();
    f.symbol = f.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    // "Arial CE" and its kin are the plain face in one code page.
    if (const int bySuffix = codepageOfFaceSuffix(f.name)) {
        // A charset above 1 beats the suffix. The name is cut at its last space in both cases, so
        // "Arial CE" becomes "Arial".
        if (f.charset <= 1)
            f.codepage = bySuffix;
        f.name = f.name.left(f.name.lastIndexOf(u' '));
    }
    fontNameBytes_.clear();
    fontName_.clear();
    fontNumber_ = -1;
}

// Keeps one decoder per code page, or null when neither the named codec nor windows-1252 is
// available; callers then use Latin-1. decoders_ owns the result.
QStringDecoder* RtfReader::decoderFor(int codepage)
{
    auto it = decoders_.find(codepage);
    if (it == decoders_.end()) {
        auto dec = std::make_unique<QStringDecoder>(
            codecNameOfCodepage(codepage).constData(), QStringConverter::Flag::Stateless);
        if (!dec->isValid())
            dec = std::make_unique<QStringDecoder>("windows-1252", QStringConverter::Flag::Stateless);
        if (!dec->isValid())
            dec.reset();
        it = decoders_.emplace(codepage, std::move(dec)).first;
    }
    return it->second.get();
}

// The code page from the face name goes first, then the charset, then the document's code page,
// which also serves an unknown font number.
int RtfReader::codepageOfFont(int fontNumber) const
{
    const auto it = model_.fonts.constFind(fontNumber < 0 ? model_.defaultFont : fontNumber);
    if (it == model_.fonts.constEnd())
        return codepage_;
    if (it->codepage)
        return it->codepage;
    const int cp = codepageOfCharset(it->charset);
    return cp ? cp : codepage_;
}

bool RtfReader::isSymbolFont(int fontNumber) const
{
    const auto it = model_.fonts.constFind(fontNumber < 0 ? model_.defaultFont : fontNumber);
    return it != model_.fonts.constEnd() && it->symbol;
}

void RtfReader::flushBytes()
{
    if (pending_.isEmpty())
        return;
    const int font = stack_.back().chr.font;
    QString text;
    if (isSymbolFont(font)) {
        text.reserve(pending_.size());
        for (char b : std::as_const(pending_))
            text.append(QChar(symbolToUnicode(uchar(b))));
    } else if (QStringDecoder* dec = decoderFor(codepageOfFont(font))) {
        text = dec->decode(pending_);
    } else {
        text = QString::fromLatin1(pending_);
    }
    pending_.clear();
    emitText(text);
}

void RtfReader::emitChar(char16_t c)
{
    emitText(QString(QChar(c)));
}

void RtfReader::emitText(const QString& input)
{
    const State& s = stack_.back();
    if (s.dest != Dest::Normal || s.chr.hidden || input.isEmpty())
        return;
    // Characters that mean structure to QTextDocument never come from the text.
    QString text;
    text.reserve(input.size());
    for (QChar ch : input) {
        // U+FDD0 and U+FDD1 mark the start and end of a frame inside QTextDocument, and U+FFFC
        // stands for an embedded object. Line ends become soft breaks, since paragraphs are ended
        // by control words and symbols.
        const char16_t u = ch.unicode();
        if (u == QChar::ParagraphSeparator || u == u'\n' || u == u'\r')
            text.append(QChar(QChar::LineSeparator));
        else if ((u < 0x20 && u != u'\t') || u == QChar::ObjectReplacementCharacter || u == 0xFDD0
            || u == 0xFDD1 || u == 0xFFFE || u == 0xFFFF)
            continue;
        else
            text.append(ch);
    }
    if (text.isEmpty())
        return;
    chars_ += text.size();
    if (chars_ > MaxChars) {
        fail(QCoreApplication::translate("vorlix::RtfReader", "Plik RTF jest zbyt duży."));
        return;
    }
    // Neighbouring pieces of equal format join one run, so text cut up by groups does not use up
    // MaxRuns.
    if (!runs_.isEmpty() && runs_.last().format == s.chr) {
        runs_.last().text += text;
    } else if (++runCount_ > MaxRuns) {
        fail(QCoreApplication::translate("vorlix::RtfReader", "Plik RTF jest zbyt duży."));
    } else {
        runs_.append({ text, s.chr });
    }
}

// Callers must have flushed pending_. para is copied, not moved, because the next paragraph keeps
// these properties until \pard.
RtfParagraph RtfReader::takeParagraph()
{
    const State& s = stack_.back();
    RtfParagraph p = s.para;
    p.runs = std::move(runs_);
    runs_.clear();
    p.mark = s.chr;
    p.pageBreakBefore = p.pageBreakBefore || pageBreakPending_;
    pageBreakPending_ = false;
    if (s.ls > 0) {
        p.listLevel = s.ilvl;
        // One key for each list and level: \ls1 gives 17 at level 0 and 19 at level 2. ilvl is at
        // most 8, so a level does not run into the keys of the next \ls.
        p.listKey = s.ls * 16 + s.ilvl + 1;
        p.listStyle = QTextListFormat::ListDisc;
        // \ls leads through the overrides to a list id and from there to an index in lists_. A
        // broken link gives -1 and keeps the disc; a level the list does not define takes the
        // style of its first level.
        const int index = listById_.value(overrides_.value(s.ls, -1), -1);
        if (index >= 0 && !lists_[index].levelStyles.isEmpty())
            p.listStyle = lists_[index].levelStyles.value(s.ilvl, lists_[index].levelStyles.first());
    } else if (s.pnStyle != 0) {
        p.listStyle = s.pnStyle;
        p.listLevel = s.pnLevel;
        p.listKey = -(s.pnStyle * 16 + s.pnLevel + 1);
    }
    // Once MaxLists keys are known, a new list becomes ordinary paragraphs, while known keys go on
    // working. This comes before the indents are cleared, so those paragraphs keep theirs.
    if (p.listKey != 0 && !listKeys_.contains(p.listKey)) {
        if (listKeys_.size() < MaxLists) {
            listKeys_.insert(p.listKey);
        } else {
            p.listKey = 0;
            p.listStyle = 0;
        }
    }
    if (p.listStyle != 0) {
        // The list's own indent places the item; the hanging indent of RTF would double it.
        p.leftIndent = 0;
        p.firstIndent = 0;
    }
    if (++paragraphs_ > MaxParagraphs)
        fail(QCoreApplication::translate("vorlix::RtfReader", "Plik RTF jest zbyt duży."));
    return p;
}

// A paragraph outside a table closes the open one first, which keeps the items in document order.
// Rows with no such paragraph between them form one table.
void RtfReader::place(const RtfParagraph& p)
{
    if (p.inTable) {
        cell_.paragraphs.append(p);
        return;
    }
    closeTable();
    model_.items.append({ false, p, {} });
}

void RtfReader::endParagraph()
{
    place(takeParagraph());
}

// Takes a paragraph even without runs, so an empty cell still holds one.
void RtfReader::endCell()
{
    cell_.paragraphs.append(takeParagraph());
    row_.cells.append(std::move(cell_));
    cell_ = {};
}

// Also closes a last cell that lacks its \cell: open runs become its paragraph, while paragraphs
// already placed move over without an empty one being added.
void RtfReader::endRow()
{
    if (!runs_.isEmpty())
        endCell();
    else if (!cell_.paragraphs.isEmpty()) {
        row_.cells.append(std::move(cell_));
        cell_ = {};
    }
    if (row_.cells.isEmpty())
        return;
    row_.rights = rowDef_.rights;
    row_.left = rowDef_.left;
    row_.gap = rowDef_.gap;
    row_.border = rowDef_.border;
    // Counts cells or boundaries, whichever are more, up to 63 a row: 2 cells with 5 \cellx count
    // as 5.
    cells_ += qMin<int>(MaxColumns, qMax(row_.cells.size(), row_.rights.size()));
    if (cells_ > MaxCells) {
        fail(QCoreApplication::translate("vorlix::RtfReader", "Plik RTF jest zbyt duży."));
        return;
    }
    table_.rows.append(std::move(row_));
    row_ = {};
}

// Does nothing when no table is open, so place() can call it for each body paragraph. runs_ is
// empty by then on both call paths.
void RtfReader::closeTable()
{
    if (!cell_.paragraphs.isEmpty() || !row_.cells.isEmpty())
        endRow();
    if (table_.rows.isEmpty())
        return;
    model_.items.append({ true, {}, std::move(table_) });
    table_ = {};
}

} // namespace vorlix
