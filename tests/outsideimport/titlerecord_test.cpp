// The other program's fixed-layout files and the text helpers of the import.

#include "base/datetext.h"
#include "outsideimport/titlerecord.h"
#include "zelkfolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

TEST(TitleRecord, ConvertsEveryFieldOfAFullRecord)
{
    TitleBytes bytes = SampleTitle();
    bytes.text(3596 + 102, QStringLiteral("1234567890123456789012345678901234567890"));
    const auto t = zelk::ConvertTitleRecord(bytes.bytes);
    ASSERT_TRUE(t);
    // Fields hold the file's raw single-byte text; AnsiText turns it into a QString.
    EXPECT_EQ(zelk::AnsiText(t->ShortName), QStringLiteral("Hala"));
    EXPECT_EQ(t->Year, 2003);
    EXPECT_EQ(t->Group, 7);
    EXPECT_EQ(zelk::AnsiText(t->Number), QStringLiteral("17/2003"));
    EXPECT_EQ(zelk::AnsiText(t->Owner.Name), QStringLiteral("Zakład Mięsny"));
    // The spaces around the text are kept, not trimmed.
    EXPECT_EQ(zelk::AnsiText(t->Owner.City), QStringLiteral(" Łódź "));
    EXPECT_EQ(zelk::AnsiText(t->Owner.Email), QStringLiteral("biuro@zm.pl"));
    EXPECT_EQ(zelk::AnsiText(t->Site.Flat), QStringLiteral(" 1 "));
    EXPECT_EQ(t->MeasMonth, 5);
    EXPECT_EQ(t->MeasYear, 2003);
    // Dates are stored as days since 30 December 1899 with the time as the fraction: 14 June 2003
    // at noon is 37786.5.
    EXPECT_EQ(t->ExecDate, WallClock(QDate(2003, 6, 14), QTime(12, 0)));
    EXPECT_EQ(zelk::AnsiText(t->Performer1.Text2), QStringLiteral("Jan/ Kowalski:"));
    EXPECT_EQ(zelk::AnsiText(t->NetType), QStringLiteral("TT"));
    EXPECT_EQ(zelk::AnsiText(t->ObjVoltage1), QStringLiteral("3x230 ")); // room 6
    EXPECT_EQ(zelk::AnsiText(t->Uo), QStringLiteral("230,4V"));
    EXPECT_EQ(zelk::AnsiText(t->Meters[1]), QStringLiteral("Tu wpisz nazwę swego miernika"));
    EXPECT_EQ(zelk::AnsiText(t->Meters[6]), QStringLiteral("LXP-1"));
    EXPECT_EQ(zelk::AnsiText(t->Decision.Text1), QStringLiteral("Instalacja nadaje się do eksploatacji"));
}

TEST(TitleRecord, ShortStringsAreCutToTheirRoomAndAtAZeroByte)
{
    TitleBytes bytes;
    // The length given is 255, but the field has room for 50, so neither the length nor the 60
    // letters decide the result.
    bytes.raw(0, QByteArray(60, 'a'), 255); // room 50
    bytes.raw(67, QByteArray(200, 'n')); // a 200-character number
    // The explicit size 9 is needed: without it the array would end at the zero and the cut would
    // not be tested.
    bytes.raw(3544, QByteArray("okre\0sowe", 9)); // ends at the zero
    const auto t = zelk::ConvertTitleRecord(bytes.bytes);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ShortName, QByteArray(50, 'a'));
    EXPECT_EQ(t->Number.size(), 200);
    EXPECT_EQ(t->TestType, QByteArray("okre"));
}

