// The protocol list's filters on both dialects: the date periods' edges and
// captions, the kinds dialog, type, printed mark and status, the customer
// setters, the free period dialog, and the filters across a restart.

#include "formcheck.h"
#include "protlisttestsupport.h"
#include "registers/ui/filtercustdlg.h"
#include "registers/ui/filterselectdate.h"
#include "registers/ui/filtertypedlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QToolButton>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Triggers the actions of the page's filter toolbar, then checks that the listed rows, the
// button's caption and, in places, its pressed state agree. Protocols are stored first, show()
// builds the page over them, and later steps build on the filters left by earlier ones, so the
// order inside a test matters. The page's Run... hooks take the place of modal dialogs and hand
// back a condition with its caption, or two days. A choice made while filter mode is off is stored
// but does not narrow the list.
class ProtListFiltersTest : public ProtListPageTest
{
protected:
    QString caption(const char* button) const
    {
        const QAction* a = page->ProtFilterActionToolBar->findChild<QAction*>(QLatin1String(button));
        return a ? a->text() : QStringLiteral("<none>");
    }
    bool pressed(const char* button) const
    {
        const QAction* a = page->ProtFilterActionToolBar->findChild<QAction*>(QLatin1String(button));
        return a && a->isChecked();
    }
    // The built entry of a drop-down by its caption.
    QAction* entry(const char* button, const QString& text) const
    {
        // A button is known by its default action's object name, and the one asked for must have a
        // menu, as the inner loop goes straight to its actions. The first entry with the text
        // wins.
        for (QToolButton* b : page->ProtFilterActionToolBar->findChildren<QToolButton*>())
            if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String(button))
                for (QAction* a : b->menu()->actions())
                    if (a->text() == text)
                        return a;
        return nullptr;
    }
};

TEST_P(ProtListFiltersTest, DatePeriodsIncludeBothEdges)
{
    // Protocol n gets dates[n - 1]. The days sit on both sides of each edge: 2020-12-27 and
    // 2021-01-04 lie just outside the ISO week from Monday 2020-12-28 to Sunday 2021-01-03.
    const QDate dates[] = { { 2020, 12, 27 }, { 2020, 12, 28 }, { 2021, 1, 3 }, { 2021, 1, 4 }, { 2023, 1, 1 },
        { 2023, 12, 31 }, { 2024, 1, 1 }, { 2024, 2, 29 }, { 2024, 3, 1 }, { 2024, 3, 31 }, { 2024, 12, 29 },
        { 2024, 12, 30 }, { 2025, 1, 5 }, { 2025, 1, 6 }, { 2022, 12, 31 } };
    for (int n = 1; n <= 15; ++n)
        protocol(n, { { "print_date", QDateTime(dates[n - 1], QTime(0, 0)) } });
    show(QDate(2024, 6, 1));
    EXPECT_EQ(action("FilterActiveYearAct")->text(), QStringLiteral("Bieżący rok 2024"));
    EXPECT_EQ(action("FilterYear1Act")->text(), QStringLiteral("Rok 2023"));
    action("ProtFilterAct")->trigger();
    EXPECT_TRUE(settings.FilterIsActive);
    EXPECT_EQ(caption("FilterDateFilterAct"), QStringLiteral("Dokumenty z okresu: brak filtru"));

    // 2021-01-01 is a Friday in ISO week 53 of 2020, so protocols 2 and 3 are listed together
    // across the turn of the year; 2024-12-30 already belongs to week 1 of 2025. March takes 9
    // (the 1st) and 10 (the 31st), not 8 (29 February).
    const struct {
        QDate today;
        const char* entry;
        QStringList rows;
        const char* caption;
    } cases[] = {
        { { 2024, 3, 1 }, "FilterActiveDayAct", numbers({ 9 }), "Dokumenty z okresu: 2024-03-01" },
        { { 2021, 1, 1 }, "FilterActiveWeekAct", numbers({ 2, 3 }), "Dokumenty z okresu: Tydzień 53" },
        { { 2024, 12, 30 }, "FilterActiveWeekAct", numbers({ 12, 13 }), "Dokumenty z okresu: Tydzień 1" },
        { { 2024, 3, 15 }, "FilterActiveMonthAct", numbers({ 9, 10 }), "Dokumenty z okresu: Marzec" },
        { { 2024, 6, 1 }, "FilterActiveYearAct", numbers({ 7, 8, 9, 10, 11, 12 }), "Dokumenty z roku 2024" },
        { { 2024, 6, 1 }, "FilterYear1Act", numbers({ 5, 6 }), "Dokumenty z roku 2023" },
        { { 2024, 6, 1 }, "FilterYear2Act", numbers({ 15 }), "Dokumenty z roku 2022" },
    };
    for (const auto& c : cases) {
        // The page asks for the day when an entry is triggered, so swapping the function moves the
        // calendar without a new show().
        page->Today = [today = c.today] { return today; };
        action(c.entry)->trigger();
        EXPECT_EQ(sortedListed(), c.rows) << c.caption;
        EXPECT_EQ(caption("FilterDateFilterAct"), QString::fromUtf8(c.caption));
        EXPECT_TRUE(pressed("FilterDateFilterAct"));
    }

    // The free period: both end days; the same day twice; a cancelled dialog changes nothing.
    const struct {
        // The order of these cases matters: the cancelled one expects the rows and the caption of
        // the case before it.
        QDate first, last;
        bool ok;
        QStringList rows;
        const char* caption;
    } free[] = {
        { { 2024, 2, 29 }, { 2024, 3, 1 }, true, numbers({ 8, 9 }), "Dokumenty z okresu: od 2024-02-29 do 2024-03-01" },
        { { 2024, 3, 31 }, { 2024, 3, 31 }, true, numbers({ 10 }), "Dokumenty z okresu: od 2024-03-31 do 2024-03-31" },
        { { 2020, 1, 1 }, { 2030, 1, 1 }, false, numbers({ 10 }), "Dokumenty z okresu: od 2024-03-31 do 2024-03-31" },
    };
    for (const auto& f : free) {
        // Both days are written even when the result is false, so a page that ignored the result
        // would list all 15 protocols for the cancelled span of 2020 to 2030.
        page->RunSelectDate = [&f](QDate& first, QDate& last) {
            first = f.first;
            last = f.last;
            return f.ok;
        };
        action("FilterAnyPeriodAct")->trigger();
        EXPECT_EQ(sortedListed(), f.rows) << f.caption;
        EXPECT_EQ(caption("FilterDateFilterAct"), QString::fromUtf8(f.caption));
    }

    action("FilterNoDateFilterAct")->trigger();
    EXPECT_EQ(listed().size(), 15);
    EXPECT_EQ(caption("FilterDateFilterAct"), QStringLiteral("Dokumenty z okresu: brak filtru"));
    EXPECT_FALSE(pressed("FilterDateFilterAct"));
}

