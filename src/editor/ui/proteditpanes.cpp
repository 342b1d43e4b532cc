// The editor's condition bar, header pane and notes and verdict pane.

#include "additionalconditionsdlg.h"
#include "base/constants.h"
#include "base/dataset/datasetmodel.h"
#include "base/datetext.h"
#include "base/prompt.h"
#include "base/ui/compactcombo.h"
#include "base/ui/dateedit.h"
#include "base/ui/flowlayout.h"
#include "base/ui/menutoolbutton.h"
#include "database/database.h"
#include "decisionsdlg.h"
#include "fieldbinder.h"
#include "proteditform.h"
#include "protocol/measnotes.h"
#include "protocol/pdata.h"
#include "richtext/rtf.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"
#include "shell/ui/listgrids.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix
{

namespace
{

    // Makes one empty condition panel: a named widget with a tight horizontal row, which the
    // callers then fill through panel->layout(). The name is read as Latin-1, so it has to be a
    // plain ASCII literal.
    QWidget* Panel(QWidget* parent, const char* name)
    {
        auto* panel = new QWidget(parent);
        panel->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(4, 0, 4, 0);
        row->setSpacing(4);
        // Hidden explicitly, not just left unshown: Qt shows a child together with its parent
        // unless the child was hidden by a call. Without this every condition would appear with
        // the bar, whatever the table needs.
        panel->hide();
        return panel;
    }

    // Appends an optional caption and a combo to the panel's row and returns the combo for
    // binding. The panel must already have a layout, as those from Panel do. A second call on the
    // same panel continues to the right, as EarthPanel does. Lookup combos pass no items, since
    // theirs come from a data set.
    QComboBox* LabelledCombo(
        QWidget* panel, const QString& caption, const QStringList& items, const QString& hint)
    {
        auto* combo = new TCompactCombo(5, panel);
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, panel);
            // The buddy makes the & letter of the caption work as a shortcut into the combo; a
            // QLabel without a buddy would just print the ampersand.
            label->setBuddy(combo);
            panel->layout()->addWidget(label);
        }
        combo->addItems(items);
        combo->setToolTip(hint);
        panel->layout()->addWidget(combo);
        return combo;
    }

} // namespace

