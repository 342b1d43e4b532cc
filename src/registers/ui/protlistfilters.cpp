// The protocol list page's filter panel: six drop-down buttons whose
// entries set one condition each, and the setters from a row or from ids.

#include "base/constants.h"
#include "base/ui/menutoolbutton.h"
#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "database/protlistfilter.h"
#include "registers/protlistperiods.h"
#include "registers/ui/protlistform.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include "base/prompt.h"
#include <QSqlQuery>
#include <QSqlError>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace vorlix
{

namespace
{

    const QString FilterCategory = QStringLiteral("Filtry");

    // Ties a drop-down to its two settings through pointers to members, so one loop can read or
    // clear every filter without naming them.
    struct FilterSlot {
        // Object name of the button's action, by which FilterActUpdate finds it; the tool button
        // itself carries the same name with "Button" added.
        const char* button;
        // An empty string means that this filter is off.
        QString TSettings::*condition;
        QString TSettings::*caption;
        int noFilterText; // catalogue id of the caption without a filter
        std::array<int, 2> prefixes; // catalogue ids the caption of a filter starts with; 0 none
    };
    // The names cross over: FilterKind holds the protocol type taken from p_type, while FilterType
    // holds what RunKindDialog returns. Likewise FilterStatusFilterAct stands for the printed mark
    // and FilterProtStatusFilterAct for the status. The button names must match those given in
    // BuildFilterPanel.
    const FilterSlot Slots[] = {
        { "FilterDateFilterAct", &TSettings::FilterDate, &TSettings::FilterDateText, 20840,
            { 20870, 20860 } },
        { "FilterCustFilterAct", &TSettings::FilterCustomer, &TSettings::FilterCustomerText, 20890,
            { 20880, 0 } },
        { "FilterTypeAct", &TSettings::FilterType, &TSettings::FilterTypeText, 20920, { 20940, 0 } },
        { "FilterKindAct", &TSettings::FilterKind, &TSettings::FilterKindText, 20910, { 20970, 0 } },
        { "FilterStatusFilterAct", &TSettings::FilterPrinted, &TSettings::FilterPrintedText, 20830,
            { 0, 0 } },
        { "FilterProtStatusFilterAct", &TSettings::FilterStatus, &TSettings::FilterStatusText, 20930,
            { 20945, 0 } },
    };

    // A caption kept from another language, reworded: its fixed words in the
    // language in force, a shipped name after them too; what a user typed stays.
    QString CaptionInLanguage(const QString& caption, int noFilter, const std::array<int, 2>& prefixes)
    {
        // Captions that are one whole catalogue text are matched first. 20820 and 20821 are the
        // two printed mark captions, which have nothing after them; that is why their slot needs
        // no prefixes.
        for (const int id : { noFilter, 20820, 20821 })
            for (const Language language : { Language::Polish, Language::English, Language::German })
                if (caption == LoadStr(id, language))
                    return LoadStr(id);
        for (const int id : prefixes)
            for (const Language language : { Language::Polish, Language::English, Language::German }) {
                // An empty prefix has to be skipped, because startsWith is true for an empty
                // string and would accept any caption.
                const QString prefix = id > 0 ? LoadStr(id, language) : QString();
                if (prefix.isEmpty() || !caption.startsWith(prefix))
                    continue;
                QString rest = caption.mid(prefix.size());
                // The period's "od ... do ...", the kinds' "... lub ...".
                for (const int joint : { 20871, 20975 })
                    rest.replace(LoadStr(joint, language), LoadStr(joint));
                // The name is looked up without its surrounding blanks, but those before it are
                // put back. FilterKind1ActExecute adds a space after the prefix: " X" is split
                // into a space and "X", and only "X" goes to LoadStrOfText. Blanks at the end are
                // dropped.
                const QString name = rest.trimmed();
                return LoadStr(id) + rest.left(rest.indexOf(name)) + LoadStrOfText(name);
            }
        // A caption that fits no known text is shown as it was stored.
        return caption;
    }

} // namespace

// Makes the action, its button and an empty menu, and returns the button so that the caller can
// fill the menu. The toolbar must exist already, as it becomes the parent of both.
QToolButton* TProtListForm::FilterButton(const char* name, const QString& caption)
{
    // Being a child of the toolbar is what lets FilterActUpdate find the action with findChild.
    auto* action = new QAction(caption, ProtFilterActionToolBar);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    auto* button = new TMenuToolButton(ProtFilterActionToolBar);
    button->setObjectName(QLatin1String(name) + QStringLiteral("Button"));
    // As the default action it drives the button: later changes to its text and checked state show
    // on the button by themselves.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMenu(new QMenu(button));
    ProtFilterActionToolBar->addWidget(button);
    return button;
}

void TProtListForm::BuildFilterPanel()
{
    // Has to come before the first FilterButton call, which adds to this toolbar.
    ProtFilterActionToolBar = new QToolBar(QStringLiteral("Filtry"), ProtFilterPanel);
    ProtFilterActionToolBar->setObjectName(QStringLiteral("ProtFilterActionToolBar"));
    auto* layout = new QHBoxLayout(ProtFilterPanel);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(ProtFilterActionToolBar, 1);

    // connect keeps its own copy of run, so the entries go on working after this local helper is
    // gone. The action is returned for callers that set more on it.
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, const std::function<void()>& run) {
        auto* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, run);
        return action;
    };

    QMenu* date = FilterButton("FilterDateFilterAct", tr("&Filtr daty"))->menu();
    entry(date, "FilterNoDateFilterAct", tr("&Wyłącz filtr"), [this] {
        FilterNoDateFilterActExecute();
    })->setToolTip(tr("Okres nieokreślony"));
    date->addSeparator();
    // The number is a tag for FilterDateSetExecute: positive for the current day, week, month or
    // year, negative for the numbered year entries, 0 for a period the user picks.
    entry(date, "FilterActiveDayAct", tr("&Bieżący dzień"), [this] { FilterDateSetExecute(1); });
    entry(date, "FilterActiveWeekAct", tr("B&ieżący tydzień"), [this] { FilterDateSetExecute(7); });
    entry(date, "FilterActiveMonthAct", tr("Bieżą&cy miesiąc"), [this] { FilterDateSetExecute(30); });
    FilterActiveYearAct
        = entry(date, "FilterActiveYearAct", tr("Bi&eżący rok"), [this] { FilterDateSetExecute(365); });
    const char* years[] = { "&Rok -1", "R&ok -2", "Ro&k -3", "Rok -&4", "Rok -&5" };
    // Each lambda copies n, so the third entry keeps passing -3. The index n - 1 runs from 0 to 4,
    // and the temporary name lives until the statement ends, by which time entry has copied it.
    for (int n = 1; n <= 5; ++n)
        FilterYearActs[n - 1] = entry(date, QByteArray("FilterYear" + QByteArray::number(n) + "Act").constData(),
            QString::fromUtf8(years[n - 1]), [this, n] { FilterDateSetExecute(-n); });
    entry(date, "FilterAnyPeriodAct", tr("&Dwolny okres"), [this] { FilterDateSetExecute(0); });

    QMenu* customer = FilterButton("FilterCustFilterAct", tr("Fi&ltr zleceniodawcy"))->menu();
    entry(customer, "FilterCustNoFilterAct", tr("&Wyłącz filtr"), [this] { FilterCustNoFilterActExecute(); });
    customer->addSeparator();
    entry(customer, "FilterCustSelectAct", tr("W&ybierz zleceniodawcę z listy"),
        [this] { FilterCustSelectActExecute(); });

    QMenu* kinds = FilterButton("FilterTypeAct", tr("Fil&tr typu"))->menu();
    entry(kinds, "FilterTypeNoFilterAct", tr("&Wyłącz filtr"), [this] { FilterTypeNoFilterActExecute(); });
    kinds->addSeparator();
    entry(kinds, "FilterTypeSelectAct", tr("W&ybierz typ"), [this] { FilterTypeSelectActExecute(); });

    // Left empty here, like the status menu below: their entries come from database tables and are
    // added by BuildFilterMenus.
    m_kindMenu = FilterButton("FilterKindAct", tr("Filt&r rodzaju"))->menu();

    QMenu* printed = FilterButton("FilterStatusFilterAct", tr("F&iltr wydruku"))->menu();
    entry(printed, "FilterStatusNoFilterAct", tr("&Wyłącz filtr"),
        [this] { FilterStatusNoFilterActExecute(); });
    printed->addSeparator();
    entry(printed, "FilterStatusPrintedAct", tr("W&ydrukowany"), [this] { FilterStatusPrintedActExecute(); });
    entry(printed, "FilterStatusNoPrintedAct", tr("&Niewydrukowany"),
        [this] { FilterStatusNoPrintedActExecute(); });

    m_statusMenu = FilterButton("FilterProtStatusFilterAct", tr("&Status protokołu"))->menu();
}

