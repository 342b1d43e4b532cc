// The standard-row wizards: their rows against goldens under Polish and
// English locales, a user's circuit group in their place, the answers that
// stop them, and the rows landing typed in the table shown.

#include "tablerowstest.h"

#include "database/database.h"
#include "golden.h"
#include "tabletools/wizard.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class WizardTest : public MeasMnipTest
{
protected:
    // The answers a user gives: Yes, the title option as told, the first connection.
    void answerAll(TWizard& wizard, bool yes = true, bool changeTitle = true)
    {
        wizard.TitleQuestion = [this, yes, changeTitle](const QString& question, bool* ticked) {
            asked << question;
            *ticked = changeTitle;
            return yes ? int(Prompt::Yes) : int(Prompt::No);
        };
        wizard.ChooseOne = [this](const QString& caption, const QString&, const QStringList&) {
            asked << caption;
            return 0;
        };
    }
    static QString text(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return QStringLiteral("-");
        if (v.typeId() == QMetaType::Double)
            return QString::number(v.toDouble());
        return v.toString().replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    static QString dump(int number, const std::optional<WizardRows>& rows)
    {
        QString out = QStringLiteral("== %1\n").arg(number);
        if (!rows)
            return out + QStringLiteral("(none)\n");
        out += QStringLiteral("title: %1\nheader: %2\n").arg(rows->title, rows->header.join(QLatin1Char(';')));
        for (const QVariantList& row : rows->rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << text(v);
            out += cells.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        }
        return out;
    }
    void addGroup(const QString& name, int useDesc, const QStringList& members)
    {
        sql(QStringLiteral("INSERT INTO circuts_groups (description, use_desc, type_id) VALUES ('%1', %2, 22)")
                .arg(name)
                .arg(useDesc));
        for (const QString& m : members) {
            sql(QStringLiteral("INSERT INTO circuts (description, kind_id) VALUES ('%1', 22)").arg(m));
            sql(QStringLiteral("INSERT INTO circuts_groups_circuts (group_id, circuit_id) SELECT g.id, c.id FROM "
                               "circuts_groups g, circuts c WHERE g.description = '%1' AND c.description = '%2'")
                    .arg(name, m));
        }
    }
    QStringList asked;
};

TEST_P(WizardTest, TheTwentyThreeWizardsRowsInEitherLocale)
{
    ScriptedPrompt prompt;
    const QLocale before;
    for (const QLocale& locale : { QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English, QLocale::UnitedStates) }) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        QString out;
        for (int number = -1; number <= TWizard::Count; ++number) {
            TWizard wizard(*data);
            answerAll(wizard);
            if (number == 2)
                prompt.expectAsk(QStringLiteral("VDE 0751"), Prompt::Yes);
            if (number == 5)
                prompt.expectInput(QStringLiteral("12,5"));
            if (number == 16)
                prompt.expectInput(QStringLiteral("2"));
            out += dump(number, wizard.Rows(number));
        }
        expectGolden(QStringLiteral(VORLIX_GOLDEN_DIR "/wizards.txt"), out);
    }
    QLocale::setDefault(before);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST(WizardAnswers, CordLengthsAndTaps)
{
    const struct {
        const char* answer;
        const char* length;
        const char* limit;
    } cords[] = { { "abc", "3,0", "0,3" }, { "4,99", "5,0", "0,3" }, { "12,5", "12,5", "0,4" },
        { "52.5", "52,5", "0,9" }, { "52,6", "52,6", "1,0" }, { "", "3,0", "0,3" } };
    for (const auto& c : cords) {
        const auto [length, limit] = TWizard::CordLimit(QString::fromUtf8(c.answer));
        EXPECT_EQ(length, QString::fromUtf8(c.length)) << c.answer;
        EXPECT_EQ(limit, QString::fromUtf8(c.limit)) << c.answer;
    }
    const QPair<const char*, int> taps[] = { { "0", 0 }, { "x", 5 }, { "2,5", 5 }, { "-3", -3 }, { "99", 99 },
        { "150", 99 }, { " 7 ", 7 } };
    for (const auto& [answer, count] : taps)
        EXPECT_EQ(TWizard::TapCount(QString::fromLatin1(answer)), count) << answer;
}

