/*
 * Parses small report expressions, evaluates them against fixed data and compares the printed
 * text, then checks bracket splitting and the formatting of numbers and dates directly. For the
 * expression cases evalText is the path: the source is parsed, evaluation asks TableContext for
 * fields, variables and functions, and valueToText prints the result in the context's locale.
 * TableContext also gathers messages in errors, so a case can check both the value and whether a
 * name was unknown. That list only grows, so a case that expects no errors needs a context of its
 * own.
 */
#include "reportengine/expression.h"
#include "reportengine/reportdataset.h"
#include "reportengine/valuetext.h"

#include "printers.h"

#include <gtest/gtest.h>

using namespace vorlix::report;

namespace
{

// A context over one dataset and a few variables, as the engine would give.
class TableContext : public ExpressionContext
{
public:
    TableContext()
        : ds(QStringLiteral("ds"), { "num", "flag", "empty", "date", "name", "number_calc" })
        , prot(QStringLiteral("Protokół"), { "number_calc" })
    {
        // Values go in column order. The third is a null QVariant: the column exists but holds
        // nothing, which is not the same as an unknown field.
        ds.appendRow({ 5, 1, QVariant(), QDateTime(QDate(2024, 1, 5), QTime(14, 7, 9)),
            QStringLiteral("Łódź"), QStringLiteral("12/2024") });
        prot.appendRow({ QStringLiteral("12/2024") });
        // The column now answers to both number_calc and Numer; the grammar table reads it by each
        // name.
        prot.setAlias(QStringLiteral("number_calc"), QStringLiteral("Numer"));
    }
    QVariant field(const QString& d, const QString& f) override
    {
        // ds matches in any letter case, Protokół only exactly. Any other name leaves set null and
        // ends in the same error entry as an unknown field.
        ReportDataset* set = d.compare(QLatin1String("ds"), Qt::CaseInsensitive) == 0 ? &ds
            : d == QString::fromUtf8("Protokół")                                      ? &prot
                                                                                      : nullptr;
        auto v = set ? set->value(f) : std::nullopt;
        if (!v)
            errors << d + QLatin1Char('.') + f;
        // An unknown field reads as null, so evaluation can go on after the error is noted.
        return v.value_or(QVariant());
    }
    QVariant variable(const QString& name) override
    {
        if (name == QLatin1String("A"))
            return 1;
        if (name == QLatin1String("B"))
            return 2;
        errors << name;
        return {};
    }
    // Returning nullopt adds nothing to errors, so the message about an unknown function has to
    // arrive through error().
    std::optional<QVariant> callFunction(const QString& name, const QVariantList& args) override
    {
        // value(0) gives a null QVariant when there are no arguments, so an empty call yields 0
        // instead of reading out of range.
        if (name == QLatin1String("GetAnchorPage"))
            return args.value(0).toString() == QLatin1String("TOC") ? 3 : 0;
        return std::nullopt;
    }
    // Gives the results their decimal comma: 10 / 4 prints as 2,5.
    QLocale locale() const override { return QLocale(QLocale::Polish, QLocale::Poland); }
    void error(const QString& message) override { errors << message; }

    MemoryDataset ds;
    MemoryDataset prot;
    QStringList errors;
};

// A parse failure comes back as text marked #parse:, so the failed comparison shows the parser's
// message and e is never dereferenced when null.
QString evalText(TableContext& ctx, const QString& expr)
{
    QString err;
    auto e = Expression::parse(expr, &err);
    if (!e)
        return QStringLiteral("#parse: ") + err;
    return valueToText(e->evaluate(ctx), ctx.locale());
}

} // namespace

