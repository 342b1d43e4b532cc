// The five pages of "Przetwarzanie pomiarów" and their controls.

#include "tabletools/ui/measmnipdlg.h"

#include "base/ui/flowlayout.h"
#include "base/ui/numberedit.h"
#include "shell/messages.h"
#include "shell/ui/gridheaderview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix
{

namespace
{
    // A titled box of radio buttons; the group's ids are the items' indexes.
    QButtonGroup* radioGroup(QWidget* page, const char* name, const QString& title, const QStringList& items,
        int checked, QWidget** box = nullptr, int columns = 1)
    {
        auto* frame = new QGroupBox(title, page);
        frame->setObjectName(QString::fromLatin1(name));
        auto* layout = new QGridLayout(frame);
        auto* group = new QButtonGroup(frame);
        group->setObjectName(QString::fromLatin1(name));
        // Rounds up, and the buttons then fill column by column. 14 items in 3 columns give (14 +
        // 2) / 3 = 5 rows, so item 5 opens the second column and item 13 sits in row 3 of the
        // third. With one column each item gets its own row.
        const int rows = int((items.size() + columns - 1) / columns);
        for (int i = 0; i < items.size(); ++i) {
            auto* button = new QRadioButton(items[i], frame);
            // The explicit id is the contract with the handlers, which compare checkedId() with
            // these positions; reordering a list of items changes what they do.
            group->addButton(button, i);
            layout->addWidget(button, i % rows, i / rows);
        }
        // An index outside the list finds no button, and the group then starts with nothing
        // checked and checkedId() at -1.
        if (QAbstractButton* b = group->button(checked))
            b->setChecked(true);
        // Handed out for callers that enable, hide or place the frame themselves; others get it
        // through groupBox.
        if (box)
            *box = frame;
        return group;
    }

    // Finds the frame again through the first button, whose parent it is; a group without buttons
    // has nothing to go by and gives null.
    QWidget* groupBox(QButtonGroup* group)
    {
        return group->buttons().isEmpty() ? nullptr : group->buttons().first()->parentWidget();
    }

    // Built on each call: the texts follow the language in force.
    QStringList WhereToAdd()
    {
        // The order matters: each user of this list takes id 1 as "at the end of the table".
        return { QCoreApplication::translate("vorlix::TMeasMnipDlg", "&Poniżej bieżącej pozycji"),
            QCoreApplication::translate("vorlix::TMeasMnipDlg", "Na &końcu tabeli") };
    }
} // namespace

// Builds the page for copying rows and for the clipboard. It is added to the stack first and is
// therefore the one shown until SetPage picks another.
void TMeasMnipDlg::BuildCopyPage()
{
    CopyMeasTabSheet = new QWidget(PageControl);
    CopyMeasTabSheet->setObjectName(QStringLiteral("CopyMeasTabSheet"));
    auto* layout = new QVBoxLayout(CopyMeasTabSheet);
    auto* form = new QFormLayout;
    NoOfCopiesLMDSpinEdit = new QSpinBox(CopyMeasTabSheet);
    NoOfCopiesLMDSpinEdit->setObjectName(QStringLiteral("NoOfCopiesLMDSpinEdit"));
    NoOfCopiesLMDSpinEdit->setRange(1, 1000);
    NoOfCopiesLMDSpinEdit->setMaximumWidth(100);
    form->addRow(tr("&Liczba kopii:"), NoOfCopiesLMDSpinEdit);
    layout->addLayout(form);
    // The extra third choice gets id 2 and concerns pasting alone: PasteFromClipboardBtnClick
    // passes it on as the place. New rows go to the end by default.
    CopyWhereToAddRadioGroup = radioGroup(CopyMeasTabSheet, "CopyWhereToAddRadioGroup",
        tr("Miejsce dodawanie nowych pomiarów: "), WhereToAdd() + QStringList { tr("Wypełniaj") }, 1);
    layout->addWidget(groupBox(CopyWhereToAddRadioGroup));
    auto* other = new QGroupBox(tr("Inne opcje "), CopyMeasTabSheet);
    auto* buttons = new QVBoxLayout(other);
    CopyToClipboardBtn = new QPushButton(tr("&Skopiuj do schowka"), other);
    PasteFromClipboardBtn = new QPushButton(tr("Wstaw ze schowka"), other);
    CopyColumnToClipboardBtn = new QPushButton(tr("&Skopiuj kolumnę do schowka"), other);
    for (QPushButton* b : { CopyToClipboardBtn, PasteFromClipboardBtn, CopyColumnToClipboardBtn })
        buttons->addWidget(b);
    layout->addWidget(other);
    layout->addStretch();
    // Each closes the dialog after its action.
    connect(CopyToClipboardBtn, &QPushButton::clicked, this, [this] {
        // Closing is done here and not in the handler, because the handlers also serve callers
        // that have not opened the dialog.
        CopytoClipboardBtnClick();
        accept();
    });
    connect(PasteFromClipboardBtn, &QPushButton::clicked, this, [this] {
        // The paste goes through Run and has finished when this returns, so accept is not held
        // back by the running flag.
        PasteFromClipboardBtnClick();
        accept();
    });
    connect(CopyColumnToClipboardBtn, &QPushButton::clicked, this, [this] {
        CopyColumntoClipboardBtnClick();
        accept();
    });
    PageControl->addWidget(CopyMeasTabSheet);
}

// Builds the page that fills a column. All variants of the value input are created here;
// FilllTabSheetShow then shows those that suit the current column.
void TMeasMnipDlg::BuildFillPage()
{
    FilllTabSheet = new QWidget(PageControl);
    FilllTabSheet->setObjectName(QStringLiteral("FilllTabSheet"));
    auto* layout = new QVBoxLayout(FilllTabSheet);
    auto* valueBox = new QGroupBox(tr("Wypełnij wartość: "), FilllTabSheet);
    auto* value = new QVBoxLayout(valueBox);
    FieldLabel = new QLabel(valueBox);
    FieldLabel->setObjectName(QStringLiteral("FieldLabel"));
    // font() returns a copy, so the bold version has to be set back on the label.
    QFont bold = FieldLabel->font();
    bold.setBold(true);
    FieldLabel->setFont(bold);
    // The edit and the combo box share one place in the layout. At most one is visible once the
    // page has been prepared, and a hidden widget takes no room.
    ValueEdit = new QLineEdit(valueBox);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    ValueComboBox = new QComboBox(valueBox);
    ValueComboBox->setObjectName(QStringLiteral("ValueComboBox"));
    value->addWidget(FieldLabel);
    value->addWidget(ValueEdit);
    value->addWidget(ValueComboBox);

    // Spread and decimals sit in one panel so that they can be shown or hidden together.
    // ValueEditChange also takes the panel's state as the sign of a number column.
    RandomPanel = new QWidget(valueBox);
    RandomPanel->setObjectName(QStringLiteral("RandomPanel"));
    auto* random = new QHBoxLayout(RandomPanel);
    random->setContentsMargins(0, 0, 0, 0);
    RandomLMDSpinEdit = new QSpinBox(RandomPanel);
    RandomLMDSpinEdit->setObjectName(QStringLiteral("RandomLMDSpinEdit"));
    // A percentage either way of the value; 0 means no spread.
    RandomLMDSpinEdit->setRange(0, 100);
    RandomLMDSpinEdit->setSuffix(QStringLiteral(" %"));
    DecPlaceLMDSpinEdit = new QSpinBox(RandomPanel);
    DecPlaceLMDSpinEdit->setObjectName(QStringLiteral("DecPlaceLMDSpinEdit"));
    // Also caps the count ValueEditChange takes from the typed text: twelve typed places end up as
    // 10.
    DecPlaceLMDSpinEdit->setRange(0, 10);
    // The labels' mnemonics go to their fields.
    auto* rangeLabel = new QLabel(tr("Za&kres (+/-):"), RandomPanel);
    rangeLabel->setBuddy(RandomLMDSpinEdit);
    auto* placesLabel = new QLabel(tr("&miejsc po przecinku"), RandomPanel);
    placesLabel->setBuddy(DecPlaceLMDSpinEdit);
    random->addWidget(rangeLabel);
    random->addWidget(RandomLMDSpinEdit);
    random->addWidget(DecPlaceLMDSpinEdit);
    random->addWidget(placesLabel);
    random->addStretch();
    value->addWidget(RandomPanel);

    // The counterpart for text columns; the start field is enabled only while the box is checked.
    AutoNumPanel = new QWidget(valueBox);
    AutoNumPanel->setObjectName(QStringLiteral("AutoNumPanel"));
    auto* autoNum = new QHBoxLayout(AutoNumPanel);
    autoNum->setContentsMargins(0, 0, 0, 0);
    AutoNumCheckBox = new QCheckBox(tr("&Numeruj od:"), AutoNumPanel);
    AutoNumCheckBox->setObjectName(QStringLiteral("AutoNumCheckBox"));
    AutoNumCheckBox->setToolTip(tr("Wyliczenie dodawane jest na końcu, ale wprowadzenie w "
                                   "tekście znaku # pozwala na wyliczanie wewnątrz."));
    // A plain line edit, since the start is passed on as text and not as a number.
    AutoNumEdit = new QLineEdit(AutoNumPanel);
    AutoNumEdit->setObjectName(QStringLiteral("AutoNumEdit"));
    autoNum->addWidget(AutoNumCheckBox);
    autoNum->addWidget(AutoNumEdit);
    autoNum->addStretch();
    value->addWidget(AutoNumPanel);
    layout->addWidget(valueBox);

    auto* rangeBox = new QGroupBox(tr("Zakres wypełnienia"), FilllTabSheet);
    auto* range = new QGridLayout(rangeBox);
    RecordsRadioGroup = new QButtonGroup(rangeBox);
    const QStringList ranges { tr("W&szystkie rekordy"), tr("&Zaznaczone rekordy"),
        tr("&Dodaj nowe pomiary") };
    const char* names[] = { "AllRecordsRadioBtn", "SelRecordsRadioBtn", "NewRecordsRadioBtn" };
    // The index becomes the button id, and FillValues casts that id to the range enum. Titles,
    // object names and enum must stay in the same order.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(ranges[i], rangeBox);
        b->setObjectName(QString::fromLatin1(names[i]));
        RecordsRadioGroup->addButton(b, i);
        range->addWidget(b, i, 0);
    }
    // Checked before the signals are connected. UpdateEnabled at this point would reach for the
    // count field and the place box, which do not exist yet.
    RecordsRadioGroup->button(0)->setChecked(true);
    NewLMDSpinEdit = new QSpinBox(rangeBox);
    NewLMDSpinEdit->setObjectName(QStringLiteral("NewLMDSpinEdit"));
    NewLMDSpinEdit->setRange(1, 1000);
    NewLMDSpinEdit->setMaximumWidth(100);
    // Row 2 is that of the third radio button, so the count stands beside the choice it belongs
    // to.
    range->addWidget(NewLMDSpinEdit, 2, 1);
    // The frame's address goes into FillWhereToAddBox because the whole box is enabled or disabled
    // with the range.
    FillWhereToAddRadioGroup
        = radioGroup(rangeBox, "FillWhereToAddRadioGroup", QString(), WhereToAdd(), 1, &FillWhereToAddBox);
    range->addWidget(FillWhereToAddBox, 3, 0, 1, 2);
    layout->addWidget(rangeBox);
    layout->addStretch();

    // UpdateEnabled touches controls of the groups page too, so neither of these signals may fire
    // until all pages are built. A radio change raises idToggled twice, for the button left and
    // the one taken, and the second call ends with the final state.
    connect(AutoNumCheckBox, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(RecordsRadioGroup, &QButtonGroup::idToggled, this, [this] { UpdateEnabled(); });
    // textEdited reports the user's typing only. With textChanged, the setText in
    // FilllTabSheetShow would reset the decimals as well.
    connect(ValueEdit, &QLineEdit::textEdited, this, &TMeasMnipDlg::ValueEditChange);
    PageControl->addWidget(FilllTabSheet);
}

// Builds the page that adds the rows of a cable. Nothing is enabled or disabled here;
// TabSheetKableShow does that by the protocol.
void TMeasMnipDlg::BuildCablePage()
{
    TabSheetKable = new QWidget(PageControl);
    TabSheetKable->setObjectName(QStringLiteral("TabSheetKable"));
    // The cable's fields go beside the kinds, or below them where a language words the kinds long.
    auto* layout = new FlowLayout(TabSheetKable, 6);
    // The ids are the measurement types AddCable passes on. The first eight have a fixed wire
    // count in LMDRadioGroupMeasTypeChange, the six control cables after them a free one. The
    // final 3 is the item checked at first, the four-wire L1 - L2 - L3 - PEN, not a number of
    // columns.
    LMDRadioGroupMeasType = radioGroup(TabSheetKable, "LMDRadioGroupMeasType", tr("Rodzaj pomiaru: "),
        { tr("Kabel 2-żyłowy L1 - PEN"), tr("Kabel 3-żyłowy L1 - P E - N"),
            tr("Kabel 4-żyłowy L1 - L2 - L3 - N"), tr("Kabel 4-żyłowy L1 - L2 - L3 - PEN"),
            tr("Kabel 4-żyłowy L1 - L2 - L3 - PE"),
            tr("Kabel 4-żyłowy - przewód czynny do pozostałych zwartych"),
            tr("Kabel 5-żyłowy - przewód czynny do pozostałych zwartych"),
            tr("Kabel 5-żyłowy L1 - L2 - L3 - PE - N"), tr("Kabel sterowniczy - pomiary dokładny"),
            tr("Kabel sterowniczy - pomiary każdej żyły do masy N"),
            tr("Kabel sterowniczy - pomiary każdej żyły do masy PE"),
            tr("Kabel sterowniczy - pomiary żył sąsiadujących"),
            tr("Kabel sterowniczy - przewód czynny do pozostałych zwartych"),
            tr("Kabel sterowniczy - przewód czynny do pozostałych zwartych i uziemionych") },
        3);
    layout->addWidget(groupBox(LMDRadioGroupMeasType));
    auto* cable = new QWidget(TabSheetKable);
    cable->setObjectName(QStringLiteral("CablePanel"));
    auto* right = new QVBoxLayout(cable);
    right->setContentsMargins(0, 0, 0, 0);
    auto* typeBox = new QGroupBox(tr("Typ kabla: "), cable);
    auto* type = new QFormLayout(typeBox);
    // Makes a combo box inside the type box. An editable one takes free text, so the lists below
    // are suggestions and the value read later need not be in them.
    auto combo = [&](const char* name, const QStringList& items, bool editable) {
        auto* c = new QComboBox(typeBox);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        c->setEditable(editable);
        return c;
    };
    LMDLabeledListComboBoxCableType = combo("LMDLabeledListComboBoxCableType",
        { "Kabel NAYY-J", "Kabel N2XH", "Kabel NHXH", "Kabel H07RN-F", "Kabel NYM", "Kabel NYY", "Kabel YAKY",
            "Kabel YDY", "Kabel YDYp", "Kabel YKXS", "Kabel YKY", "Kabel YLY" },
        true);
    // A filled combo box starts on its first entry; clearing the text keeps that cable type from
    // being used unasked.
    LMDLabeledListComboBoxCableType->setCurrentText(QString());
    // The five insulation kinds the cable verdict recognises.
    LMDLabeledListComboBoxIsoType = combo("LMDLabeledListComboBoxIsoType",
        { "Polwinitowa", "Polietylenowa", "Gumowa", "Papierowa", "Bezhalogenowa" }, true);
    // Cleared for the same reason: no insulation is assumed until the user names one.
    LMDLabeledListComboBoxIsoType->setCurrentText(QString());
    LMDLabeledExtSpinEditWireCount = new QSpinBox(typeBox);
    LMDLabeledExtSpinEditWireCount->setObjectName(QStringLiteral("LMDLabeledExtSpinEditWireCount"));
    // The lower bound of 1 rules out a cable without wires; for the fixed kinds the value is set
    // by the program and the field is locked.
    LMDLabeledExtSpinEditWireCount->setRange(1, 999);
    // Kept as text with a decimal comma and not translated; AddCable passes on exactly what stands
    // in the field.
    LMDLabeledListComboBoxProfile = combo("LMDLabeledListComboBoxProfile",
        { "0,25", "0,35", "0,5", "0,75", "1", "1,5", "2,5", "4", "6", "10", "16", "25", "35", "50", "70",
            "95", "120", "150", "185", "240", "300", "400", "500", "700" },
        true);
    LMDLabeledListComboBoxProfile->setCurrentText(QStringLiteral("2,5"));
    LMDLabeledExtSpinEditLength = new TNumberSpinBox(typeBox);
    LMDLabeledExtSpinEditLength->setObjectName(QStringLiteral("LMDLabeledExtSpinEditLength"));
    // Set before the value, because a double spin box stops at 99.99 by default and would cut the
    // 100 below.
    LMDLabeledExtSpinEditLength->setRange(0, 99999);
    LMDLabeledExtSpinEditLength->setDecimals(1);
    LMDLabeledExtSpinEditLength->setValue(100);
    LMDLabeledExtSpinEditLength->setSuffix(QStringLiteral(" m"));
    type->addRow(tr("Opis kabla:"), LMDLabeledListComboBoxCableType);
    type->addRow(tr("Rodzaj izolacji"), LMDLabeledListComboBoxIsoType);
    type->addRow(tr("Liczba żył:"), LMDLabeledExtSpinEditWireCount);
    type->addRow(tr("Przekrój: (mm²)"), LMDLabeledListComboBoxProfile);
    type->addRow(tr("Długość:"), LMDLabeledExtSpinEditLength);
    right->addWidget(typeBox);
    auto* resultsBox = new QGroupBox(tr("Wyniki pomiarów: "), cable);
    auto* results = new QFormLayout(resultsBox);
    // Not editable, so what AddCable reads is one of the two stored words, or nothing when
    // TabSheetKableShow has cleared the selection.
    LMDLabeledListComboBoxContinuity = new QComboBox(resultsBox);
    LMDLabeledListComboBoxContinuity->setObjectName(QStringLiteral("LMDLabeledListComboBoxContinuity"));
    // The rows take the stored words; the list reads in the language in force.
    for (const QString& word : { QStringLiteral("Tak"), QStringLiteral("Nie") })
        LMDLabeledListComboBoxContinuity->addItem(VerdictWord(word), word);
    // Free text without a validator; it reaches the operation as typed.
    LMDLabeledEditResistance = new QLineEdit(resultsBox);
    LMDLabeledEditResistance->setObjectName(QStringLiteral("LMDLabeledEditResistance"));
    results->addRow(tr("Ciągłość:"), LMDLabeledListComboBoxContinuity);
    results->addRow(tr("Rezystancja zmierzona: (MOhm)"), LMDLabeledEditResistance);
    right->addWidget(resultsBox);
    // The untitled box needs no member of its own, since the place applies to each cable kind and
    // is never disabled.
    KableWhereToAddRadioGroup = radioGroup(cable, "KableWhereToAddRadioGroup", QString(), WhereToAdd(), 1);
    right->addWidget(groupBox(KableWhereToAddRadioGroup));
    right->addStretch();
    layout->addWidget(cable);
    // idClicked comes from the user's clicks only. The item checked above raises nothing, which is
    // why TabSheetKableShow calls the handler itself.
    connect(
        LMDRadioGroupMeasType, &QButtonGroup::idClicked, this, &TMeasMnipDlg::LMDRadioGroupMeasTypeChange);
    PageControl->addWidget(TabSheetKable);
}

// Builds the page of circuit groups: the groups on the left, the circuits of the current one on
// the right, each with its buttons below. The lists stay without a model until FormShow has a
// database.
void TMeasMnipDlg::BuildGroupsPage()
{
    GroupsTabSheet = new QWidget(PageControl);
    GroupsTabSheet->setObjectName(QStringLiteral("GroupsTabSheet"));
    auto* layout = new QGridLayout(GroupsTabSheet);
    auto grid = [&](const char* name) {
        auto* view = new QTableView(GroupsTabSheet);
        view->setObjectName(QString::fromLatin1(name));
        // The two lists share the width: a long column title wraps.
        view->setHorizontalHeader(new GridHeaderView(view));
        // Whole rows, one at a time, to match datasets that have a single current record.
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        return view;
    };
    GroupDBGrid = grid("GroupDBGrid");
    CircuitsDBGrid = grid("CircuitsDBGrid");
    // Keeps a key press from opening the drop-down by accident. GroupNavigator calls edit()
    // directly, which works whatever the triggers are.
    CircuitsDBGrid->setEditTriggers(QAbstractItemView::DoubleClicked);
    auto* groupNav = new QHBoxLayout;
    // Without a hint of its own a button repeats its caption as the tooltip.
    auto navButton = [&](QHBoxLayout* bar, const QString& text, const QString& hint = {}) {
        auto* b = new QToolButton(GroupsTabSheet);
        b->setText(text);
        b->setToolTip(hint.isEmpty() ? text : hint);
        bar->addWidget(b);
        return b;
    };
    // Both lists have buttons with the same captions; what tells them apart is the number each
    // passes to GroupNavigator further down.
    QToolButton* add = navButton(groupNav, tr("Dodaj"));
    QToolButton* remove = navButton(groupNav, tr("Usuń"));
    QToolButton* save = navButton(groupNav, tr("Zapisz"));
    GroupsAllButton = navButton(groupNav, tr("Wszystkie"), tr("Kliknij aby pokazać/Ukryć wszystkie grupy"));
    GroupsAllButton->setObjectName(QStringLiteral("GroupsAllButton"));
    groupNav->addStretch();
    auto* circuitNav = new QHBoxLayout;
    QToolButton* addCircuit = navButton(circuitNav, tr("Dodaj"));
    QToolButton* removeCircuit = navButton(circuitNav, tr("Usuń"));
    QToolButton* editCircuit = navButton(circuitNav, tr("Edytuj"));
    circuitNav->addStretch();
    layout->addWidget(GroupDBGrid, 0, 0);
    layout->addWidget(CircuitsDBGrid, 0, 1);
    layout->addLayout(groupNav, 1, 0);
    layout->addLayout(circuitNav, 1, 1);

    auto* options = new QHBoxLayout;
    auto* copies = new QFormLayout;
    NoOfGroupCopiesLMDSpinEdit = new QSpinBox(GroupsTabSheet);
    NoOfGroupCopiesLMDSpinEdit->setObjectName(QStringLiteral("NoOfGroupCopiesLMDSpinEdit"));
    NoOfGroupCopiesLMDSpinEdit->setRange(1, 1000);
    NoOfGroupCopiesLMDSpinEdit->setMaximumWidth(100);
    copies->addRow(tr("&Liczba kopii:"), NoOfGroupCopiesLMDSpinEdit);
    options->addLayout(copies);
    // This choice is built but hidden and left out of the layout. Its checked item stays 1, so
    // InsertCircuitGroup passes allValues as true unless code checks the other button.
    QWidget* whatBox = nullptr;
    GroupsWhatToInsertRadioGroup
        = radioGroup(GroupsTabSheet, "GroupsWhatToInsertRadioGroup", tr("Kolumny do wstawienia: "),
            { tr("Tylko nazwa obwodu/urządzenia"), tr("Wszystkie wartości") }, 1, &whatBox);
    whatBox->hide();
    // Id 0 overwrites the selected rows and id 1, the default, adds new ones; UpdateEnabled and
    // InsertCircuitGroup both rely on these numbers.
    GroupsWhatToDoRadioGroup
        = radioGroup(GroupsTabSheet, "GroupsWhatToDoRadioGroup", tr("Sposób wstawiania nowych wartości: "),
            { tr("Nadpisuj zaznaczone wiersze"), tr("Dodawaj nowe pomiary") }, 1);
    groupBox(GroupsWhatToDoRadioGroup)
        ->setToolTip(tr("Aby wstawić tylko wartości zaznacz najpierw wiersze w tablei"));
    options->addWidget(groupBox(GroupsWhatToDoRadioGroup));
    // The frame is kept in a member because overwriting has no use for a place and disables it.
    GroupsWhereToAddRadioGroup = radioGroup(
        GroupsTabSheet, "GroupsWhereToAddRadioGroup", QString(), WhereToAdd(), 1, &GroupsWhereToAddBox);
    options->addWidget(GroupsWhereToAddBox);
    layout->addLayout(options, 2, 0, 1, 2);
    // Connected after the default has been checked, so building the page does not run
    // UpdateEnabled.
    connect(GroupsWhatToDoRadioGroup, &QButtonGroup::idToggled, this, [this] { UpdateEnabled(); });
    connect(GroupsAllButton, &QToolButton::clicked, this, &TMeasMnipDlg::GroupsAllButtonClick);
    // The numbers are GroupNavigator's codes. They do not follow the order of the circuit buttons:
    // delete is 3 and add is 4, and from 3 on they mean the circuit list.
    connect(add, &QToolButton::clicked, this, [this] { GroupNavigator(0); });
    connect(remove, &QToolButton::clicked, this, [this] { GroupNavigator(1); });
    connect(save, &QToolButton::clicked, this, [this] { GroupNavigator(2); });
    connect(removeCircuit, &QToolButton::clicked, this, [this] { GroupNavigator(3); });
    connect(addCircuit, &QToolButton::clicked, this, [this] { GroupNavigator(4); });
    connect(editCircuit, &QToolButton::clicked, this, [this] { GroupNavigator(5); });
    // Gives both lists F8 for deleting and the group list its own Enter. The filter compares the
    // watched object with these two views, so another widget would need a case there.
    GroupDBGrid->installEventFilter(this);
    CircuitsDBGrid->installEventFilter(this);
    PageControl->addWidget(GroupsTabSheet);
}

// Builds the page that spreads the values of one column over several; its list holds one item for
// each merge rule.
void TMeasMnipDlg::BuildMergePage()
{
    MergeValuesTabSheet = new QWidget(PageControl);
    MergeValuesTabSheet->setObjectName(QStringLiteral("MergeValuesTabSheet"));
    auto* layout = new QVBoxLayout(MergeValuesTabSheet);
    auto* label = new QLabel(tr("Konsolidacja pozwala na transformację danych zapisanych w aktywnej "
                                "(pierwszej) kolumnie do odpowiednich kolumn.\n"
                                "Wybór odpowiedniej \"specyfikacji\" pozwala na rozmieszczenie zgodnie "
                                "z mierzonym układem."),
        MergeValuesTabSheet);
    label->setWordWrap(true);
    layout->addWidget(label);
    // A tree widget used as a flat list with columns, hence no root decoration.
    MergeSpecListBox = new QTreeWidget(MergeValuesTabSheet);
    MergeSpecListBox->setObjectName(QStringLiteral("MergeSpecListBox"));
    MergeSpecListBox->setRootIsDecorated(false);
    MergeSpecListBox->setHeaderLabels(
        { tr("Specyfikacja konsolidacji"), tr("Ilość linii pomiarowych"), tr("Kolumny docelowe") });
    for (const QString& rule : MeasMnip::MergeRules()) {
        // A rule has at least four parts, and they are read by position without a check.
        // "A;3;B;x,y" shows as "A (B)", "3" and "x,y".
        const QStringList parts = rule.split(QLatin1Char(';'));
        auto* item = new QTreeWidgetItem(MergeSpecListBox,
            { parts[0] + QStringLiteral(" (") + parts[2] + QLatin1Char(')'), parts[1], parts[3] });
        // The targets are stored apart from the text shown, so ConsolidateValues does not depend
        // on what the columns display.
        item->setData(0, Qt::UserRole, parts[3]);
    }
    MergeSpecListBox->setColumnWidth(0, 330);
    // The count's title in whatever language.
    MergeSpecListBox->setColumnWidth(1, std::max(140, MergeSpecListBox->header()->sectionSizeHint(1)));
    layout->addWidget(MergeSpecListBox);
    PageControl->addWidget(MergeValuesTabSheet);
}

} // namespace vorlix
