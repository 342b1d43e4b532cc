// The protocol list with its filters and the alarms page in English and
// German: every caption and column title translated, nothing cut.

#include "database/protlistfilter.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "protlisttestsupport.h"
#include "registers/ui/alarmlistform.h"
#include "registers/ui/filtercustdlg.h"
#include "registers/ui/filterselectdate.h"
#include "registers/ui/filtertypedlg.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// A suite of its own, so that the tests below can be instantiated for the file dialect alone at
// the end of the file.
class RegisterLanguagesTest : public ProtListPageTest
{
};

TEST_P(RegisterLanguagesTest, ListAlarmsAndFiltersInEnglishAndGerman)
{
    // One row with a Polish customer name, so the list is checked with data in it. The name
    // belongs to the user and is not to be translated.
    protocol(1, { { "customer_firm", QStringLiteral("Zakład Energetyczny") } });
    ForEachTranslation([&](const char* language) {
        TProtListForm& list = show();
        // The layout is settled only when the window is really shown, and the check for cut texts
        // needs the final sizes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        EXPECT_EQ(list.Model->headerData(
                      TProtListModel::ColumnIndex(QStringLiteral("customer_firm")), Qt::Horizontal),
            InLanguage(language, "Customer", "Auftraggeber"));
        EXPECT_TRUE(FormIsClean(list, list.size()));
        EXPECT_TRUE(PolishTextsIn(list).isEmpty())
            << PolishTextsIn(list).join(QLatin1Char('\n')).toStdString();
        // Entries made from the database's shipped kinds read in the language in force too.
        const QStringList actions
            = PolishActionTextsIn(list).filter(QRegularExpression(QStringLiteral("^(?!: )")));
        // The filter drops the texts that begin with a colon and a space, so such an entry does
        // not count as left in Polish; the remaining ones have to be translated.
        EXPECT_TRUE(actions.isEmpty()) << actions.join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(list, QStringLiteral("protocol list, %1").arg(QLatin1String(language)));
        // The page goes before the language changes, so the next pass builds every caption anew in
        // its own language.
        page.reset();

        TAlarmListForm alarms(*module, settings, app);
        alarms.resize(1000, 400);
        EXPECT_TRUE(FormIsClean(alarms, alarms.size()));
        EXPECT_TRUE(PolishTextsIn(alarms).isEmpty())
            << PolishTextsIn(alarms).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PolishActionTextsIn(alarms).isEmpty())
            << PolishActionTextsIn(alarms).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(alarms, QStringLiteral("alarms, %1").arg(QLatin1String(language)));

        // Functions and not finished dialogs: each dialog is made inside the loop, with the
        // language already in force, and destroyed before the next one is made.
        const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
            { "customer filter", [&] { return std::make_unique<TFilterCustDlg>(*module); } },
            { "period filter", [] { return std::make_unique<TFilterSelectDate>(); } },
            { "type filter", [&] { return std::make_unique<TFilterTypeDlg>(module->Connection()); } },
        };
        for (const auto& [name, make] : dialogs) {
            SCOPED_TRACE(name);
            std::unique_ptr<QWidget> dialog = make();
            EXPECT_TRUE(FormIsClean(*dialog));
            EXPECT_TRUE(PolishTextsIn(*dialog).isEmpty())
                << PolishTextsIn(*dialog).join(QLatin1Char('\n')).toStdString();
            SaveFormPicture(
                *dialog, QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(language)));
        }
    });
}

// The filters a session in Polish left in the settings: their captions read
// in the language in force, the shipped names in them too; a customer's name
// and the dates stay as they are.
TEST_P(RegisterLanguagesTest, FilterCaptionsKeptFromPolishReadInTheLanguageInForce)
{
    protocol(1, { { "customer_firm", QStringLiteral("Zakład Energetyczny") } });
    // The first date is the day before the period begins: 2023-12-31 here goes with a caption that
    // reads from 2024-01-01. The last day is given as it is.
    settings.FilterDate = ProtListFilter::DateText(QDate(2023, 12, 31), QDate(2024, 12, 31));
    settings.FilterDateText = QStringLiteral("Dokumenty z okresu: od 2024-01-01 do 2024-12-31");
    settings.FilterCustomer = ProtListFilter::CustomerText(1);
    settings.FilterCustomerText = QStringLiteral("Zleceniodawca: Zakład Energetyczny");
    settings.FilterKind = ProtListFilter::TypeText(1);
    settings.FilterKindText = QStringLiteral("Rodzaj: z badań okresowych");
    settings.FilterPrinted = ProtListFilter::PrintedText(1);
    settings.FilterPrintedText = QStringLiteral("Wydruk: Wydrukowany");
    // Only the caption is set here and no filter value, which covers the wording for a filter that
    // is off.
    settings.FilterStatusText = QStringLiteral("Status: brak filtru");
    // Looks the action up at each call, since the page is rebuilt for every language. A missing
    // action gives an empty text, so the comparison fails and shows it instead of the test
    // crashing.
    const auto caption = [this](const char* button) {
        const QAction* a = page->ProtFilterActionToolBar->findChild<QAction*>(QLatin1String(button));
        return a ? a->text() : QString();
    };
    ForEachTranslation([&](const char* language) {
        show();
        EXPECT_EQ(caption("FilterDateFilterAct"),
            InLanguage(language, "Documents of the period: from 2024-01-01 to 2024-12-31",
                "Dokumente im Zeitraum: von 2024-01-01 bis 2024-12-31"));
        EXPECT_EQ(caption("FilterCustFilterAct"),
            InLanguage(language, "Customer: Zakład Energetyczny", "Auftraggeber: Zakład Energetyczny"));
        EXPECT_EQ(caption("FilterKindAct"),
            InLanguage(language, "Kind: of periodic tests", "Art: der wiederkehrenden Prüfung"));
        // The action names mislead: FilterStatusFilterAct carries the print filter, and the
        // protocol's status is on FilterProtStatusFilterAct.
        EXPECT_EQ(
            caption("FilterStatusFilterAct"), InLanguage(language, "Print: Printed", "Druck: Gedruckt"));
        EXPECT_EQ(caption("FilterProtStatusFilterAct"),
            InLanguage(language, "Status: no filter", "Status: kein Filter"));
        page.reset();
    });
}

INSTANTIATE_TEST_SUITE_P(File, RegisterLanguagesTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