// Besides values, the rows fix finer rules. Division by zero gives 0, and a null field equals both
// 0 and the empty text. IIF evaluates just the chosen branch: ds.missing in the other one would
// leave an error. In date patterns mm means minutes after hh and months elsewhere, and a slash
// prints as the Polish date separator, a dot.
TEST(Expression, GrammarTable)
{
    const struct {
        const char* expr;
        const char* text;
    } cases[] = {
        { "1 + 2 * 3", "7" },
        { "(1 + 2) * 3", "9" },
        { "10 / 4", "2,5" },
        { "1 / 0", "0" },
        { "-<ds.\"num\">", "-5" },
        { "\"a\" + 'b' + \"c\"\"d\"", "abc\"d" },
        { "ds.\"num\" * 2", "10" },
        { "<ds.\"num\"> == 5", "True" },
        { "<ds.\"num\"> = 5 and <A> <> <B>", "True" },
        { "<A> < <B>", "True" },
        { "<A><<B>", "True" },
        { "<A> >= 2 || not (1 > 2)", "True" },
        { "1 <> 1 or 0", "False" },
        { "<ds.\"flag\"> == 1 && <ds.\"num\"> != 5", "False" },
        { "\"abc\" < \"abd\"", "True" },
        { "<ds.\"empty\"> + 1", "1" },
        { "<ds.\"empty\"> == \"\"", "True" },
        { "<ds.\"empty\"> == 0", "True" },
        { "\"5\" == <ds.\"num\">", "True" },
        { "IIF(<ds.\"flag\"> == 1, \"tak\", <ds.\"missing\">)", "tak" },
        { "IIF(<ds.\"flag\"> == 1, Chr(13) + VarToStr(<ds.\"empty\">), \"\")", "\r" },
        { "VarToStr(<ds.\"num\">) + \" szt.\"", "5 szt." },
        { "Chr(65) + \"B\"", "AB" },
        { "Length(<ds.\"name\">)", "4" },
        { "<Protokół.\"Numer\">", "12/2024" },
        { "<Protokół.\"number_calc\">", "12/2024" },
        { "Engine.GetAnchorPage(\"TOC\")", "3" },
        { "FormatDateTime(\"mmmm yyyy\", <ds.\"date\">)", "styczeń 2024" },
        { "FormatDateTime(\"dd.mm.yyyy hh:nn\", <ds.\"date\">)", "05.01.2024 14:07" },
        { "FormatDateTime(\"hh:mm:ss\", <ds.\"date\">)", "14:07:09" },
        { "FormatDateTime(\"d mmm yy\", <ds.\"date\">)", "5 sty 24" },
        { "FormatDateTime(\"yyyy/mm/dd\", <ds.\"date\">)", "2024.01.05" },
        { "FormatDateTime(\"dddd, 'dnia' d\", <ds.\"date\">)", "piątek, dnia 5" },
        { "FormatDateTime(\"dd.mm.yyyy\", <ds.\"empty\">)", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        TableContext ctx;
        EXPECT_EQ(evalText(ctx, QString::fromUtf8(c.expr)), QString::fromUtf8(c.text));
        EXPECT_TRUE(ctx.errors.isEmpty()) << ctx.errors.join(QLatin1Char(',')).toStdString();
    }
}

// Covers input that ends too early, two operands without an operator, and characters the grammar
// does not know.
TEST(Expression, RejectsWhatIsNotInTheGrammar)
{
    for (const char* bad : { "1 +", "(1", "\"abc", "a b", "1 ; 2", "<ds.\"num\"", "f(1,", "x.", "@" }) {
        SCOPED_TRACE(bad);
        // Declared inside the loop, so a message left by an earlier input cannot satisfy the
        // check.
        QString err;
        EXPECT_EQ(Expression::parse(QString::fromUtf8(bad), &err), nullptr);
        EXPECT_FALSE(err.isEmpty());
    }
}

// Both expressions share one context, so the expected count of 2 is one entry for the field and
// one for the function. The null field counts as 0 in the sum, hence 1; the unknown function gives
// empty text.
TEST(Expression, UnknownNamesAreReportedNotFatal)
{
    TableContext ctx;
    EXPECT_EQ(evalText(ctx, QStringLiteral("<ds.\"nope\"> + 1")), QStringLiteral("1"));
    EXPECT_EQ(evalText(ctx, QStringLiteral("Shell(\"rm\")")), QString());
    EXPECT_EQ(ctx.errors.size(), 2);
}

// The closing bracket inside quotes and the nested [x] must not end the outer expression. A
// bracket that is never closed stays plain text together with its opening bracket.
TEST(Expression, BracketedTextSplitsAroundNestedExpressions)
{
    const auto parts
        = splitBracketed(QStringLiteral("Strona [Page#] / [IIF(<a> == 1, \"]\", [x])] [bez końca"));
    // Plain text and expressions alternate here, so the odd indexes are the expressions. The
    // assertion also keeps the indexing below in range.
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[1].text, QStringLiteral("Page#"));
    EXPECT_TRUE(parts[3].expression);
    EXPECT_EQ(parts[3].text, QStringLiteral("IIF(<a> == 1, \"]\", [x])"));
    EXPECT_EQ(parts[4].text, QStringLiteral(" [bez końca"));
}