// Builds the measurement-condition panels, ties their controls to fields of the protocol and lays
// them out in one wrapping row. MeasPanel, m_binder and ProtData have to exist before the call.
// The panels all start hidden, so the bar is empty until a table's conditions are shown.
void TProtEditForm::BuildConditionBar()
{
    MeasCondPanel = new QWidget(MeasPanel);
    MeasCondPanel->setObjectName(QStringLiteral("MeasCondPanel"));
    // A narrow window wraps the conditions onto a second row rather than cutting them off.
    auto* row = new FlowLayout(MeasCondPanel);
    row->setContentsMargins(0, 2, 0, 2);
    auto add = [row](QWidget* panel) { row->addWidget(panel); };
    TPData& d = *ProtData;
    // An editable combo makes a line edit, a completer and a popup list; most
    // panels never show for a protocol's tables, so theirs wait to be shown.
    m_bindWhenShown.clear();
    // Stores the binding instead of making it; whoever shows the panel runs the stored function.
    // It captures copies of the combo pointer and the field name because it runs long after this
    // method has returned. The list is emptied first, since the window can be built again and old
    // entries would point at combos of the earlier build.
    auto comboText = [this](QWidget* panel, QComboBox* combo, const QString& field) {
        m_bindWhenShown.emplace_back(panel, [this, combo, field] { m_binder->bindComboText(combo, field); });
    };

    NetTypePanel = Panel(MeasCondPanel, "NetTypePanel");
    // Lookups are bound at once, unlike the editable combos. The arguments name the protocol's
    // field, the list to choose from, the key column that goes into the field and the column the
    // user reads.
    m_binder->bindLookup(LabelledCombo(NetTypePanel, tr("Układ &sieci:"), {}, tr("Układ połączeń sieci")),
        QStringLiteral("net_id"), *d.ProtNetsSrc, QStringLiteral("id"), QStringLiteral("description"));
    UProbPanel = Panel(MeasCondPanel, "UProbPanel");
    // The listed voltages are suggestions, as the combo is editable once bound. The cable panel
    // below has its own field and one more step, 5000, so the two lists are kept apart.
    comboText(UProbPanel,
        LabelledCombo(UProbPanel, tr("U probiercze [V]"), { "250", "500", "1000", "2500" },
            tr("Napięcie probiercze pomiaru rezystancji izolacji")),
        QStringLiteral("voltage_prob"));
    TempPanel = Panel(MeasCondPanel, "TempPanel");
    auto* temp = new QSpinBox(TempPanel);
    auto* tempLabel = new QLabel(QStringLiteral("&T [°C]:"), TempPanel);
    tempLabel->setBuddy(temp);
    TempPanel->layout()->addWidget(tempLabel);
    // Set before the field is bound: a QSpinBox starts with the range 0 to 99 and clamps what lies
    // outside it, so a stored -5 would turn into 0.
    temp->setRange(-100, 1000);
    temp->setToolTip(tr("Temperatura otoczenia podczas pomiarów"));
    TempPanel->layout()->addWidget(temp);
    m_binder->bindSpin(temp, QStringLiteral("meas_temp"));
    UProbKablePanel = Panel(MeasCondPanel, "UProbKablePanel");
    comboText(UProbKablePanel,
        LabelledCombo(UProbKablePanel, tr("U probiercze [V]"), { "250", "500", "1000", "2500", "5000" },
            tr("Napięcie probiercze pomiaru rezystancji izolacji kabli")),
        QStringLiteral("voltage_probkable"));
    ProtUoPanel = Panel(MeasCondPanel, "ProtUoPanel");
    comboText(ProtUoPanel,
        LabelledCombo(
            ProtUoPanel, tr("&Uo [V]:"), { "289", "230", "220", "133" }, tr("Napięcie względem ziemi")),
        QStringLiteral("voltage_uo"));
    ProtWKPanel = Panel(MeasCondPanel, "ProtWKPanel");
    comboText(ProtWKPanel,
        LabelledCombo(ProtWKPanel, tr("W&k:"), { "0,6", "0,67", "0,7", "0,8", "0,9", "1,0" },
            tr("Współczynnik korekcyjny dla wartości dopuszczalnej (2/3 = 0.67)")),
        QStringLiteral("wspwk"));
    EarthPanel = Panel(MeasCondPanel, "EarthPanel");
    // Two lookups share this panel, so earth electrode and ground state appear and disappear
    // together.
    m_binder->bindLookup(LabelledCombo(EarthPanel, tr("Uzio&m:"), {}, {}), QStringLiteral("earth_type_id"),
        *d.ProtEarthTypeSrc, QStringLiteral("id"), QStringLiteral("description"));
    m_binder->bindLookup(LabelledCombo(EarthPanel, tr("G&runt:"), {}, {}), QStringLiteral("earth_state_id"),
        *d.ProtEarthStateSrc, QStringLiteral("id"), QStringLiteral("description"));
    // Nested in EarthPanel and built by hand rather than with Panel, to sit in that row without
    // margins of its own.
    EarthKrPanel = new QWidget(EarthPanel);
    EarthKrPanel->setObjectName(QStringLiteral("EarthKrPanel"));
    auto* kr = new QHBoxLayout(EarthKrPanel);
    kr->setContentsMargins(0, 0, 0, 0);
    kr->addWidget(new QLabel(tr(" Kr:"), EarthKrPanel));
    auto* krEdit = new QLineEdit(EarthKrPanel);
    krEdit->setMaximumWidth(50);
    kr->addWidget(krEdit);
    m_binder->bindText(krEdit, QStringLiteral("earth_kr"));
    EarthPanel->layout()->addWidget(EarthKrPanel);
    // Hidden on its own account, so showing EarthPanel does not bring up the Kr field; it has to
    // be shown separately.
    EarthKrPanel->hide();
    AddCondPanel = Panel(MeasCondPanel, "AddCondPanel");
    auto* addCond = new QToolButton(AddCondPanel);
    addCond->setObjectName(QStringLiteral("AddCondButton"));
    addCond->setText(QStringLiteral("..."));
    addCond->setAutoRaise(true);
    addCond->setToolTip(tr("Dodatkowe warunki pomiarów"));
    AddCondPanel->layout()->addWidget(addCond);
    WeatherPanel = Panel(MeasCondPanel, "WeatherPanel");
    m_binder->bindLookup(LabelledCombo(WeatherPanel, tr("Po&goda:"), {}, {}),
        QStringLiteral("meas_weather_id"), *d.ProtWeatherSrc, QStringLiteral("id"),
        QStringLiteral("description"));
    ProtITNeutralPanel = Panel(MeasCondPanel, "ProtITNeutralPanel");
    auto* neutral = new QCheckBox(tr("Przewód &neutralny"), ProtITNeutralPanel);
    ProtITNeutralPanel->layout()->addWidget(neutral);
    // The last two arguments are the field's values for a checked and an unchecked box, here 1 and
    // 0, as for the cable boxes below.
    m_binder->bindCheck(neutral, QStringLiteral("itneutral"), 1, 0);
    EarthKindPanel = Panel(MeasCondPanel, "EarthKindPanel");
    m_binder->bindLookup(LabelledCombo(EarthKindPanel, tr("R&odzaj gruntu:"), {}, {}),
        QStringLiteral("earth_kind_id"), *d.ProtEarthSrc, QStringLiteral("id"),
        QStringLiteral("description"));
    ProtUlPanel = Panel(MeasCondPanel, "ProtUlPanel");
    comboText(ProtUlPanel,
        LabelledCombo(ProtUlPanel, tr("Ul [V]:"), { "50", "25", "12,5" },
            tr("Dopuszczalne długotrwale napięcie dotykowe")),
        QStringLiteral("voltage_ul"));
    LKablePanel = Panel(MeasCondPanel, "LKablePanel");
    auto* lcalc = new QCheckBox(tr("Przeliczaj dla L < 1km"), LKablePanel);
    lcalc->setToolTip(tr("Zaznaczenie powoduje przeliczanie zmierzonych wartości rezystancji kabli "
                         "również dla długości poniżej 1km"));
    auto* tcalc = new QCheckBox(tr("Uwzględnij temperaturę"), LKablePanel);
    tcalc->setToolTip(
        tr("Zaznaczenie powoduje uwzględnienie temperatury otoczenia innej niż 20 stopni Celcjusza"));
    LKablePanel->layout()->addWidget(lcalc);
    LKablePanel->layout()->addWidget(tcalc);
    // The two cable options are independent: each has its own field, and any combination of them
    // can be stored.
    m_binder->bindCheck(lcalc, QStringLiteral("kableLcalc"), 1, 0);
    m_binder->bindCheck(tcalc, QStringLiteral("kableTcalc"), 1, 0);
    KableFELVPanel = Panel(MeasCondPanel, "KableFELVPanel");
    auto* felv = new QCheckBox(tr("Przewody sterownicze"), KableFELVPanel);
    KableFELVPanel->layout()->addWidget(felv);
    m_binder->bindCheck(felv, QStringLiteral("kableFELV"), 1, 0);
    ProtUffPanel = Panel(MeasCondPanel, "ProtUffPanel");
    comboText(ProtUffPanel,
        LabelledCombo(ProtUffPanel, tr("Up [V]:"), { "380", "400" }, tr("Napięcie względem ziemi")),
        QStringLiteral("voltage_uff"));
    MeasNotesPanel = Panel(MeasCondPanel, "MeasNotesPanel");
    // The order on screen is that of ConditionPanels(), not the order of creation above. The loop
    // must come last because it reads the member pointers, and a new panel must be in that list
    // too, or it gets no place in the row.
    for (QWidget* panel : ConditionPanels())
        add(panel);
}