TEST_P(ProtListFiltersTest, KindsTypePrintedAndStatusCombineAndSurviveARestart)
{
    // Protocols 1 and 2 pass all the filters set below. The others fail just one each: 3 by
    // kind_id, 4 by type_id, 5 by printed, 6 by status_id, so a filter without effect lets its own
    // protocol through.
    protocol(1, { { "kind_id", 4 }, { "type_id", 1 }, { "printed", 0 }, { "status_id", 2 } });
    protocol(2, { { "kind_id", 5 }, { "type_id", 1 }, { "printed", 0 }, { "status_id", 2 } });
    protocol(3, { { "kind_id", 6 }, { "type_id", 1 }, { "printed", 0 }, { "status_id", 2 } });
    protocol(4, { { "kind_id", 5 }, { "type_id", 2 }, { "printed", 0 }, { "status_id", 2 } });
    protocol(5, { { "kind_id", 4 }, { "type_id", 1 }, { "printed", 1 }, { "status_id", 2 } });
    protocol(6, { { "kind_id", 4 }, { "type_id", 1 }, { "printed", 0 }, { "status_id", 1 } });
    show();

    // The kinds dialog on the real kind table, SWZ and RCD chosen.
    page->RunKindDialog = [this](QString& condition, QString& caption) {
        // The dialog is never executed: the list is already filled after construction, the
        // selection is made in code, and done() stands for pressing OK, so the texts are read
        // after it.
        TFilterTypeDlg dialog(module->Connection());
        EXPECT_TRUE(test::FormIsClean(dialog));
        QTreeWidget* list = dialog.KindListView;
        EXPECT_GT(list->topLevelItemCount(), 5);
        EXPECT_NE(list->topLevelItem(0)->text(0), QStringLiteral("UNI")); // the general kind is not offered
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QString symbol = list->topLevelItem(i)->text(0);
            list->topLevelItem(i)->setSelected(symbol == QLatin1String("SWZ") || symbol == QLatin1String("RCD"));
        }
        dialog.done(QDialog::Accepted);
        condition = dialog.FilterText;
        caption = dialog.FilterCaption;
        return true;
    };
    // Set while the filter mode is off: no effect until it is on.
    action("FilterTypeSelectAct")->trigger();
    EXPECT_EQ(caption("FilterTypeAct"), QStringLiteral("Typ: SWZ lub RCD"));
    EXPECT_EQ(listed().size(), 6);
    action("ProtFilterAct")->trigger();
    EXPECT_EQ(sortedListed(), numbers({ 1, 2, 4, 5, 6 }));

    // The names are crossed: FilterKindAct filters on type_id and removes protocol 4, while
    // FilterTypeAct above works on kind_id.
    QAction* periodic = entry("FilterKindAct", QStringLiteral("z badań okresowych"));
    ASSERT_TRUE(periodic);
    periodic->trigger();
    EXPECT_EQ(caption("FilterKindAct"), QStringLiteral("Rodzaj: z badań okresowych"));
    action("FilterStatusNoPrintedAct")->trigger();
    EXPECT_EQ(caption("FilterStatusFilterAct"), QStringLiteral("Wydruk: Niewydrukowany"));
    QAction* negative = entry("FilterProtStatusFilterAct", QStringLiteral("Negatywny"));
    ASSERT_TRUE(negative);
    negative->trigger();
    EXPECT_EQ(caption("FilterProtStatusFilterAct"), QStringLiteral("Status: Negatywny"));
    const QStringList narrowed = numbers({ 1, 2 });
    EXPECT_EQ(sortedListed(), narrowed);

    // Closing the page and the program: the next run opens in filter mode with the same list.
    page.reset();
    ASSERT_TRUE(settings.SaveToRegistry());
    const TSettings saved = settings;
    // Wiped in memory, so that what the checks below find can only have come from
    // LoadFromRegistry().
    settings.FilterIsActive = false;
    settings.FilterType.clear();
    settings.FilterTypeText.clear();
    settings.FilterKind.clear();
    settings.FilterStatus.clear();
    settings.FilterPrinted.clear();
    settings.LoadFromRegistry();
    settings.LoginMode = 1;
    EXPECT_EQ(settings.FilterType, saved.FilterType);
    show();
    EXPECT_TRUE(action("ProtFilterAct")->isChecked());
    EXPECT_FALSE(page->ProtFilterPanel->isHidden());
    EXPECT_EQ(sortedListed(), narrowed);
    EXPECT_EQ(caption("FilterTypeAct"), QStringLiteral("Typ: SWZ lub RCD"));
    EXPECT_EQ(caption("FilterProtStatusFilterAct"), QStringLiteral("Status: Negatywny"));

    // A stored condition that is not one of ours counts as off.
    settings.FilterStatus = QStringLiteral("status_id=2 OR 1=1");
    // Choosing another filter makes the page build its condition again, now with the altered
    // status text. Protocol 5 is the only printed one; had the text reached the query, its OR 1=1
    // could have let others in.
    action("FilterStatusPrintedAct")->trigger();
    EXPECT_EQ(caption("FilterStatusFilterAct"), QStringLiteral("Wydruk: Wydrukowany"));
    EXPECT_EQ(sortedListed(), numbers({ 5 }));

    // Search mode switches the filters off and keeps them.
    action("ProtSearchAct")->trigger();
    EXPECT_FALSE(settings.FilterIsActive);
    EXPECT_TRUE(page->ProtFilterPanel->isHidden());
    EXPECT_EQ(listed().size(), 6);
    EXPECT_FALSE(settings.FilterType.isEmpty());
    action("FilterTypeNoFilterAct")->trigger();
    EXPECT_EQ(caption("FilterTypeAct"), QStringLiteral("Typ: brak filtru"));
}

