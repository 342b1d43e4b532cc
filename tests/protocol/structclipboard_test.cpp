// The structure clipboard text: the quoting of its four fields, the data
// packets that carry every row, and the UTF-16 block with its zero.

#include "base/dataset/dataset.h"
#include "base/datetext.h"
#include "protocol/structclipboard.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vorlix;

TEST(StructClipboard, FieldsSurviveQuotingAndSplitting)
{
    // Separators, quotes, an inner zero character and four empty fields each have to come back
    // unchanged, so a plain split at every ^ would fail on "x^y".
    const QList<QStringList> cases {
        { "12", "", "<a x=\"1\"/>", "plain" },
        { "1", "2", "x^y", "\"\"" },
        { "", "", "", "" },
        { "7", "-1", QStringLiteral("zero%1inside").arg(QChar(0)), "Budynek \"A\"" },
    };
    for (const QStringList& fields : cases) {
        const QString text = JoinClipboardFields(fields);
        EXPECT_EQ(SplitClipboardFields(text), fields) << text.toStdString();
    }
    // Bare ids, quoted packets with doubled quotes.
    EXPECT_EQ(JoinClipboardFields({ "5", "", "a\"b", "c" }), QStringLiteral("5^^\"a\"\"b\"^c"));
    // Text without a separator gives one field and is not padded to four, so a caller that needs
    // four must check the count.
    EXPECT_EQ(SplitClipboardFields(QStringLiteral("only")).size(), 1);
}

TEST(StructClipboard, PacketCarriesEveryRowWhateverTheFilter)
{
    DataSet source;
    source.AddField(QStringLiteral("id"), FieldType::Integer);
    source.AddField(QStringLiteral("description"), FieldType::Text, 128);
    source.AddField(QStringLiteral("value1"), FieldType::Float);
    source.AddField(QStringLiteral("when"), FieldType::DateTime);
    // A calculated field stays out of the packet, which is checked below by its name.
    source.AddCalcField(QStringLiteral("shown"), FieldType::Text, 20);
    source.CreateDataSet();
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 5, 7));
    // Values follow the order of AddField, since the loop sets them by index. Row 1 holds
    // characters XML must escape, row 2 only an id.
    const QList<QVariantList> rows { { 1, "Obwód \"A\" ^ <1>", 0.1, when },
        { 2, QVariant(), QVariant(), QVariant() }, { 3, "Gniazdo & pralka", -12.5e-3, QVariant() } };
    for (const QVariantList& row : rows) {
        ASSERT_TRUE(source.Append());
        for (int i = 0; i < row.size(); ++i)
            if (row[i].isValid())
                source.FieldAt(i).SetValue(row[i]);
        ASSERT_TRUE(source.Post());
    }
    // The filter leaves one row of three, yet the packet must hold all three and the source must
    // still show one afterwards.
    source.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName(QStringLiteral("id")).AsInteger() == 2; };
    source.SetFiltered(true);
    ASSERT_EQ(source.RecordCount(), 1);

    const QString packet = DataPacket(source);
    EXPECT_EQ(source.RecordCount(), 1) << "the filter is back";
    EXPECT_FALSE(packet.contains(QLatin1String("shown")));

    // The copy declares no fields, so their names and types have to come from the packet itself.
    DataSet copy;
    ASSERT_TRUE(LoadDataPacket(packet, copy));
    ASSERT_EQ(copy.RecordCount(), 3);
    EXPECT_EQ(copy.FieldByName(QStringLiteral("description")).DataType(), FieldType::Text);
    copy.First();
    EXPECT_EQ(
        copy.FieldByName(QStringLiteral("description")).AsString(), QStringLiteral("Obwód \"A\" ^ <1>"));
    EXPECT_DOUBLE_EQ(copy.FieldByName(QStringLiteral("value1")).AsFloat(), 0.1);
    // QDateTime equality compares instants, so the local time goes through WallClockOf before it
    // is compared with the field's value.
    EXPECT_EQ(copy.FieldByName(QStringLiteral("when")).AsDateTime(), WallClockOf(when));
    copy.Next();
    // A null must stay null and not turn into empty text or 0.
    EXPECT_TRUE(copy.FieldByName(QStringLiteral("description")).IsNull());
    EXPECT_TRUE(copy.FieldByName(QStringLiteral("value1")).IsNull());
    copy.Next();
    EXPECT_DOUBLE_EQ(copy.FieldByName(QStringLiteral("value1")).AsFloat(), -12.5e-3);

    DataSet broken;
    EXPECT_FALSE(LoadDataPacket(QStringLiteral("<DATAPACKET><METADATA><FIELDS>"), broken));
    EXPECT_FALSE(LoadDataPacket(QStringLiteral("not xml"), broken));
}

TEST(StructClipboard, BlockIsUtf16EndedByZero)
{
    const QString text = QStringLiteral("12^^\"Łódź\"");
    const QByteArray block = EncodeClipboardText(text);
    // The size counts UTF-16 units plus the ending zero: these 10 characters give 2 * 11 = 22
    // bytes.
    EXPECT_EQ(block.size(), 2 * (text.size() + 1));
    EXPECT_EQ(DecodeClipboardText(block), text);
    // Reading stops at the zero, whatever follows it.
    EXPECT_EQ(DecodeClipboardText(block + QByteArray("g\0a\0", 4)), text);
}