// Builds a read-by-row grid over one of the protocol's lists. The columns are pairs of field name
// and title, in the order wanted on screen. The models are children of the grid and go with it,
// while the data set is just referred to and must outlive the grid. The grid comes back without a
// parent; the layout it is put into gives it one.
QTableView* TProtEditForm::ListGrid(
    DataSet* dataSet, const QList<QPair<QString, QString>>& columns, const char* name)
{
    auto* grid = new QTableView;
    grid->setObjectName(QString::fromLatin1(name));
    auto* model = new DataSetModel(dataSet, grid);
    // The words the program writes into these lists (a next test's "Nie później niż", a
    // performer's "Wykonał") read in the language in force, as the printouts print them.
    for (const char* words : { "description", "user_func" })
        if (model->columnOf(QLatin1String(words)) >= 0)
            model->setShownText(
                QLatin1String(words), [](const QString& stored) { return LoadStrOfText(stored); });
    // The view model stands between the data set's model and the grid. Column numbers found in the
    // inner model are used directly on the grid below, so ListGridModel has to keep the columns in
    // the same places.
    auto* view = new ListGridModel(grid);
    view->setSourceModel(model);
    grid->setModel(view);
    grid->setItemDelegate(new TextCellDelegate(grid));
    LinkGridCursor(grid, model);
    // Everything is hidden first and the named columns are shown again, so a field added to the
    // data set later does not turn up in the grid unasked.
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    // Counts the columns actually placed. A field the data set lacks is skipped without using a
    // position, so it leaves no gap.
    int position = 0;
    for (const auto& [field, caption] : columns) {
        const int c = model->columnOf(field);
        if (c < 0)
            continue;
        // The title is written to the data set's own field, not to the grid, so anything else that
        // reads this field's DisplayLabel gets it as well.
        dataSet->FieldByName(field).DisplayLabel = caption;
        grid->setColumnHidden(c, false);
        // moveSection works with visual positions, while c is a logical column, hence the
        // conversion. With fields A, B, C, D and the wish C, A: C moves from 2 to 0, giving C, A,
        // B, D, and A is then already at 1.
        grid->horizontalHeader()->moveSection(grid->horizontalHeader()->visualIndex(c), position++);
    }
    // A title is never cut, whatever the language; a reset of the rows resets the widths too.
    auto fitTitles = [grid, model, columns] {
        // Widens and never narrows. A title 90 pixels wide asks for 106, so a column of 100 grows
        // to 106 and one of 150 stays. The list of columns is captured by value because this runs
        // again after ListGrid has returned.
        for (const auto& [field, caption] : columns)
            if (const int c = model->columnOf(field); c >= 0)
                grid->setColumnWidth(c,
                    std::max(grid->columnWidth(c),
                        grid->horizontalHeader()->fontMetrics().horizontalAdvance(caption) + 16));
    };
    fitTitles();
    // Run once above for the rows present now, and here after every reset. The grid is the context
    // object, so the connection ends when the grid is destroyed.
    connect(view, &QAbstractItemModel::modelReset, grid, fitTitles);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

// Builds the header page: identification on the left, customer and object on the right with twice
// the width, and the instruments below taking the spare height. Unlike the notes pane it is filled
// at once, so its member pointers are valid after this returns. The pane has no parent yet; the
// caller has to place it.
QWidget* TProtEditForm::BuildHeaderPane()
{
    TPData& d = *ProtData;
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);

    auto* top = new QHBoxLayout;
    auto* ident = new QGroupBox(tr("Identyfikacja"), pane);
    ident->setObjectName(QStringLiteral("IdentPanel"));
    auto* identForm = new QFormLayout(ident);
    TypeCombo = new QComboBox(ident);
    TypeCombo->setObjectName(QStringLiteral("TypeCombo"));
    m_binder->bindLookup(TypeCombo, QStringLiteral("type_id"), *d.ProtTypeSrc, QStringLiteral("id"),
        QStringLiteral("description"));
    identForm->addRow(tr("Rodzaj:"), TypeCombo);
    NumberEdit = new QLineEdit(ident);
    NumberEdit->setObjectName(QStringLiteral("NumberEdit"));
    m_binder->bindText(NumberEdit, QStringLiteral("number_text"));
    identForm->addRow(tr("Numer protokołu:"), NumberEdit);
    // Goes through the addresses of the members so that both date fields are made alike; they must
    // exist before the bindings below. The date format is read once, here, so a change of language
    // reaches these fields only when the window is rebuilt.
    for (QDateEdit** edit : { &PrintDateEdit, &MeasDateEdit }) {
        *edit = new TDateEdit(ident);
        (*edit)->setDisplayFormat(ShortDateFormat(ProgramLocale()));
    }
    m_binder->bindDate(PrintDateEdit, QStringLiteral("print_date"));
    m_binder->bindDate(MeasDateEdit, QStringLiteral("meas_date"));
    identForm->addRow(tr("Data protokołu:"), PrintDateEdit);
    identForm->addRow(tr("Data badania:"), MeasDateEdit);
    top->addWidget(ident, 1);

    auto* parties = new QVBoxLayout;
    auto* customer = new QGroupBox(tr("Zleceniodawca"), pane);
    auto* customerForm = new QFormLayout(customer);
    auto* customerRow = new QHBoxLayout;
    CustomerFirmEdit = new QLineEdit(customer);
    CustomerFirmEdit->setObjectName(QStringLiteral("CustomerFirmEdit"));
    auto* customerPick = new QPushButton(tr("Kartoteka..."), customer);
    customerPick->setObjectName(QStringLiteral("CustomerPickBtn"));
    customerPick->setToolTip(tr("Kartoteka zleceniodawców - F2"));
    customerRow->addWidget(CustomerFirmEdit, 1);
    customerRow->addWidget(customerPick);
    customerForm->addRow(tr("Nazwa i adres:"), customerRow);
    CustomerAddressEdit = new QLineEdit(customer);
    customerForm->addRow(QString(), CustomerAddressEdit);
    // Bound as plain text rather than as a lookup, so the name and address in the protocol can be
    // typed freely, without an entry in the catalogue. The object's fields below work the same
    // way.
    m_binder->bindText(CustomerFirmEdit, QStringLiteral("customer_firm"));
    m_binder->bindText(CustomerAddressEdit, QStringLiteral("customer_address"));
    parties->addWidget(customer);
    auto* object = new QGroupBox(tr("Obiekt"), pane);
    auto* objectForm = new QFormLayout(object);
    auto* objectRow = new QHBoxLayout;
    ObjectDescriptionEdit = new QLineEdit(object);
    ObjectDescriptionEdit->setObjectName(QStringLiteral("ObjectDescriptionEdit"));
    auto* objectPick = new QPushButton(tr("Kartoteka..."), object);
    objectPick->setObjectName(QStringLiteral("ObjectPickBtn"));
    objectPick->setToolTip(tr("Kartoteka obiektów - F2"));
    objectRow->addWidget(ObjectDescriptionEdit, 1);
    objectRow->addWidget(objectPick);
    objectForm->addRow(tr("Nazwa i lokalizacja:"), objectRow);
    ObjectAddressEdit = new QLineEdit(object);
    ObjectVoltageEdit = new QLineEdit(object);
    // An empty label keeps the field in the column of the one above it, so the caption over both
    // reads as theirs.
    objectForm->addRow(QString(), ObjectAddressEdit);
    objectForm->addRow(QString(), ObjectVoltageEdit);
    m_binder->bindText(ObjectDescriptionEdit, QStringLiteral("object_description"));
    m_binder->bindText(ObjectAddressEdit, QStringLiteral("object_address"));
    m_binder->bindText(ObjectVoltageEdit, QStringLiteral("object_voltage"));
    parties->addWidget(object);
    top->addLayout(parties, 2);
    layout->addLayout(top);

    auto* meters = new QGroupBox(tr("Przyrządy pomiarowe wykorzystane podczas pomiarów"), pane);
    auto* metersLayout = new QVBoxLayout(meters);
    auto* metersBar = new QToolBar(meters);
    metersBar->setObjectName(QStringLiteral("MettersActionToolBar"));
    // Made here, together with their tool bar, because this pane is built whole; the actions of
    // the notes pane come apart from its widgets, in BuildNotesActions.
    ProtMettersAddAllAction = NewAction("ProtMettersAddAllAction", tr("Dodaj wybrane"),
        tr("Dodaj wszystkie zdefiniowane mierniki do protokołu"));
    ProtMetersRemoveAction = NewAction("ProtMetersRemoveAction", tr("Usuń"), tr("Usuń miernik z protokołu"));
    metersBar->addAction(ProtMettersAddAllAction);
    metersBar->addAction(ProtMetersRemoveAction);
    metersLayout->addWidget(metersBar);
    MetersGrid = ListGrid(d.p_meters_client,
        { { "p_type", tr("Typ miernika") }, { "p_description", tr("Nazwa miernika") },
            { "p_serial", tr("Numer seryjny") }, { "p_leg_print", tr("Drukuj certyfikat") } },
        "MetersGrid");
    metersLayout->addWidget(MetersGrid);
    layout->addWidget(meters, 1);
    connect(ProtMettersAddAllAction, &QAction::triggered, this, [this] { ProtData->AddDefaultMeters(); });
    connect(ProtMetersRemoveAction, &QAction::triggered, this, [this] {
        // A refused edit or an empty list leaves the rows alone. The focus returns to the list in
        // either case, so the keyboard can go on there after a click on the bar.
        if (ProtData->BeginProtocolEdit() && !ProtData->p_meters_client->IsEmpty())
            ProtData->p_meters_client->Delete();
        MetersGrid->setFocus();
    });
    return pane;
}