TEST_P(ProtListFiltersTest, CustomerFilterFromTheRowTheDialogAndIds)
{
    // Protocols 1 and 2 share customer 7 but have objects 3 and 4, so an object filter must part
    // them and a customer filter must keep both.
    exec(QStringLiteral("INSERT INTO customers (id, firm, id_txt) VALUES (7, 'Zakład', 'Z000007')"));
    exec(QStringLiteral("INSERT INTO customers (id, firm, id_txt) VALUES (8, 'Huta', 'Z000008')"));
    exec(QStringLiteral("INSERT INTO objects (id, customer_id, description, id_txt, type) VALUES (3, 7, 'Hala', 'E3', 0)"));
    protocol(1, { { "customer_id", 7 }, { "object_id", 3 }, { "customer_firm", "Zakład" }, { "object_description", "Hala" } });
    protocol(2, { { "customer_id", 7 }, { "object_id", 4 }, { "customer_firm", "Zakład" } });
    protocol(3, { { "customer_id", 8 }, { "customer_firm", "Huta" }, { "print_date", day(2023, 5, 5) } });
    show();
    action("FilterActiveYearAct")->trigger(); // 2024: set while the mode is off

    // The default order is descending by number, 3, 2, 1, and the year filter is not applied yet;
    // otherwise row 2 would not be protocol 1.
    page->ProtGrid->setCurrentIndex(page->Model->index(2, 0)); // protocol 1
    action("SetProtFilterObjectAct")->trigger();
    EXPECT_TRUE(action("ProtFilterAct")->isChecked());
    EXPECT_EQ(caption("FilterCustFilterAct"), QStringLiteral("Zleceniodawca: Zakład Hala"));
    EXPECT_EQ(sortedListed(), numbers({ 1 }));
    // Works from the same current row, still protocol 1, and replaces the object filter instead of
    // adding to it.
    action("SetProtFilterCustomerAct")->trigger();
    EXPECT_EQ(caption("FilterCustFilterAct"), QStringLiteral("Zleceniodawca: Zakład"));
    EXPECT_EQ(sortedListed(), numbers({ 1, 2 }));

    // From the main window: every other filter goes off.
    page->FilterByCustomerObject(8, -1);
    // Customer 8 has only protocol 3, dated 2023, which could not be listed if the year 2024 were
    // still filtering. The -1 asks for no object.
    EXPECT_EQ(caption("FilterDateFilterAct"), QStringLiteral("Dokumenty z okresu: brak filtru"));
    EXPECT_EQ(caption("FilterCustFilterAct"), QStringLiteral("Zleceniodawca: Huta"));
    EXPECT_EQ(sortedListed(), numbers({ 3 }));

    // The dialog on the module's customers: the current row is the choice, the object with the box.
    page->RunCustomerDialog = [this](QString& condition, QString& caption) {
        TFilterCustDlg dialog(*module);
        EXPECT_TRUE(test::FormIsClean(dialog));
        // The dialog works on the module's own customers_sql, so moving that dataset to customer 7
        // is the same as picking the row in the dialog.
        EXPECT_TRUE(module->customers_sql->Locate(QStringLiteral("id"), 7));
        EXPECT_FALSE(module->objects_sql->IsEmpty());
        dialog.ObjectFilterCheck->setChecked(true);
        dialog.done(QDialog::Accepted);
        condition = dialog.FilterText;
        caption = dialog.FilterCaption;
        return true;
    };
    action("FilterCustSelectAct")->trigger();
    // The caption names the customer alone, though the condition holds the object too: protocol 2,
    // of the same customer, is left out.
    EXPECT_EQ(caption("FilterCustFilterAct"), QStringLiteral("Zleceniodawca: Zakład"));
    EXPECT_EQ(sortedListed(), numbers({ 1 }));

    // OK with no customer row: off, captioned with nothing after the label.
    exec(QStringLiteral("DELETE FROM customers"));
    module->customers_sql->Close();
    page->RunCustomerDialog = [this](QString& condition, QString& caption) {
        TFilterCustDlg dialog(*module);
        dialog.done(QDialog::Accepted);
        condition = dialog.FilterText;
        caption = dialog.FilterCaption;
        return true;
    };
    action("FilterCustSelectAct")->trigger();
    EXPECT_EQ(caption("FilterCustFilterAct"), QStringLiteral("Zleceniodawca: "));
    // An empty choice filters nothing, so the button is released and all three protocols come
    // back.
    EXPECT_FALSE(pressed("FilterCustFilterAct"));
    EXPECT_EQ(listed().size(), 3);
}

TEST_P(ProtListFiltersTest, FreePeriodDialogRefusesAFirstDayAfterTheLast)
{
    TFilterSelectDate dialog;
    EXPECT_TRUE(test::FormIsClean(dialog));
    EXPECT_EQ(dialog.DateTimeFromPicker->date(), QDate(2018, 4, 3));
    dialog.DateTimeFromPicker->setDate(QDate(2024, 1, 10));
    dialog.DateTimeToPicker->setDate(QDate(2024, 1, 5));
    // Shown without exec(), so that the test keeps control and isVisible() can tell a refused
    // accept() from a closed dialog.
    dialog.show();
    // Announced before accept(), because the notice comes up inside that call.
    prompt.expectNotice(QStringLiteral("Data początkowa nie może być późniejsza od daty końcowej."));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(prompt.allConsumed());
    // Equal days are allowed; only a first day strictly after the last is refused, as 10 January
    // against 5 January was.
    dialog.DateTimeToPicker->setDate(QDate(2024, 1, 10));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

VORLIX_ON_BOTH_DIALECTS(ProtListFiltersTest);

} // namespace
