// Metrel sessions against simulated meters on pseudo-terminals, in the order
// the download runs them: identify, count, read and decode every result,
// end the exchange (older models), then the memory structure.

#include "meters/metrel.h"
#include "ptylink.h"
#include "scripts.h"

#include <QFile>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

struct Download {
    QStringList rows; // description | notes | levels, per decoded result
    QStringList nodes; // name | levels
};

Download download(TMetrel& m, SerialLink& link)
{
    Download out;
    if (m.ModelCode == 107 || m.ModelCode == 108 || m.ModelCode == 110 || m.ModelCode == 112
        || m.ModelCode == 116)
        m.EndSession(link); // right after the recognition
    const int count = m.CountRecords(link);
    for (int i = 1; i <= count; ++i) {
        if (m.ReadRecord(link, i) <= 0 || !m.DecodeRecord())
            continue;
        QStringList levels;
        for (int l = 0; l < m.StructLevel.GetCount(); ++l)
            levels << TMetrel::GetLevelName(m.StructLevel.GetType(l), m.StructLevel.GetNumber(l));
        out.rows << m.GetDescription(0) + " | " + m.GetNotes(0) + " | " + levels.join(QLatin1Char('/'));
    }
    if (m.ModelCode == 201 || m.ModelCode == 107 || m.ModelCode == 108 || m.ModelCode == 110
        || m.ModelCode == 112 || m.ModelCode == 116)
        m.EndSession(link);
    const int nodes = m.CountStructNodes(link);
    for (int i = 1; i <= nodes; ++i) {
        const std::optional<QString> name = m.ParseStructNode(m.ReadStructNode(link, i));
        if (name)
            out.nodes << *name + " | " + QString::number(m.StructLevel.GetNumber(0)) + "/"
                    + QString::number(m.StructLevel.GetNumber(1)) + " type "
                    + QString::number(m.StructLevel.GetType(0));
    }
    return out;
}

} // namespace

TEST(MetrelPty, SilentPortAfterThreeWaits)
{
    PtyLink pty;
    TMetrel m;
    EXPECT_FALSE(m.Identify(*pty.link));
    EXPECT_EQ(pty.link->elapsedMs(), 600);
    EXPECT_EQ(m.ModelCode, TMetrel::ModelNone);
    EXPECT_EQ(incoming(pty.meter).join(), "MRD\rMRD\rMRD\r");
    // Nothing goes out before a recognition.
    download(m, *pty.link);
    EXPECT_EQ(pty.meter.received(), "MRD\rMRD\rMRD\r");
}

TEST(MetrelPty, NewerMeterAnsweringAt9600)
{
    PtyLink pty(sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3102BT", "12345678", "12.2"),
        { "P2;2;1;1;3;3\r\nF;5;0;0;500V;530V;>999M;500V\r\n" },
        { "0;1;1;0;0;0;1;\"Szko\xB3"
          "a nr 1\"\r\n",
            "0;2;1;3;0;0;3;Blok A\r\n" },
        9600));
    TMetrel m;
    ASSERT_TRUE(m.Identify(*pty.link));
    EXPECT_EQ(m.ModelCode, 1002);
    EXPECT_EQ(m.ModelName, "Eurotest MI 3102BT");
    EXPECT_EQ(m.StructLevel.GetCount(), 2);
    EXPECT_EQ(pty.meter.line().baud, 9600);
    const Download d = download(m, *pty.link);
    EXPECT_EQ(d.rows, QStringList({ "Pomiar RISO | Riso>999 | Obiekt1/Blok3" }));
    EXPECT_EQ(d.nodes, QStringList({ "Szkoła nr 1 | 1/0 type 1", "Blok A | 1/3 type 3" }));
    EXPECT_EQ(pty.meter.received(), "MRD\rMRD\rMRD\rMNU\rMR1;1\rMNN\rMN1;1\rMN1;2\r");
}