namespace
{
    // A list keeps room for a few rows on a small screen; the page scrolls instead.
    void ShowRowsAtLeast(QTableView* grid, int rows)
    {
        // Adds up title row, data rows, a horizontal scroll bar and both frame edges. With a title
        // of 24, rows of 30, a scroll bar of 16 and a frame of 1, four rows need 24 + 120 + 16 + 2
        // = 162 pixels. The scroll bar is counted even when absent, so that it does not cover the
        // last row when it appears.
        const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
        grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height()
            + rows * grid->verticalHeader()->defaultSectionSize() + scrollBar + 2 * grid->frameWidth());
    }
} // namespace

// Builds the performers list and the next-test dates side by side. BuildNotesActions must have
// run, because both tool bars take over actions made there. The result has no parent; the splitter
// of the notes pane adopts it.
QWidget* TProtEditForm::BuildListsPanel()
{
    TPData& d = *ProtData;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("NextDatePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);

    auto* users = new QGroupBox(tr("Zuzozad wykonał"), panel);
    auto* usersLayout = new QVBoxLayout(users);
    // Tight frames: on a small screen the rows get the height.
    usersLayout->setContentsMargins(4, 2, 4, 4);
    usersLayout->setSpacing(2);
    auto* usersBar = new QToolBar(users);
    usersBar->setObjectName(QStringLiteral("UsersActionToolBar"));
    usersBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    usersBar->addAction(ProtUsersAddAllUserAction);
    usersBar->addAction(ProtUsersRemoveUserAction);
    usersLayout->addWidget(usersBar);
    UsersGrid = ListGrid(d.p_users_client,
        { { "p_lastname", tr("Imię i nazwisko") }, { "user_func", tr("Funkcja") },
            { "p_leg_print", tr("Uprawnienia") }, { "p_leg_name", "E" }, { "p_leg_name2", "D" } },
        "UsersGrid");
    usersLayout->addWidget(UsersGrid);
    ShowRowsAtLeast(UsersGrid, 4);
    row->addWidget(users, 1);

    auto* dates = new QGroupBox(tr("Data następnego badania"), panel);
    auto* datesLayout = new QVBoxLayout(dates);
    datesLayout->setContentsMargins(4, 2, 4, 4);
    datesLayout->setSpacing(2);
    auto* datesBar = new QToolBar(dates);
    datesBar->setObjectName(QStringLiteral("NextDateActionToolBar"));
    datesBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    datesBar->addAction(ProtNextDateAddAction);
    datesBar->addAction(ProtNextDateRemoveAction);
    // This action has no member, so it is fetched by its object name. The spelling must stay the
    // same as in BuildNotesActions, or the search returns null and the button is lost.
    datesBar->addAction(findChild<QAction*>(QStringLiteral("ProtNextDateChagneAction")));
    datesLayout->addWidget(datesBar);
    NextDateXDBGrid = ListGrid(d.p_nextdates_client,
        { { "description", tr("Opis") }, { "next_date", tr("Data") }, { "noprint", tr("Nie drukuj daty") },
            { "noalarm", tr("Nie alarmuj") } },
        "NextDateXDBGrid");
    datesLayout->addWidget(NextDateXDBGrid);
    ShowRowsAtLeast(NextDateXDBGrid, 4);
    row->addWidget(dates, 1);
    return panel;
}

// Works on the current row of the list, or on a new one when the list is empty, so a period can be
// chosen without adding a date first. The menu passes whole months: 24 for two years.
void TProtEditForm::NextDatePeriod(int months)
{
    DataSet& dates = *ProtData->p_nextdates_client;
    // Nothing may be touched before the protocol has agreed to be edited; a refusal ends the call
    // with the list as it was.
    if (!ProtData->BeginProtocolEdit())
        return;
    const bool started = dates.IsEmpty() ? dates.Append() : dates.Edit();
    if (!started)
        return;
    // The period counts from the protocol's measurement date, not from today or the date of the
    // protocol. Changing the measurement date later does not move a date already set here.
    const QDate from = ProtData->prot_client->FieldByName(QStringLiteral("meas_date")).AsDateTime().date();
    dates.FieldByName(QStringLiteral("next_date")).SetValue(WallClock(NextTestDate(from, months)));
    // Posting can be refused by the data set; the user then sees its own message instead of a
    // silent loss of the date.
    if (!dates.Post())
        Prompt::current().error(dates.LastError());
}

// Returns an empty holder and leaves the costly widgets for later, while the actions are made
// right away.
QWidget* TProtEditForm::BuildNotesPane()
{
    // Its widgets come on the pane's first show or when code asks for them.
    DecisionMemo = nullptr;
    // Null means not built yet: EnsureNotesPane tests DecisionMemo, the notes methods test
    // NotesEditor, and the list actions test their grids. After a rebuild of the window the old
    // values would point at destroyed widgets, so they are all cleared here.
    NotesEditor = nullptr;
    DocsPanel = nullptr;
    UsersGrid = nullptr;
    NextDateXDBGrid = nullptr;
    auto* holder = new QWidget;
    (new QVBoxLayout(holder))->setContentsMargins(0, 0, 0, 0);
    // Runs on every show, not just the first; EnsureNotesPane returns at once when the widgets are
    // there.
    OnEvent(holder, QEvent::Show, [this] {
        EnsureNotesPane();
        return false;
    });
    BuildNotesActions();
    return holder;
}

// Builds the pane's contents once, whether the page is opened or an action needs its text first.
// Setting DecisionMemo in BuildNotesPaneContents is what marks the work as done. Before
// NotesCategoryPanel is set there is no layout to receive the contents, so the call does nothing.
void TProtEditForm::EnsureNotesPane()
{
    if (DecisionMemo || !NotesCategoryPanel)
        return;
    // The order matters: the grids and editors must exist, and be in place, before
    // SetUpNotesWidgets gives them columns, keys and menus.
    QWidget* pane = BuildNotesPaneContents();
    NotesCategoryPanel->layout()->addWidget(pane);
    SetUpNotesWidgets();
    // Qt does not show a child added to a parent that is already visible, so it is shown here.
    // With the parent still hidden, the contents appear together with it.
    if (NotesCategoryPanel->isVisible())
        pane->show();
}

// The pane's actions exist from the start: menus, keys and other windows find them by name.
void TProtEditForm::BuildNotesActions()
{
    DecisionsAddToDBAction = NewAction(
        "DecisionsAddToDBAction", tr("Dodaj orzeczenie z protokołu do kartoteki"), QStringLiteral("Delete"));
    DecisionsOpenDBAction = NewAction(
        "DecisionsOpenDBAction", tr("Otwórz kartotekę orzeczeń"), tr("Otwórz kartotekę orzeczeń"));
    connect(DecisionsOpenDBAction, &QAction::triggered, this, &TProtEditForm::DecisionsOpenDBActionExecute);
    connect(DecisionsAddToDBAction, &QAction::triggered, this, &TProtEditForm::DecisionsAddToDBActionExecute);
    NotesFromMeasAction = NewAction(
        "NotesFromMeasAction", tr("Generuj listę uwag z pomiarów"), tr("Generuj listę uwag z pomiarów"));
    connect(NotesFromMeasAction, &QAction::triggered, this, &TProtEditForm::NotesFromMeasActionExecute);
    ProtUsersAddAllUserAction = NewAction("ProtUsersAddAllUserAction", tr("Dodaj wybranych"),
        tr("Dodaj wszystkich zdefiniowanych wykonawców do protokołu"));
    ProtUsersRemoveUserAction
        = NewAction("ProtUsersRemoveUserAction", tr("Usuń wykonawcę"), tr("Usuń wykonawcę z protokołu"));
    connect(ProtUsersAddAllUserAction, &QAction::triggered, this, [this] { ProtData->AddDefaultUsers(); });
    // Reads ProtData when it fires, not when it is connected, and deletes the current row only if
    // the protocol may be edited and the list has one.
    connect(ProtUsersRemoveUserAction, &QAction::triggered, this, [this] {
        if (ProtData->BeginProtocolEdit() && !ProtData->p_users_client->IsEmpty())
            ProtData->p_users_client->Delete();
        // The action exists before the pane does and can be started from elsewhere, so the grid
        // may still be null here; the date actions below check for the same reason.
        if (UsersGrid)
            UsersGrid->setFocus();
    });
    ProtNextDateAddAction
        = NewAction("ProtNextDateAddAction", tr("Dodaj"), tr("Dodaj datę do protokołu (Ctrl + Insert)"));
    ProtNextDateRemoveAction = NewAction("ProtNextDateRemoveAction", tr("Usuń"), tr("Usuń datę z protokołu"));
    // Belongs to the form rather than to the date grid, since it has to exist before the grid is
    // built.
    NextDatePopupMenu = new QMenu(this);
    NextDatePopupMenu->setObjectName(QStringLiteral("NextDatePopupMenu"));
    NextDatePopupMenu->addAction(ProtNextDateAddAction);
    NextDatePopupMenu->addAction(ProtNextDateRemoveAction);
    // Each entry pairs its caption with a number of months, so years are given as multiples of
    // twelve: one year is 12, five years 60.
    const QList<QPair<QString, int>> periods { { tr("1 miesiąc"), 1 }, { tr("2 miesiące"), 2 },
        { tr("3 miesięce"), 3 }, { tr("4 miesiące"), 4 }, { tr("&6 miesięcy"), 6 }, { tr("&1 rok"), 12 },
        { tr("&2 lata"), 24 }, { tr("&3 lata"), 36 }, { tr("&4 lata"), 48 }, { tr("&5 lat"), 60 } };
    for (const auto& [caption, months] : periods) {
        QAction* item = NextDatePopupMenu->addAction(caption);
        item->setData(months);
        // The number is copied into a capture of its own: C++17 does not allow capturing a
        // structured binding directly, and the loop variable is gone by the time the entry is
        // chosen.
        connect(item, &QAction::triggered, this, [this, m = months] { NextDatePeriod(m); });
    }
    auto* change = NewAction("ProtNextDateChagneAction", tr("Termin"), tr("Określ datę"));
    connect(change, &QAction::triggered, this, [this] { NextDatePopupMenu->popup(QCursor::pos()); });
    connect(ProtNextDateAddAction, &QAction::triggered, this, [this] {
        // A value refused while being taken over stops the action here, before anything is saved
        // or a row is added.
        if (!TakeTyped())
            return;
        SaveProtocol();
        // The new row is posted at once, still without a date. It is then the row NextDatePeriod
        // edits when a period is picked from the menu.
        if (ProtData->BeginProtocolEdit() && ProtData->p_nextdates_client->Append())
            ProtData->p_nextdates_client->Post();
        if (NextDateXDBGrid)
            NextDateXDBGrid->setFocus();
    });
    connect(ProtNextDateRemoveAction, &QAction::triggered, this, [this] {
        if (ProtData->BeginProtocolEdit() && !ProtData->p_nextdates_client->IsEmpty())
            ProtData->p_nextdates_client->Delete();
        if (NextDateXDBGrid)
            NextDateXDBGrid->setFocus();
    });
    EditNotesAction = NewAction("EditNotesAction", tr("Otwórz edytor uwag i wniosków"), tr("Edytuj uwagi"));
    connect(EditNotesAction, &QAction::triggered, this, &TProtEditForm::EditNotesActionExecute);
}

// Lays out verdict, notes and lists on the left, print options and documents on the right. It uses
// the actions from BuildNotesActions and should be called through EnsureNotesPane, which guards
// against a second build. The verdict and option controls are bound to their fields as they are
// made; the notes are not, and go through NotesToEditor and NotesFromEditor.
QWidget* TProtEditForm::BuildNotesPaneContents()
{
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    auto* split = new QSplitter(Qt::Horizontal, pane);
    split->setToolTip(tr("Dodatkowe ustawienia oraz dokumenty"));
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* decisionHeader = new QHBoxLayout;
    decisionHeader->addWidget(new QLabel(tr("<b>Orzeczenie</b>"), left), 1);
    auto* decisionMenu = new QMenu(this);
    decisionMenu->setObjectName(QStringLiteral("DecisionPopupMenu"));
    decisionMenu->addAction(DecisionsAddToDBAction);
    decisionMenu->addAction(DecisionsOpenDBAction);
    auto* decisionButton = new TMenuToolButton(left);
    decisionButton->setText(QStringLiteral("..."));
    decisionButton->setMenu(decisionMenu);
    // The button has no action of its own, so any press opens the menu. The notes button further
    // down differs: its body runs the default action and just its arrow opens the menu.
    decisionButton->setPopupMode(QToolButton::InstantPopup);
    decisionHeader->addWidget(decisionButton);
    leftLayout->addLayout(decisionHeader);
    DecisionMemo = new QPlainTextEdit(left);
    DecisionMemo->setObjectName(QStringLiteral("DecisionMemo"));
    // Limits the verdict to about four lines, so the notes get the rest: with a line spacing of 16
    // that is 4 * 16 + 12 = 76 pixels. Longer verdicts scroll.
    DecisionMemo->setMaximumHeight(4 * DecisionMemo->fontMetrics().lineSpacing() + 12);
    m_binder->bindMemo(DecisionMemo, QStringLiteral("decision"));
    leftLayout->addWidget(DecisionMemo);
    // The title and the button each have a row of their own: no language cuts either.
    auto* notesHeaderPanel = new QWidget(left);
    auto* notesHeader = new QVBoxLayout(notesHeaderPanel);
    notesHeader->setContentsMargins(0, 0, 0, 0);
    notesHeader->setSpacing(2);
    notesHeader->addWidget(new QLabel(tr("<b>Edytor uwag i wniosków</b>"), notesHeaderPanel));
    auto* notesMenu = new QToolButton(notesHeaderPanel);
    notesMenu->setObjectName(QStringLiteral("NotesMenuButton"));
    notesMenu->setDefaultAction(NotesFromMeasAction);
    notesHeader->addWidget(notesMenu, 0, Qt::AlignLeft);
    // The notes and the lists below them share the height; the user may move the line between.
    auto* notesSplit = new QSplitter(Qt::Vertical, left);
    notesSplit->setObjectName(QStringLiteral("NotesListsSplitter"));
    notesSplit->setChildrenCollapsible(false);
    auto* notesPart = new QWidget(notesSplit);
    auto* notesLayout = new QVBoxLayout(notesPart);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->addWidget(notesHeaderPanel);
    NotesEditor = new QTextEdit(notesPart);
    // Room for a few notes however small the window: the page scrolls instead.
    NotesEditor->setMinimumHeight(8 * NotesEditor->fontMetrics().lineSpacing() + 8);
    NotesEditor->setObjectName(QStringLiteral("LMDDBRichEditNotes"));
    // Tab moves to the next control instead of entering a tab character, so the notes do not trap
    // keyboard users.
    NotesEditor->setTabChangesFocus(true);
    // Has to come before the next line: the editor was created just above, and this call is what
    // gives it the NotesPopupMenu looked up there.
    HookNotesEditor();
    notesMenu->setMenu(NotesEditor->findChild<QMenu*>(QStringLiteral("NotesPopupMenu")));
    notesMenu->setPopupMode(QToolButton::MenuButtonPopup);
    notesLayout->addWidget(NotesEditor, 1);
    NotesToEditor();
    // Connected after the first filling, which therefore raises no signal here; later fillings are
    // kept out by m_showingNotes. A change by the user puts the protocol into the editing state at
    // once, but the text itself stays in the editor until NotesFromEditor writes it to the field.
    connect(NotesEditor, &QTextEdit::textChanged, this, [this] {
        if (!m_showingNotes && ProtData->BeginProtocolEdit())
            ProtData->prot_client->Edit();
    });
    notesSplit->addWidget(BuildListsPanel());
    notesSplit->setStretchFactor(0, 1);
    notesSplit->setStretchFactor(1, 1);
    leftLayout->addWidget(notesSplit, 1);

    auto* right = new QGroupBox(tr("Dodatkowe opcje tego protokołu"), split);
    right->setObjectName(QStringLiteral("DecisionPanel"));
    auto* options = new QVBoxLayout(right);
    options->addWidget(new QLabel(tr("Określ format wydruku:"), right));
    auto* format = new TCompactCombo(20, right);
    format->setObjectName(QStringLiteral("PrintFormatCombo"));
    // The position in this list is what the field stores: 0 classic, 1 spacious, 2 concise.
    // Reordering the entries or inserting one in between would change the meaning of protocols
    // already saved; a new format belongs at the end.
    format->addItems({ tr("Wydruk klasyczny - Nagłówek + Wyniki + Podsumowanie (+ Załączniki)"),
        tr("Wydruk przestronny - Strona tytułowa + Wyniki pomiarów (+ Załączniki)"),
        tr("Wydruk zwięzły - Tylko wyniki pomiarów (+ Załączniki)") });
    // A protocol without a format (an older file, another program's) prints the classic one.
    m_binder->bindComboIndex(format, QStringLiteral("printformat"), 0);
    options->addWidget(format);
    auto* nonoparse = new QCheckBox(tr("Nie stosuj wzorca dla numeru protokołu."), right);
    m_binder->bindCheck(nonoparse, QStringLiteral("nonoparse"), 1, 0);
    options->addWidget(nonoparse);
    auto* pagebreaks = new QCheckBox(tr("Drukuj wyniki od nowej strony"), right);
    m_binder->bindCheck(pagebreaks, QStringLiteral("pagebreaks"), 1, 0);
    options->addWidget(pagebreaks);
    BuildDocsPanel(right);
    // The options get the width of their whole tool bar when there is room; the notes the rest.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    layout->addWidget(split);
    return pane;
}

// Opens the catalogue with the present verdict in its text box and, when accepted, takes the text
// back. The result goes into the protocol's field rather than into DecisionMemo, which shows it
// through its binding. It stays an unsaved change here.
void TProtEditForm::DecisionsOpenDBActionExecute()
{
    // The action can be started before the notes page was ever shown, and DecisionMemo is read
    // below.
    EnsureNotesPane();
    TDecisionsDlg dialog(m_dataProt, window());
    // The protocol verdicts are the catalogue's entries of kind 0.
    dialog.SetKindFilter(0);
    dialog.NotesMemo->setPlainText(DecisionMemo->toPlainText());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Put back before the result is looked at, so that the filter is also lifted when the user
    // cancels.
    dialog.SetKindFilter(-1);
    if (!ok || !ProtData->BeginProtocolEdit())
        return;
    DataSet& prot = *ProtData->prot_client;
    // A protocol already being edited is used as it is; Edit is called only when it is not. If
    // that fails, the old verdict stays.
    if (prot.Editing() || prot.Edit())
        prot.FieldByName(QStringLiteral("decision")).SetValue(dialog.NotesMemo->toPlainText());
    DecisionMemo->setFocus();
}

// Adds the selected part of the verdict to the catalogue, or the whole text when nothing is
// selected, as an entry of kind 0, the kind the catalogue is filtered by for protocols.
void TProtEditForm::DecisionsAddToDBActionExecute()
{
    EnsureNotesPane();
    SqlDataSet& decisions = *m_dataProt.decisions_sql;
    // The catalogue may not have been opened yet in this session; if it cannot be, the action ends
    // before the question is asked.
    if (!decisions.Active() && !decisions.Open())
        return;
    if (!Prompt::current().confirm(LoadStr(20150)))
        return;
    // Qt separates the lines of a selection with the character U+2029, not with a newline. It is
    // turned back below, so a selection of two lines is stored as two lines, like the text from
    // toPlainText.
    QString selected = DecisionMemo->textCursor().selectedText();
    if (!decisions.Append())
        return;
    decisions.FieldByName(QStringLiteral("kind_id")).SetValue(0);
    decisions.FieldByName(QStringLiteral("description"))
        .SetValue(selected.isEmpty() ? DecisionMemo->toPlainText()
                                     : selected.replace(QChar(0x2029), QLatin1Char('\n')));
    // Both steps have to succeed: Post accepts the row locally, ApplyUpdates sends it to the
    // database. If either fails the pending row is dropped, so it cannot go out with a later
    // entry.
    if (decisions.Post() && decisions.ApplyUpdates())
        Prompt::current().information(LoadStr(20160));
    else
        decisions.CancelUpdates();
}

// Fills the editor from the protocol's notes field, which may hold RTF or plain text. It is
// harmless before the pane is built, since there is no editor to fill then.
void TProtEditForm::NotesToEditor()
{
    if (!NotesEditor)
        return;
    // Raised for the whole filling, because clearing and loading both emit textChanged, and the
    // handler would take that for typing and start an edit of the protocol.
    m_showingNotes = true;
    // One character of the field stands for one byte of RTF, hence Latin-1 here and in
    // NotesFromEditor; the two must stay matched. With no open protocol or no row the bytes are
    // empty and the editor ends up blank.
    const QByteArray rtf = ProtData->prot_client->Active() && !ProtData->prot_client->IsEmpty()
        ? ProtData->prot_client->FieldByName(QStringLiteral("notes")).AsString().toLatin1()
        : QByteArray();
    NotesEditor->clear();
    // The opening of the text decides: notes starting with {\rtf1 are read as RTF, while a plain
    // note such as "Brak uwag" is shown as it stands.
    if (rtf.startsWith("{\\rtf"))
        Rtf::read(rtf, NotesEditor->document());
    else
        NotesEditor->setPlainText(QString::fromLatin1(rtf));
    // Loading marks the document as modified. Without this reset NotesFromEditor would write back
    // notes that nobody has touched.
    NotesEditor->document()->setModified(false);
    m_showingNotes = false;
}

// The way back from NotesToEditor. It does nothing without an editor, a change or an open
// protocol, so it can be called at any time. The result is always RTF: a note stored as plain text
// becomes RTF after its first change.
void TProtEditForm::NotesFromEditor()
{
    if (!NotesEditor || !NotesEditor->document()->isModified() || !ProtData->prot_client->Active())
        return;
    DataSet& prot = *ProtData->prot_client;
    if (prot.Editing() || prot.Edit()) {
        prot.FieldByName(QStringLiteral("notes"))
            .SetValue(QString::fromLatin1(Rtf::write(*NotesEditor->document())));
        // Cleared only once the text is in the field. If the protocol refused to be edited, the
        // mark stays and the next call tries again.
        NotesEditor->document()->setModified(false);
    }
}

// Inserts the remarks gathered from the measurements at the cursor, replacing a selection if there
// is one; other notes stay. Running it twice inserts the list twice.
void TProtEditForm::NotesFromMeasActionExecute()
{
    EnsureNotesPane();
    const QString text = NotesFromMeas(*ProtData, *m_dataProt.p_kind_sql, Settings.ResultNo);
    if (text.isEmpty())
        return;
    QString inserted = text;
    // The generated text ends its lines with CR LF, while the editor starts a new paragraph at LF;
    // the pairs are reduced so that no stray CR is left in the notes.
    NotesEditor->textCursor().insertText(inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Writes the notes to the field straight away, which works because the insertion has marked
    // the document as modified.
    NotesFromEditor();
}

} // namespace vorlix
