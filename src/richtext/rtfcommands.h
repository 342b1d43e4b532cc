#pragma once
// The control words the reader acts on, each with the command it stands for.

#include <QByteArrayView>

namespace vorlix
{

enum RtfCmd {
    // clang-format off
    // header and destinations
    cAnsi, cMac, cPc, cPca, cAnsiCpg, cDeff, cFontTbl, cColorTbl, cSkipDest, cListTable, cList, cListLevel,
    cLevelText, cLevelNfc, cListId, cOverrideTable, cOverride, cLs, cIlvl, cPn, cPnBullet, cPnBody, cPnLevel,
    cPnStyle, cF, cFCharset, cRed, cGreen, cBlue,
    // characters
    cPlain, cFs, cB, cI, cUl, cUlNone, cStrike, cV, cSub, cSuper, cNoSupSub, cUp, cDn, cCf, cBg,
    // paragraphs
    cPard, cAlign, cLi, cRi, cFi, cSb, cSa, cSl, cSlMult, cTabKind, cLeader, cTx, cTb, cPageBb, cInTbl,
    // tables
    cTrowd, cCellx, cTrLeft, cTrGaph, cCell, cRow, cCellBorder, cRowBorder, cBorderNone, cBorderStyle,
    // text
    cPar, cPage, cLine, cTab, cChar, cU, cUc,
    // clang-format on
};

struct RtfCommand {
    RtfCmd cmd;
    int value = 0; // alignment, tab kind, leader, list style or character, by command
};

// The command of a control word; nullptr for a word the reader ignores.
const RtfCommand* rtfCommand(QByteArrayView word);

// Code pages: the decoder name of a Windows code page, the code page of an
// RTF \fcharset (0 when it follows the document), and of a face named with
// a code-page suffix such as "Arial CE" (0 when none).
QByteArray codecNameOfCodepage(int codepage);
int codepageOfCharset(int charset);
int codepageOfFaceSuffix(const QString& face);

} // namespace vorlix