// Fills the type and status menus from the database and can be run again, since it first removes
// what the previous run added.
void TProtListForm::BuildFilterMenus()
{
    // Must come before the menus are cleared. QMenu::clear deletes the actions the menu owns, so
    // in the other order these pointers would be deleted twice. Deleting an action also takes it
    // out of its menu.
    qDeleteAll(m_builtEntries);
    m_builtEntries.clear();
    const struct {
        QMenu* menu;
        const char* noFilter;
        const char* table;
        bool kind;
    } built[] = {
        { m_kindMenu, "FilterKindNoFilterAct", "p_type", true },
        { m_statusMenu, "FilterProtStatusNoFilterAct", "p_status", false },
    };
    for (const auto& b : built) {
        // Takes away the separator, which is not listed in m_builtEntries.
        b.menu->clear();
        // Added before the connection is checked, so the filter can be switched off even without a
        // database.
        QAction* off = b.menu->addAction(tr("Wyłącz filtr"));
        off->setObjectName(QLatin1String(b.noFilter));
        // kind is copied into the lambda because b refers to an array that ends with this method.
        connect(off, &QAction::triggered, this, [this, kind = b.kind] {
            kind ? FilterKindNoFilterActExecute() : FilterProtStatusNoFilterActExecute();
        });
        m_builtEntries << off;
        b.menu->addSeparator();
        if (!m_database || !m_database->Connected())
            continue;
        QSqlQuery query(m_database->Connection());
        // A table name cannot be a bound value, so it is put into the text; it comes from the
        // fixed array above. If the query fails, the message is shown, this menu keeps its first
        // entry and the next menu is still built.
        if (!query.exec(QStringLiteral("SELECT id, description FROM %1 ORDER BY id").arg(QLatin1String(b.table)))) {
            Prompt::current().notify(Prompt::Icon::Error, query.lastError().text());
            continue;
        }
        while (query.next()) {
            const int id = query.value(0).toInt();
            // The shipped types and statuses in the language in force, as the printouts print them.
            const QString caption = LoadStrOfText(query.value(1).toString());
            QAction* action = b.menu->addAction(caption);
            action->setData(id);
            // The id and caption are copied, as the handler runs after the query is gone. The
            // caption, in the language in force now, ends up in the settings, and
            // CaptionInLanguage rewords it if the language changes.
            connect(action, &QAction::triggered, this, [this, id, caption, kind = b.kind] {
                kind ? FilterKind1ActExecute(id, caption) : FilterProtStatusActionExecute(id, caption);
            });
            m_builtEntries << action;
        }
    }
}