// Values are rounded to 15 significant digits, which turns 0.1 + 0.2 into 0,3. Very large and very
// small values switch to an exponent without plus sign or padding zeros: 0.00012 is still written
// out, 1.5e-5 is not.
TEST(ValueText, NumbersInGeneralForm)
{
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 0, "0" },
        { 100, "100" },
        { 1.5, "1,5" },
        { -2.25, "-2,25" },
        { 0.1 + 0.2, "0,3" },
        { 1.0 / 3, "0,333333333333333" },
        { 1e20, "1E20" },
        { 1.5e-5, "1,5E-5" },
        { 123456789012345678.0, "1,23456789012346E17" },
        { 0.00012, "0,00012" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberToText(c.value, pl), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(numberToText(2.5, QLocale(QLocale::English)), QStringLiteral("2.5"));
    EXPECT_EQ(valueToText(QVariant(), pl), QString());
    // A time of midnight is left out, so just the date is printed.
    EXPECT_EQ(valueToText(QDateTime(QDate(2024, 3, 1), QTime(0, 0)), pl), QStringLiteral("01.03.2024"));
    EXPECT_EQ(valueToText(qlonglong(42), pl), QStringLiteral("42"));
}

// The locale supplies the names and the shape of the long date dddddd, while literal dots in a
// pattern stay as written even for English.
TEST(ValueText, NamesInTheLanguageOfTheLabels)
{
    const QDateTime date(QDate(2026, 12, 17), QTime(0, 0));
    const QLocale en(QLocale::English, QLocale::UnitedKingdom), de(QLocale::German, QLocale::Germany);
    const struct {
        const char* pattern;
        QLocale names;
        const char* expected;
    } cases[] = {
        { "mmmm yyyy", en, "December 2026" },
        { "mmmm yyyy", de, "Dezember 2026" },
        { "d mmm, dddd", en, "17 Dec, Thursday" },
        { "dddddd", en, "17 December 2026" },
        { "dddddd", de, "17. Dezember 2026" },
        { "dddddd", QLocale(QLocale::Polish), "17 grudnia 2026" },
        { "dd.mm.yyyy", en, "17.12.2026" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDateTime(QLatin1String(c.pattern), date, c.names), QString::fromUtf8(c.expected)) << c.pattern;
}

// Polish month names change form beside a day number: mmmm alone must give styczeń, not stycznia.
// No locale is passed here, and the names are still expected in Polish.
TEST(ValueText, NominativeMonthNamesForEveryMonth)
{
    const char* names[] = { "styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień",
        "wrzesień", "październik", "listopad", "grudzień" };
    // Months count from 1 and the array from 0; day 1 exists in every month, so each date is
    // valid.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(formatDateTime(QStringLiteral("mmmm"), QDateTime(QDate(2024, m, 1), QTime(0, 0))),
            QString::fromUtf8(names[m - 1]));
}
