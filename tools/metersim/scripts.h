#pragma once
// Replies of the meters we simulate, built from their line protocols, and
// the scripts that play them. Each maker adds its own here.

#include "ptymeter.h"

#include <QStringList>

#include <vector>

namespace vorlix::metersim
{

// Fluke and Amprobe: "~ID\r" is answered with the identity, "~QD 2\r" with
// the whole memory; "x" ends the session and gets no answer.
QByteArray FlukeIdReply(
    const QByteArray& maker, const QByteArray& model, const QByteArray& firmware, const QByteArray& serial);
// A memory reply: status, two unused fields, the count (hex), then the
// records' fields (hex), all comma-separated, ending with CR. The count is
// taken as given so that a reply can claim more records than it holds.
QByteArray FlukeMemoryReply(
    int count, const std::vector<std::vector<qint64>>& records, const QByteArray& status = "0");
// A model-2 (1664FC) record of 19 fields from its words: position, function
// code, the two readings with their flag words.
std::vector<qint64> FlukeModel2Record(
    int pos1, int pos2, int pos3, int function, int raw1, int flags1, int raw2, int flags2);
std::vector<qint64> FlukeModel1Record(
    int pos1, int pos2, int pos3, int word7, int raw1, int flags1, int raw2, int flags2);
QList<Rule> FlukeScript(const QByteArray& idReply, const QByteArray& memoryReply);

// HT Italia: the 6-byte identity request gets a reply whose bytes 3 to 10
// name the model and 12 to 18 carry the serial.
QByteArray HtItaliaRequest();
QByteArray HtItaliaReply(const QByteArray& model, const QByteArray& serial);
QList<Rule> HtItaliaScript(const QByteArray& reply);

// Kyoritsu: every command and reply is STX, text, the text's 8-bit sum as
// two upper-case hex digits, ETX. A reply's text starts with two bytes the
// driver does not read (here the command's letters), then its data.
QByteArray KyoritsuFrame(const QByteArray& text);
QByteArray KyoritsuReply(const QByteArray& command, const QByteArray& data);
// "QD" gets identity, "QN" the count, "QM" and each index (three digits at
// least) the record data given for it.
QList<Rule> KyoritsuScript(const QByteArray& identity, int count, const QList<QByteArray>& records);

// Megger: "i" gets the identity lines, "d" the first report, each "n" the
// next one, and the "n" after the last "All results downloaded".
QByteArray MeggerIdReply(const QByteArray& model, const QByteArray& serial);
QList<Rule> MeggerScript(const QByteArray& identity, const QList<QByteArray>& reports);

// Sonel: every family listens at its own line settings (luxmeters 9600 with
// two stop bits, MIC/MIE/MRP/OR-1 2400, MPI511 19200, MRU200/MPI520 and
// PAT-10 115200). Memory commands and cell replies end with CRC-16/XMODEM,
// low byte first.
QByteArray SonelCrc(const QByteArray& bytes);
// 0x11 gets AA DD, 0x12 the block of stored readings (BB 88, then 13 bytes each).
QList<Rule> SonelLuxmeterScript(const QByteArray& block);
// "V3:" at 2400 baud gets the identity, e.g. "MIC-100012345".
QList<Rule> SonelTesterScript(const QByteArray& identity);
// "V3:" at 19200 gets an MPI511 identity; 01 56 02 09 at 115200 an MRU200 or MPI520 one.
QList<Rule> SonelMultiFunctionScript(const QByteArray& identity);
// A PAT-10 cell reply of 264 bytes: record number, date (second, minute,
// hour, day, month, year - 2000 as plain numbers), bank, cell, CRC.
QByteArray SonelPat10Cell(int record, int bank, int cell, const QByteArray& date);
// "V3:" gets "PAT-10 " and the serial; "O" and a bank the bank's count;
// "D", cell, bank the cell given for that address (bank * 256 + cell).
QList<Rule> SonelPat10Script(
    const QByteArray& serial, const QList<int>& counts, const QList<QPair<int, QByteArray>>& cells);

// Metrel, newer models: every command ends with CR. "MRD" gets the numbered
// identification lines ("01." ...; the model on "03.", the serial on "07.",
// the structure depth on "12." when depthLine is not empty); "MNU" the count,
// "MR1;n" result n, "MNN" the node count, "MN1;n" node n. baud 0 answers at
// every speed.
QByteArray MetrelNewerIdReply(const QByteArray& model, const QByteArray& serial, const QByteArray& depthLine);
QList<Rule> MetrelNewerScript(const QByteArray& idReply, const QList<QByteArray>& records,
    const QList<QByteArray>& nodes, int baud = 0);
// Metrel, older models: an identification frame is a 3-byte head, the
// payload length (two bytes, high first), the model byte and zero-separated
// texts. With serHead the meter answers "MRD" with "SER" and sends its frame
// (head "SER") to every "MWH"; else the frame answers "MRD". Commands after
// the identification come bare: "MSS" and "MEX" get nothing, "MNU" the
// count in bytes 4 and 5, each "MRE" the next result frame.
QByteArray MetrelOlderIdFrame(const QByteArray& head, quint8 model, const QList<QByteArray>& texts);
// A value field of a result frame: marker, quantity byte, unit code, number text, zero.
QByteArray MetrelValueField(quint8 quantity, quint8 unit, const QByteArray& number, char marker = 'R');
// A result frame: "SRE", the length of the rest, then the body.
QByteArray MetrelResultFrame(const QByteArray& body);
QList<Rule> MetrelOlderScript(quint8 model, bool serHead, const QList<QByteArray>& frames, int baud = 0);
// Metrel structure upload (MI 3102BT, MI 3100SE; any newer model name): "MRD"
// gets the identification; "MCM", "MFM;...", "MAS;..." and "MEX" are taken
// without an answer and stay in received() in their order.
QList<Rule> MetrelUploadScript(const QByteArray& model, int baud = 0);
// The commands a meter received, each without its CR, from the first "MCM" on.
QList<QByteArray> MetrelUploadedCommands(const QByteArray& received);

// Whole memories of n generated results, for downloads from end to end.
// Results sit ten to a circuit, ten circuits to a board (Kyoritsu, Megger,
// Metrel) or a distribution board (Fluke), and take turns by kind.
//
// Kyoritsu KEW6516BT: a loop with a type C 16 A device, an insulation test
// and the automatic RCD test of six trip times.
QList<QByteArray> KyoritsuRecords(int n);
// Megger: an insulation test, a loop and an RCD Auto test with seven trip times.
QList<QByteArray> MeggerReports(int n);
// Fluke 1664FC: an insulation test and an RCD test.
std::vector<std::vector<qint64>> FlukeModel2Records(int n);
// Metrel, newer models: an insulation test, a continuity test, a loop and an
// automatic RCD test; the nodes are the object, its boards and circuits of
// those results, in the meter's order (every parent before its children).
QList<QByteArray> MetrelNewerRecords(int n);
QList<QByteArray> MetrelNewerNodes(int n);
// LXP-1: at most 99 readings, in lx and in foot-candles, some above their range.
QByteArray SonelLuxmeterBlock(int n);
// PAT-10: counts[b - 1] tests in bank b, each cell answered.
QList<QPair<int, QByteArray>> SonelPat10Cells(const QList<int>& counts);

// The named scripts of the command-line front end.
QStringList ScriptNames();
QList<Rule> ScriptByName(const QString& name, bool* ok);

} // namespace vorlix::metersim
