// The protocol list with its filters and the alarms page in English and
// German: every caption and column title translated, nothing cut.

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

class RegisterLanguagesTest : public ProtListPageTest
{
};

TEST_P(RegisterLanguagesTest, ListAlarmsAndFiltersInEnglishAndGerman)
{
    protocol(1, { { "customer_firm", QStringLiteral("Zakład Energetyczny") } });
    ForEachTranslation([&](const char* language) {
        TProtListForm& list = show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        EXPECT_EQ(list.Model->headerData(
                      TProtListModel::ColumnIndex(QStringLiteral("customer_firm")), Qt::Horizontal),
            InLanguage(language, "Customer", "Auftraggeber"));
        EXPECT_TRUE(FormIsClean(list, list.size()));
        EXPECT_TRUE(PolishTextsIn(list).isEmpty())
            << PolishTextsIn(list).join(QLatin1Char('\n')).toStdString();
        // Entries made from the database's protocol kinds and types carry their descriptions.
        const QStringList actions
            = PolishActionTextsIn(list).filter(QRegularExpression(QStringLiteral("^(?!: |NewProtocolKind)")));
        EXPECT_TRUE(actions.isEmpty()) << actions.join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(list, QStringLiteral("protocol list, %1").arg(QLatin1String(language)));
        page.reset();

        TAlarmListForm alarms(*module, settings, app);
        alarms.resize(1000, 400);
        EXPECT_TRUE(FormIsClean(alarms, alarms.size()));
        EXPECT_TRUE(PolishTextsIn(alarms).isEmpty())
            << PolishTextsIn(alarms).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PolishActionTextsIn(alarms).isEmpty())
            << PolishActionTextsIn(alarms).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(alarms, QStringLiteral("alarms, %1").arg(QLatin1String(language)));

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

INSTANTIATE_TEST_SUITE_P(File, RegisterLanguagesTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
