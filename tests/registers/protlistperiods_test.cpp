// The date filter's periods and captions, the kind caption and the sort markers.

#include "registers/protlistperiods.h"
#include "shell/messages.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::ProtListPeriods;

namespace
{

// Each table row fixes its own day and passes it to PeriodOf, so the results do not depend on the
// clock.
TEST(ProtListPeriods, EntriesGiveTheirPeriodAndCaption)
{
    const struct {
        QDate today;
        // 1 is the day itself, 7 its week from Monday to Sunday, 30 its calendar month and 365 its
        // year. A negative tag goes back whole years: from 2024, -1 is 2023 and -5 is 2019.
        int tag;
        // The lower bound is exclusive and the upper one inclusive: after is the day before the
        // first day. The one-day period of 1 March 2024 therefore has 29 February as after and 1
        // March as upTo.
        QDate after, upTo;
        const char* caption;
    } cases[] = {
        { QDate(2024, 3, 1), 1, QDate(2024, 2, 29), QDate(2024, 3, 1), "Dokumenty z okresu: 2024-03-01" },
        // A Friday in ISO week 53 of 2020.
        { QDate(2021, 1, 1), 7, QDate(2020, 12, 27), QDate(2021, 1, 3), "Dokumenty z okresu: Tydzień 53" },
        // A Monday in ISO week 1 of 2025.
        { QDate(2024, 12, 30), 7, QDate(2024, 12, 29), QDate(2025, 1, 5), "Dokumenty z okresu: Tydzień 1" },
        { QDate(2024, 3, 17), 7, QDate(2024, 3, 10), QDate(2024, 3, 17), "Dokumenty z okresu: Tydzień 11" },
        { QDate(2024, 3, 15), 30, QDate(2024, 2, 29), QDate(2024, 3, 31), "Dokumenty z okresu: Marzec" },
        { QDate(2024, 2, 10), 30, QDate(2024, 1, 31), QDate(2024, 2, 29), "Dokumenty z okresu: Luty" },
        { QDate(2024, 6, 1), 365, QDate(2023, 12, 31), QDate(2024, 12, 31), "Dokumenty z roku 2024" },
        { QDate(2024, 6, 1), -1, QDate(2022, 12, 31), QDate(2023, 12, 31), "Dokumenty z roku 2023" },
        { QDate(2024, 6, 1), -5, QDate(2018, 12, 31), QDate(2019, 12, 31), "Dokumenty z roku 2019" },
    };
    for (const auto& c : cases) {
        const auto period = PeriodOf(c.tag, c.today);
        // A tag without an entry gives an empty result, so this must stop the test before period
        // is dereferenced.
        ASSERT_TRUE(period) << c.tag;
        EXPECT_EQ(period->after, c.after) << c.caption;
        EXPECT_EQ(period->upTo, c.upTo) << c.caption;
        EXPECT_EQ(period->caption, QString::fromUtf8(c.caption));
    }
    // 0 and -6 lie just outside the tags in use and give no period.
    EXPECT_FALSE(PeriodOf(0, QDate(2024, 1, 1)));
    EXPECT_FALSE(PeriodOf(-6, QDate(2024, 1, 1)));

    // The first day moves back by one for the exclusive bound, while the caption keeps the two
    // days as they were passed.
    const Period free = FreePeriod(QDate(2024, 1, 5), QDate(2024, 1, 10));
    EXPECT_EQ(free.after, QDate(2024, 1, 4));
    EXPECT_EQ(free.upTo, QDate(2024, 1, 10));
    EXPECT_EQ(free.caption, QStringLiteral("Dokumenty z okresu: od 2024-01-05 do 2024-01-10"));

    // The first argument counts years back from the given day; 0 has its own wording for the
    // current year.
    EXPECT_EQ(YearEntryCaption(0, QDate(2024, 5, 5)), QStringLiteral("Bieżący rok 2024"));
    EXPECT_EQ(YearEntryCaption(1, QDate(2024, 5, 5)), QStringLiteral("Rok 2023"));
}

// The week's and the month's captions in English and German, with the week's number kept.
TEST(ProtListPeriods, CaptionsReadInTheLanguageInForce)
{
    // The destructor also runs when an ASSERT leaves the test early, so the tests that expect
    // Polish captions do not inherit another language.
    struct BackToPolish {
        ~BackToPolish() { SetCurrentLanguage(Language::Polish); }
    } back;
    const struct {
        Language language;
        int tag;
        const char* caption;
    } cases[] = {
        { Language::English, 7, "Documents of the period: Week 11" },
        { Language::English, 30, "Documents of the period: March" },
        { Language::German, 7, "Dokumente im Zeitraum: Woche 11" },
        { Language::German, 30, "Dokumente im Zeitraum: März" },
    };
    for (const auto& c : cases) {
        // The language is set before PeriodOf, because the caption is already a finished text in
        // the period it returns.
        SetCurrentLanguage(c.language);
        const auto period = PeriodOf(c.tag, QDate(2024, 3, 15));
        ASSERT_TRUE(period) << c.caption;
        EXPECT_EQ(period->caption, QString::fromUtf8(c.caption));
    }
}

TEST(ProtListPeriods, KindCaptionStopsGrowingAtFiftyCharacters)
{
    EXPECT_EQ(KindsCaption({ "SWZ", "RCD" }), QStringLiteral("SWZ lub RCD"));
    EXPECT_EQ(KindsCaption({}), QString());
    // The fifth kind finds 47 characters: " lub " still comes, then only dots.
    const QStringList many
        = { "AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "FFFFFFFF", "GGGGGGGG" };
    // Four names of 8 and three separators of 5 make the 47, which is below fifty. The separator
    // brings it to 52, the dots end the text, and the sixth and seventh kinds add nothing.
    EXPECT_EQ(KindsCaption(many), QStringLiteral("AAAAAAAA lub BBBBBBBB lub CCCCCCCC lub DDDDDDDD lub ..."));
}

TEST(ProtListPeriods, TitleMarkersFollowTheSortText)
{
    // A title may stand for another sort column: number_calc for number_sort, user_lastname for
    // user_createdby_id, kind_description for kind_id. The first sort term alone decides, so
    // customer_firm in second place has no marker, and printed is not mistaken for print_date.
    const struct {
        const char* column;
        const char* sort;
        Marker marker;
    } cases[] = {
        { "number_calc", "number_sort DESC", Marker::Descending },
        { "number_calc", "number_sort ASC, customer_firm, object_description", Marker::Ascending },
        { "customer_firm", "number_sort ASC, customer_firm, object_description", Marker::None },
        { "user_lastname", "user_createdby_id DESC, number_sort DESC", Marker::Descending },
        { "kind_description", "kind_id ASC", Marker::Ascending },
        { "printed", "print_date ASC, number_sort ASC", Marker::None },
        { "print_date", "print_date ASC, number_sort ASC", Marker::Ascending },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkerOf(QLatin1String(c.column), QLatin1String(c.sort)), c.marker)
            << c.column << " " << c.sort;
}

} // namespace