// Brings the buttons in line with the settings. It only reads them, so it can be run at any time
// after the panel is built.
void TProtListForm::FilterActUpdate()
{
    for (const FilterSlot& slot : Slots) {
        auto* action = ProtFilterActionToolBar->findChild<QAction*>(QLatin1String(slot.button));
        if (!action)
            continue;
        // The captions are kept as they were made; they read in the language in force.
        action->setText(CaptionInLanguage(Settings.*slot.caption, slot.noFilterText, slot.prefixes));
        // The parentheses are needed, as a plain member call binds tighter than the member pointer
        // operator. The mark shows that a condition is set, whether or not filter mode is on.
        action->setChecked(!(Settings.*slot.condition).isEmpty());
    }
}

// --- filter mode ---

void TProtListForm::ProtFilterActExecute()
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false when only
    // the page around it is not shown, and the switch would then go the wrong way.
    if (!ProtFilterPanel->isHidden()) {
        FilterCloseActExecute();
        return;
    }
    // The search panel gives way to the filter panel, and its action is unchecked to match.
    ProtSearchPanel->hide();
    ProtSearchAct->setChecked(false);
    ProtFilterPanel->show();
    ProtFilterAct->setChecked(true);
    // Only the mode is switched on; conditions left from earlier apply again. The flag is set
    // before the refresh so that the refresh can see it.
    Settings.FilterIsActive = true;
    RefreshKeepSelection();
}

