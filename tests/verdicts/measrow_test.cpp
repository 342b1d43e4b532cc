// A row held in memory keeps numbers apart from other values; it must
// answer every question as a row of plain variants does.

#include "verdictcases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

namespace
{

const std::vector<QVariant>& values()
{
    static const std::vector<QVariant> v = { QVariant(), QVariant(QMetaType::fromType<QString>()),
        QVariant(QMetaType::fromType<double>()), QVariant(0), QVariant(5), QVariant(-3), QVariant(5.0),
        QVariant(2.5), QVariant(-0.0), QVariant(std::numeric_limits<double>::quiet_NaN()),
        QVariant(std::numeric_limits<double>::infinity()), QVariant(qlonglong(5)), QVariant(true),
        QVariant(QString()), QVariant(QString("")), QVariant(QStringLiteral("5")), QVariant(QStringLiteral("2,5")),
        QVariant(QStringLiteral("Tak")), QVariant(QStringLiteral("Uwagi")) };
    return v;
}

void expectSameAnswers(const MemoryMeasRow& memory, const VariantRow& plain, MeasField f)
{
    EXPECT_TRUE(sameStored(memory.get(f), plain.get(f)))
        << memory.get(f).toString().toStdString() << " / " << plain.get(f).toString().toStdString();
    const auto a = memory.number(f);
    const auto b = plain.number(f);
    EXPECT_EQ(a.has_value(), b.has_value());
    if (a && b) {
        EXPECT_TRUE(*a == *b || (std::isnan(*a) && std::isnan(*b)));
    }
    EXPECT_EQ(memory.text(f).toStdString(), plain.text(f).toStdString());
    EXPECT_EQ(memory.text(f).isNull(), plain.text(f).isNull());
    for (const char* word : { "", "5", "Tak", "Uwagi" })
        EXPECT_EQ(memory.textIs(f, QString::fromLatin1(word)), plain.textIs(f, QString::fromLatin1(word))) << word;
    for (const QVariant& probe : values())
        EXPECT_EQ(memory.holds(f, probe), plain.holds(f, probe)) << probe.toString().toStdString();
}

} // namespace

TEST(MemoryRow, AnswersAsPlainVariantsAfterEachWrite)
{
    // Every value over every value, in a number field and in a text field.
    for (MeasField f : { MeasField::value3, MeasField::result }) {
        for (const QVariant& first : values()) {
            for (const QVariant& second : values()) {
                SCOPED_TRACE(measFieldName(f).toStdString() + ": " + first.toString().toStdString() + " then "
                    + second.toString().toStdString());
                MemoryMeasRow memory;
                VariantRow plain;
                memory.set(f, first);
                plain.setQuietly(f, first);
                expectSameAnswers(memory, plain, f);
                memory.setQuietly(f, second);
                plain.setQuietly(f, second);
                expectSameAnswers(memory, plain, f);
            }
        }
    }
}

TEST(MemoryRow, NumbersWrittenQuietlyAreReals)
{
    for (const QVariant& before : values()) {
        for (const std::optional<double>& number : { std::optional<double>(), std::optional(7.0), std::optional(2.5) }) {
            SCOPED_TRACE(before.toString().toStdString());
            MemoryMeasRow memory;
            VariantRow plain;
            memory.set(MeasField::value2, before);
            plain.setQuietly(MeasField::value2, before);
            memory.setNumberQuietly(MeasField::value2, number);
            plain.setNumberQuietly(MeasField::value2, number);
            expectSameAnswers(memory, plain, MeasField::value2);
        }
    }
}

TEST(MemoryRow, TextsWrittenQuietlyUnlessTheyReadSo)
{
    for (const QVariant& before : values()) {
        for (const QString& text : { QStringLiteral("Tak"), QStringLiteral("5"), QString(), QStringLiteral("") }) {
            SCOPED_TRACE(before.toString().toStdString() + " then " + text.toStdString());
            MemoryMeasRow memory;
            VariantRow plain;
            memory.set(MeasField::result, before);
            plain.setQuietly(MeasField::result, before);
            memory.setTextQuietly(MeasField::result, QVariant(text));
            plain.setTextQuietly(MeasField::result, QVariant(text));
            expectSameAnswers(memory, plain, MeasField::result);
        }
    }
}

TEST(MemoryRow, FieldsKeepTheirOwnValues)
{
    // Texts of several fields side by side, one of them written over with a number and back.
    MemoryMeasRow row;
    row.set(MeasField::result, QStringLiteral("Brak"))
        .set(MeasField::string1, QStringLiteral("S301 B16"))
        .set(MeasField::string2, QStringLiteral("Tak"))
        .set(MeasField::value1, 16);
    row.setQuietly(MeasField::string1, 3.5);
    row.setQuietly(MeasField::string3, QStringLiteral("Nie"));
    row.setQuietly(MeasField::string1, QStringLiteral("S301 B6"));
    EXPECT_EQ(row.text(MeasField::result), "Brak");
    EXPECT_EQ(row.text(MeasField::string1), "S301 B6");
    EXPECT_EQ(row.text(MeasField::string2), "Tak");
    EXPECT_EQ(row.text(MeasField::string3), "Nie");
    EXPECT_EQ(row.get(MeasField::value1).typeId(), QMetaType::Int);
    EXPECT_EQ(row.number(MeasField::value1), 16.0);

    const MemoryMeasRow copy = row;
    row.setQuietly(MeasField::string2, QStringLiteral("Nie"));
    EXPECT_EQ(copy.text(MeasField::string2), "Tak");
}