TEST(TitleRecord, AShortFileCountsWithZerosAndATruncatedOneIsRefused)
{
    TitleBytes hundred(100);
    hundred.text(0, QStringLiteral("Krótka")).text(67, QStringLiteral("5/2003"));
    const auto t = zelk::ConvertTitleRecord(hundred.bytes);
    ASSERT_TRUE(t);
    EXPECT_EQ(zelk::AnsiText(t->ShortName), QStringLiteral("Krótka"));
    EXPECT_EQ(zelk::AnsiText(t->Number), QStringLiteral("5/2003"));
    EXPECT_TRUE(t->Owner.Name.isEmpty());
    EXPECT_EQ(t->MeasYear, 0);
    // Zero bytes stand for the part the file lacks, and day 0 is 30 December 1899. An unfilled
    // date therefore shows up as this day and not as an invalid one.
    EXPECT_EQ(t->ExecDate, WallClock(QDate(1899, 12, 30)));

    QString why;
    // 60 bytes end before the number, which starts at offset 67.
    EXPECT_FALSE(zelk::ConvertTitleRecord(hundred.bytes.left(60), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("za krótki"))) << why.toStdString();
    // The number's text runs past the end of the file.
    TitleBytes cut(90);
    // The length byte at 67 and 22 letters fill the 90 bytes exactly, while a length of 40 would
    // need 108.
    cut.raw(67, QByteArray(22, 'n'), 40);
    EXPECT_FALSE(zelk::ConvertTitleRecord(cut.bytes, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("uszkodzony"))) << why.toStdString();
    // A date that no calendar holds is no date.
    TitleBytes odd;
    odd.real(3536, 1e300);
    EXPECT_FALSE(zelk::ConvertTitleRecord(odd.bytes)->ExecDate.isValid());
}

TEST(TitleRecord, TheTitleFileIsFoundWhateverTheCaseOfItsName)
{
    QTemporaryDir dir;
    // The upper case matters on file systems that tell cases apart.
    WriteBytes(dir.filePath(QStringLiteral("STRTYTKO.001")), SampleTitle().bytes);
    EXPECT_TRUE(zelk::ReadTitleFile(dir.path()));
    EXPECT_FALSE(zelk::ReadTitleFile(dir.filePath(QStringLiteral("none"))));
}

TEST(TitleRecord, RemarkRecordsBecomeLines)
{
    // Trailing spaces of the first part are dropped and the three parts are joined by single
    // spaces. An empty middle part leaves both separators, as in Drugi. The third record, cut at
    // 50 bytes, loses its last part and ends in a space.
    QByteArray raw
        = RemarkRecord(QStringLiteral("Brak  "), QStringLiteral("ochrony"), QStringLiteral("nie, ó"));
    raw += RemarkRecord(QStringLiteral("Drugi"), {}, QStringLiteral("x"));
    raw += RemarkRecord(QStringLiteral("Ucięty"), QStringLiteral("b"), QStringLiteral("c")).left(50);
    EXPECT_EQ(zelk::ConvertRemarkRecords(raw),
        QStringList({ QStringLiteral("Brak ochrony nie, ó"), QStringLiteral("Drugi  x"),
            QStringLiteral("Ucięty b ") }));
}

TEST(TitleRecord, RecordCodesAndTextHelpers)
{
    EXPECT_EQ(zelk::RecordCode({}), QStringLiteral("Zelk_0"));
    // Each byte is multiplied by the square of its index and the products are added: 0 * 97 + 1 *
    // 98 + 4 * 99 = 494. Bytes count as signed, hence the negative code below.
    EXPECT_EQ(zelk::RecordCode("abc"), QStringLiteral("Zelk_494"));
    EXPECT_EQ(zelk::RecordCode("x"), QStringLiteral("Zelk_0")); // the first byte never counts
    EXPECT_EQ(zelk::RecordCode(QByteArray("a\xb3", 2)), QStringLiteral("Zelk_-77")); // ł is -77
    // 32-bit wrap: 2000 bytes of 127.
    qint64 sum = 0;
    for (qint64 i = 0; i < 2000; ++i)
        sum += i * i * 127;
    EXPECT_EQ(zelk::RecordCode(QByteArray(2000, char(127))),
        QStringLiteral("Zelk_") + QString::number(qint32(quint32(quint64(sum)))));

    // Digits and dots are kept, so the 3 before the x runs into the voltage. LeadingNumber below
    // drops the 3x instead and gives 230.
    EXPECT_EQ(zelk::DigitsOnly(QStringLiteral("3x230 V.5")), QStringLiteral("3230.5"));
    EXPECT_EQ(zelk::StripPathChars(QStringLiteral("a\\b/c\"d:e")), QStringLiteral("abcde"));
    const struct {
        const char* text;
        std::optional<double> number;
    } voltages[] = { { "230", 230 }, { "230V", 230 }, { "230,5", 230.5 }, { "230.5 V", 230.5 },
        { "3x230 V", 230 }, { " 400", 400 }, { "", std::nullopt }, { "V230", std::nullopt } };
    for (const auto& c : voltages) {
        SCOPED_TRACE(c.text);
        // Comparing optionals keeps a text without a number apart from one that gives 0.
        EXPECT_EQ(zelk::LeadingNumber(QString::fromUtf8(c.text)), c.number);
    }
}

} // namespace