// Leaves the conditions and captions in the settings, so opening the panel again brings the same
// filters back.
void TProtListForm::FilterCloseActExecute()
{
    ProtFilterAct->setChecked(false);
    Settings.FilterIsActive = false;
    ProtFilterPanel->hide();
    RefreshKeepSelection();
    FocusGrid();
}

// --- date ---

void TProtListForm::FilterDateSetExecute(int tag)
{
    if (tag == 0) {
        // Both dates start on one day and hold the user's choice once RunSelectDate returns true.
        // If it is missing or returns false, the stored filter stays.
        QDate first = QDate(2018, 4, 3), last = first;
        if (RunSelectDate && RunSelectDate(first, last)) {
            const auto period = ProtListPeriods::FreePeriod(first, last);
            Settings.FilterDate = ProtListFilter::DateText(period.after, period.upTo);
            Settings.FilterDateText = period.caption;
        }
    } else if (const auto period = ProtListPeriods::PeriodOf(tag, Today())) {
        // Reached only when PeriodOf knows the tag; otherwise the former date filter is kept. The
        // refresh below runs in every case.
        Settings.FilterDate = ProtListFilter::DateText(period->after, period->upTo);
        Settings.FilterDateText = period->caption;
    }
    RefreshKeepSelection();
}

// Condition and caption are always changed together, here and in the other setters, because the
// button takes its text from one and its mark from the other.
void TProtListForm::FilterNoDateFilterActExecute()
{
    Settings.FilterDate.clear();
    Settings.FilterDateText = LoadStr(20840);
    RefreshKeepSelection();
}

// --- customer ---

void TProtListForm::FilterCustSelectActExecute()
{
    QString condition, caption;
    // A missing dialog service or a cancelled choice leaves the filter as it was and skips the
    // refresh.
    if (!RunCustomerDialog || !RunCustomerDialog(condition, caption))
        return;
    Settings.FilterCustomer = condition;
    // The caption must begin with the prefix listed for this slot in Slots, or CaptionInLanguage
    // could not reword it later.
    Settings.FilterCustomerText = LoadStr(20880) + caption;
    RefreshKeepSelection();
}

void TProtListForm::FilterCustNoFilterActExecute()
{
    Settings.FilterCustomer.clear();
    Settings.FilterCustomerText = LoadStr(20890);
    RefreshKeepSelection();
}

// Filters by the customer of the current row. Unlike the panel's entries it can be used with
// filter mode off, so it switches the mode on. The other conditions stay; a row without a customer
// changes nothing.
void TProtListForm::SetProtFilterCustomerActExecute()
{
    const QVariant customer = CurrentValue("customer_id");
    if (customer.isNull())
        return;
    Settings.FilterCustomer = ProtListFilter::CustomerText(customer.toInt());
    Settings.FilterCustomerText = LoadStr(20880) + CurrentValue("customer_firm").toString();
    Settings.FilterIsActive = true;
    ProtFilterAct->setChecked(true);
    RefreshKeepSelection();
    FocusGrid();
}

void TProtListForm::SetProtFilterObjectActExecute()
{
    const QVariant customer = CurrentValue("customer_id");
    const QVariant object = CurrentValue("object_id");
    if (customer.isNull())
        return;
    // A row with customer 7 and no object calls CustomerText(7, -1). The caption then ends in a
    // space, which CaptionInLanguage trims when it rewords the text.
    Settings.FilterCustomer = ProtListFilter::CustomerText(customer.toInt(), object.isNull() ? -1 : object.toInt());
    Settings.FilterCustomerText = LoadStr(20880) + CurrentValue("customer_firm").toString() + QLatin1Char(' ')
        + CurrentValue("object_description").toString();
    Settings.FilterIsActive = true;
    ProtFilterAct->setChecked(true);
    RefreshKeepSelection();
    FocusGrid();
}