TEST(MetrelPty, OlderMeterBehindSer)
{
    PtyLink pty(sim::MetrelOlderScript(0, true,
        { sim::MetrelResultFrame(QByteArray(9, '\0') + QByteArray("Obiekt 1\0\0Tablica 12\0", 21) + '\x24'
            + sim::MetrelValueField(1, 1, "0.45") + sim::MetrelValueField(2, 1, "<0.1")
            + sim::MetrelValueField(3, 1, "0.5") + QByteArray("\x01Test\0\x01\x02Koniec\0", 15)) },
        115200));
    TMetrel m;
    ASSERT_TRUE(m.Identify(*pty.link));
    EXPECT_EQ(m.ModelCode, 201);
    EXPECT_EQ(pty.meter.line().baud, 115200);
    const Download d = download(m, *pty.link);
    EXPECT_EQ(d.rows,
        QStringList(
            { "Obiekt 1, , Tablica 12, Pomiar R ciągłości | R+<  | Obiekt1/BrakTypu/Tablica12/BrakTypu" }));
    EXPECT_TRUE(d.nodes.isEmpty());
    EXPECT_EQ(pty.meter.received(), "MRD\rMRD\rMWH\rMWH\rMSSMNUMREMEXMNN");
}

TEST(MetrelPty, OlderGroupMeterDownloadsFixtureFrames)
{
    QList<QByteArray> frames;
    for (const char* name : { "g110_1", "h_magic", "g110_8_x5", "g110_5" }) {
        QFile f(
            QStringLiteral(VORLIX_METER_FIXTURES "/metrel/") + QLatin1String(name) + QStringLiteral(".bin"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        frames << f.readAll();
    }
    PtyLink pty(sim::MetrelOlderScript(110, false, frames));
    TMetrel m;
    ASSERT_TRUE(m.Identify(*pty.link));
    EXPECT_EQ(m.ModelCode, 110);
    EXPECT_EQ(m.ModelName, "Smartec MI 2124");
    EXPECT_EQ(m.SerialNumber, "SN 06123456 v2.1");
    EXPECT_EQ(m.BareSerial, "06123456");
    EXPECT_EQ(pty.meter.line().baud, 57600);
    const Download d = download(m, *pty.link);
    EXPECT_EQ(d.rows,
        QStringList({ "Grupa7 , Pomiar R LOOP |  | BrakTypu/BrakTypu/BrakTypu/BrakTypu",
            "Grupa1 , Pomiar RCD t | UdLimit!  | BrakTypu/BrakTypu/BrakTypu/BrakTypu",
            "Grupa1 , Pomiar RL | Udlimit>  | BrakTypu/BrakTypu/BrakTypu/BrakTypu" }));
    // One bare "MRE" per stored result, the damaged one included.
    EXPECT_EQ(pty.meter.received(), "MRD\rMSSMEXMNUMREMREMREMREMEXMNN");
}

// The simulator's whole memory of 200 results, as its front end offers it:
// every result decodes, and the node names come in the meter's code page.
TEST(MetrelPty, WholeMemoryScriptWithItsNodeNames)
{
    bool ok = false;
    PtyLink pty(sim::ScriptByName(QStringLiteral("metrel3125-200"), &ok));
    ASSERT_TRUE(ok);
    TMetrel m;
    ASSERT_TRUE(m.Identify(*pty.link));
    const Download d = download(m, *pty.link);
    EXPECT_EQ(d.rows.size(), 200);
    ASSERT_EQ(d.nodes.size(), 1 + 2 + 20);
    EXPECT_EQ(d.nodes.mid(0, 3),
        QStringList({ "Budynek | 1/0 type 1", "Rozdzielnica R1 | 1/1 type 4", "Obwód 1 | 1/1 type 6" }));
    EXPECT_EQ(d.nodes.filter(QStringLiteral("Obwód ")).size(), 20);
}