TEST_P(WizardTest, AUserGroupReplacesTheRowsAndKeepsTheTitle)
{
    ScriptedPrompt prompt;
    // Named in another letter case, a circuit holding ";" and a quote.
    addGroup(QStringLiteral("insuflator"), 1, { QStringLiteral("Zasilacz; gniazdo \"A\"") , QStringLiteral("Butla") });
    TWizard wizard(*data);
    answerAll(wizard);
    const std::optional<WizardRows> rows = wizard.Rows(7);
    ASSERT_TRUE(rows);
    EXPECT_FALSE(wizard.ChangeTitle);
    EXPECT_TRUE(rows->title.isEmpty());
    EXPECT_EQ(rows->header, (QStringList { "isgroup", "circuit" }));
    QStringList got;
    for (const QVariantList& r : rows->rows)
        got << r.value(0).toString() + QLatin1Char(':') + r.value(1).toString();
    got.sort();
    EXPECT_EQ(got, (QStringList { "0:Butla", "0:Zasilacz; gniazdo \"A\"", "1:insuflator" }));

    // Inserted into an empty table: the whole circuit text, group row first.
    showNewTable(22);
    ASSERT_TRUE(wizard.InsertRows(*rows, *grid));
    EXPECT_EQ(column("circuit").first(), QStringLiteral("insuflator"));
    EXPECT_TRUE(column("circuit").contains(QStringLiteral("Zasilacz; gniazdo \"A\"")));
    EXPECT_EQ(column("isgroup").first(), QStringLiteral("1"));
    EXPECT_EQ(grid->selected.size(), 3);

    // Without a title row and without members: the built-in rows.
    addGroup(QStringLiteral("Endoskop"), 0, {});
    ASSERT_TRUE(wizard.Rows(6));
    EXPECT_EQ(wizard.Rows(6)->rows.size(), 14);
    EXPECT_TRUE(wizard.ChangeTitle);
}

TEST_P(WizardTest, DeclinedWizardsChangeNothingAndRowsLandTyped)
{
    ScriptedPrompt prompt;
    showNewTable(22);
    TWizard wizard(*data);
    QString title;
    const auto retitle = [&title](const QString& t) { title = t; };
    // "Nie" with the box ticked, a cancelled choice, a cancelled length, outside 0-22.
    answerAll(wizard, false, true);
    wizard.RunWizard(3, *grid, retitle);
    wizard.ChooseOne = [](const QString&, const QString&, const QStringList&) { return -1; };
    wizard.RunWizard(4, *grid, retitle);
    prompt.expectInput(QString());
    wizard.RunWizard(5, *grid, retitle);
    prompt.expectAsk(QStringLiteral("VDE 0751"), Prompt::No);
    wizard.RunWizard(2, *grid, retitle);
    wizard.RunWizard(-1, *grid, retitle);
    wizard.RunWizard(23, *grid, retitle);
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_TRUE(title.isEmpty());

    // Yes with the box cleared: rows, no title. The values are numbers, not texts.
    answerAll(wizard, true, false);
    wizard.RunWizard(9, *grid, retitle);
    ASSERT_EQ(rows->RecordCount(), 6);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(column("circuit")[4], QStringLiteral("Pomiar rezystancji przewodu PE"));
    EXPECT_EQ(rows->ValueAt(4, rows->FieldByName("value2").Index()).toDouble(), 0.5);
    EXPECT_EQ(column("string2")[4], QStringLiteral("<"));
    EXPECT_EQ(column("string1")[4], QStringLiteral("Ohm"));
    EXPECT_EQ(grid->selected.size(), 6);
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3", "4", "5", "6" }));

    // Ticked: the title comes back once the rows are in.
    answerAll(wizard, true, true);
    wizard.RunWizard(9, *grid, retitle);
    EXPECT_EQ(rows->RecordCount(), 12);
    EXPECT_EQ(title, QStringLiteral("Badanie urządzeń przenośnych"));
    // Always a title: wizard 20 on its own table, asked nothing.
    title.clear();
    showNewTable(20);
    wizard.RunWizard(20, *grid, retitle);
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(title, QStringLiteral("Badanie rezystancji izolacji transformatora"));
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(WizardTest);

} // namespace