// Starts from no filters at all, where the two setters above keep the other conditions. With a
// customer id of 0 or less, or no connection, the list is left with filter mode on and no
// condition.
void TProtListForm::FilterByCustomerObject(int customerId, int objectId)
{
    for (const FilterSlot& slot : Slots)
        (Settings.*slot.condition).clear();
    // Clearing the conditions does not touch the captions, so each is set back to its own text for
    // no filter.
    Settings.FilterDateText = LoadStr(20840);
    Settings.FilterCustomerText = LoadStr(20890);
    Settings.FilterKindText = LoadStr(20910);
    Settings.FilterTypeText = LoadStr(20920);
    Settings.FilterPrintedText = LoadStr(20830);
    Settings.FilterStatusText = LoadStr(20930);
    if (customerId > 0 && m_database && m_database->Connected()) {
        Settings.FilterCustomer = ProtListFilter::CustomerText(customerId, objectId);
        const QSqlDatabase db = m_database->Connection();
        // Only ids are passed in, so the names for the caption are read from the database. If
        // there is no firm to read, the caption is just the prefix; the condition holds either
        // way.
        const auto firm = SelectValue(db, QStringLiteral("SELECT firm FROM customers WHERE id = :ID"),
            { { QStringLiteral("ID"), customerId } });
        QString caption = LoadStr(20880) + (firm ? firm->toString() : QString());
        // An objectId of 0 or less adds nothing to the caption, though CustomerText above has
        // received it as it is.
        if (objectId > 0) {
            const auto object = SelectValue(db, QStringLiteral("SELECT description FROM objects WHERE id = :ID"),
                { { QStringLiteral("ID"), objectId } });
            caption += QLatin1Char(' ') + (object ? object->toString() : QString());
        }
        Settings.FilterCustomerText = caption;
    }
    Settings.FilterIsActive = true;
    ProtFilterAct->setChecked(true);
    RefreshKeepSelection();
}

// --- measurement kinds ---

void TProtListForm::FilterTypeSelectActExecute()
{
    QString condition, caption;
    if (!RunKindDialog || !RunKindDialog(condition, caption))
        return;
    // The condition is stored just as the dialog made it; the handlers for type, printed mark and
    // status build theirs through ProtListFilter.
    Settings.FilterType = condition;
    Settings.FilterTypeText = LoadStr(20940) + caption;
    RefreshKeepSelection();
}

void TProtListForm::FilterTypeNoFilterActExecute()
{
    Settings.FilterType.clear();
    Settings.FilterTypeText = LoadStr(20920);
    RefreshKeepSelection();
}

// --- protocol type, printed mark, status ---

void TProtListForm::FilterKind1ActExecute(int typeId, const QString& caption)
{
    Settings.FilterKind = ProtListFilter::TypeText(typeId);
    // A space is added after this prefix, unlike in the other captions, and CaptionInLanguage
    // keeps it when rewording.
    Settings.FilterKindText = LoadStr(20970) + QLatin1Char(' ') + caption;
    RefreshKeepSelection();
}

void TProtListForm::FilterKindNoFilterActExecute()
{
    Settings.FilterKind.clear();
    Settings.FilterKindText = LoadStr(20910);
    RefreshKeepSelection();
}

void TProtListForm::FilterStatusPrintedActExecute()
{
    Settings.FilterPrinted = ProtListFilter::PrintedText(1);
    // The whole caption is a catalogue text, with no name after it.
    Settings.FilterPrintedText = LoadStr(20821);
    RefreshKeepSelection();
}

void TProtListForm::FilterStatusNoPrintedActExecute()
{
    // PrintedText(0) is a condition of its own, for protocols not printed; showing both kinds
    // again takes an empty FilterPrinted, as the next handler sets it.
    Settings.FilterPrinted = ProtListFilter::PrintedText(0);
    Settings.FilterPrintedText = LoadStr(20820);
    RefreshKeepSelection();
}

void TProtListForm::FilterStatusNoFilterActExecute()
{
    Settings.FilterPrinted.clear();
    Settings.FilterPrintedText = LoadStr(20830);
    RefreshKeepSelection();
}

// Called by the entries BuildFilterMenus made, with the p_status id and the caption shown in the
// menu. The id alone makes the condition, so translating the name does not affect what is listed.
void TProtListForm::FilterProtStatusActionExecute(int statusId, const QString& caption)
{
    Settings.FilterStatus = ProtListFilter::StatusText(statusId);
    Settings.FilterStatusText = LoadStr(20945) + caption;
    RefreshKeepSelection();
}

// Connected to the first entry of the status menu in BuildFilterMenus, not in BuildFilterPanel
// like most of the other entries that switch a filter off.
void TProtListForm::FilterProtStatusNoFilterActExecute()
{
    Settings.FilterStatus.clear();
    Settings.FilterStatusText = LoadStr(20930);
    RefreshKeepSelection();
}

} // namespace vorlix
