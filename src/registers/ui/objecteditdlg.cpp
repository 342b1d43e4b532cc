/*
 * Builds the editor of one object: fields common to all types, one sheet of details per type, and
 * a tab for choosing another owner. Each field's widget is registered in m_bound with its column
 * name and type, and that table is how validation, the notice of changed records and Editor() find
 * the widgets of the current type. Values are loaded when the dialog is shown. OK checks the
 * numbers, hands the changes to RecordEdit and closes, stays open or rejects according to its
 * result. The owner is kept apart, as an id shown in two labels.
 */
#include "registers/ui/objecteditdlg.h"
#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/ui/flowlayout.h"
#include "base/ui/scrollablepage.h"
#include "shell/messages.h"
#include "shell/programlocale.h"

#include "base/prompt.h"
#include "base/ui/dateedit.h"
#include "base/ui/named.h"
#include "base/ui/textlimit.h"
#include "database/database.h"
#include "database/dbquery.h"
#include "registers/recordedit.h"
#include "registers/ui/changedrecordnotice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    QString DateFormat()
    {
        return ShortDateFormat(ProgramLocale());
    }

    QDateEdit* dateEdit(QWidget* parent, const char* name)
    {
        auto* edit = new TDateEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setDisplayFormat(DateFormat());
        // The minimum width is measured in the widget's own font, so a larger font widens the
        // field too.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 40);
        return edit;
    }

} // namespace

// Only builds and connects the widgets; the record's values come with showEvent. The helpers that
// make editors read field sizes from objects_sql, so its fields should be known by now for the
// length limits to apply.
TObjectEditDlg::TObjectEditDlg(TDataProt& database, QWidget* owner)
    : QDialog(owner)
    , m_database(database)
{
    setObjectName(QStringLiteral("ObjectEditDlg"));
    setWindowTitle(tr("Obiekty"));

    auto* basic = new QWidget;
    auto* identity = new QGroupBox(tr("Identyfikacja"), basic);
    auto* identityLayout = new QFormLayout(identity);
    identityLayout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_ownerLabels[0] = new QLabel(identity);
    m_ownerLabels[0]->setObjectName(QStringLiteral("OwnerLabel"));
    IdTxtEdit = LineEdit(-1, "id_txt");
    IdTxtEdit->setToolTip(tr("Kod kreskowy"));
    DescriptionEdit = LineEdit(-1, "description");
    QFont bold = DescriptionEdit->font();
    bold.setBold(true);
    DescriptionEdit->setFont(bold);
    identityLayout->addRow(tr("Właściciel obiektu lub urządzenia, zleceniodawca:"), m_ownerLabels[0]);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(tr("Identyfikator:")));
    codeRow->addWidget(IdTxtEdit);
    codeRow->addWidget(new QLabel(tr("Nazwa:")));
    codeRow->addWidget(DescriptionEdit, 1);
    identityLayout->addRow(codeRow);

    auto* details = new QGroupBox(tr("Dane szczegółowe"), basic);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(BuildDetails());

    auto* dates = new QGroupBox(tr("Terminy badań"), basic);
    // Each caption stays with its field; the pairs go onto a second row where the width runs short.
    auto* datesLayout = new FlowLayout(dates, 12);
    // Puts a caption and its field into one widget, so that the flow layout moves them as a unit.
    const auto pair = [dates, datesLayout](const QString& caption, QWidget* field) {
        auto* both = new QWidget(dates);
        auto* row = new QHBoxLayout(both);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(caption, both));
        row->addWidget(field);
        datesLayout->addWidget(both);
    };
    IntervalCombo = ValueCombo(-1, "test_interval", TestIntervals());
    TestDateEdit = dateEdit(dates, "TestDateEdit");
    NextDateEdit = dateEdit(dates, "NextDateEdit");
    IntervalCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The next date is derived from the other two fields, so the user can read it but not type it.
    NextDateEdit->setReadOnly(true);
    NextDateEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The date fields are not made by LineEdit or Combo, which register their own widgets, so they
    // are added to m_bound here.
    m_bound.push_back({ TestDateEdit, QStringLiteral("test_date"), -1 });
    m_bound.push_back({ NextDateEdit, QStringLiteral("test_nextdate"), -1 });
    pair(tr("Częstotliwość badań:"), IntervalCombo);
    pair(tr("Data badania"), TestDateEdit);
    pair(tr("Data następnego badania"), NextDateEdit);

    auto* basicLayout = new QVBoxLayout(basic);
    basicLayout->addWidget(identity);
    basicLayout->addWidget(details, 1);
    basicLayout->addWidget(dates);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The pages scroll on a small screen; the buttons stay in sight.
    PageControl->addTab(ScrollablePage(basic), tr("Dane &podstawowe"));
    PageControl->addTab(ScrollablePage(BuildOwnerTab()), tr("Zleceniodawca lub właściciel"));
    PageControl->setUsesScrollButtons(false);

    OkBtn = new QPushButton(tr("&OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);

    // Connected only after the combo has its items and both date fields exist. Adding the first
    // item changes the combo's index and would otherwise start a calculation during construction.
    connect(IntervalCombo, &QComboBox::currentIndexChanged, this, [this] { UpdateNextTestDate(); });
    connect(TestDateEdit, &QDateEdit::dateChanged, this, [this] { UpdateNextTestDate(); });
}

// Defined here, where RecordEdit is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TObjectEditDlg::~TObjectEditDlg() = default;

// Makes a text field for a column and registers it. The dialog is its parent until a layout on one
// of the pages takes it over.
QLineEdit* TObjectEditDlg::LineEdit(int type, const char* field)
{
    auto* edit = new QLineEdit(this);
    // The type keeps names apart when several sheets edit one column: serial_number gives
    // serial_numberEdit1 on sheet 1 and serial_numberEdit2 on sheet 2. Common fields, with type
    // -1, take the suffix 0.
    edit->setObjectName(QStringLiteral("%1Edit%2").arg(QString::fromLatin1(field)).arg(type < 0 ? 0 : type));
    // The column's size limits the typing. An unknown column or a size of 0 leaves the length
    // free.
    if (const Field* f = m_database.objects_sql->FindField(QString::fromLatin1(field)); f && f->Size() > 0)
        LimitTextLength(edit, f->Size());
    m_bound.push_back({ edit, QString::fromLatin1(field), type });
    return edit;
}

// The length limit matters only where the user can type, so it is set just for editable combos on
// text columns.
QComboBox* TObjectEditDlg::Combo(int type, const char* field, const QStringList& items, bool editable)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("%1Combo%2").arg(QString::fromLatin1(field)).arg(type < 0 ? 0 : type));
    combo->setEditable(editable);
    if (const Field* f = m_database.objects_sql->FindField(QString::fromLatin1(field));
        editable && f && f->DataType() == FieldType::Text)
        LimitTextLength(combo, f->Size());
    // Each text is also its item's data, so these lists can be read through currentData() in the
    // same way as those of ValueCombo.
    for (const QString& item : items)
        combo->addItem(item, item);
    m_bound.push_back({ combo, QString::fromLatin1(field), type });
    return combo;
}

// For columns that store a code and show a text. The visible text depends on the language, the
// item's data does not, so code must compare the data and never the text.
QComboBox* TObjectEditDlg::ValueCombo(int type, const char* field, const QList<ValueText>& items)
{
    // Starts as an empty, fixed list that Combo has already registered; the items follow with
    // their own data.
    QComboBox* combo = Combo(type, field, {}, false);
    const bool polish = CurrentLanguage() == Language::Polish;
    for (const ValueText& item : items) {
        // A Benning sequence's own name without the Polish note beside it; the rest from the catalogue.
        const QString benning = polish ? QString() : BenningSequenceName(item);
        combo->addItem(
            benning.isEmpty() ? LoadStrOfText(item.text) : QStringLiteral("Benning ST: ") + benning,
            item.value);
    }
    combo->setMaxVisibleItems(16);
    return combo;
}

// Makes the four detail sheets. One column may appear on several of them under different captions:
// voltage is a combo on sheets 0, 2 and 3, but the text field for the room on sheet 1.
QWidget* TObjectEditDlg::BuildDetails()
{
    DetailPages = new QStackedWidget(this);
    DetailPages->setObjectName(QStringLiteral("DetailPages"));
    // Each call adds a page and points form at its layout. The order of the calls is the page
    // index and has to match the type given to LineEdit and Combo below: the third call makes page
    // 2, whose fields carry type 2.
    auto sheet = [this](QFormLayout*& form) {
        auto* page = new QWidget;
        form = new QFormLayout(page);
        form->setContentsMargins(0, 0, 0, 0);
        DetailPages->addWidget(page);
    };
    QFormLayout* form = nullptr;
    sheet(form);
    form->addRow(tr("Lokalizacja:"), LineEdit(0, "address"));
    form->addRow(tr("Napięcie znamionowe:"),
        Combo(0, "voltage",
            { "220 V", "220/380 V", "230 V", "230/400 V", "1 kV", "6 kV", "10 kV", "15 kV", "20 kV", "30 kV",
                "110 kV", "220 kV", "400 kV" },
            true));

    sheet(form);
    form->addRow(tr("Lokalizacja:"), LineEdit(1, "address"));
    form->addRow(tr("Pomieszczenie:"), LineEdit(1, "voltage"));
    form->addRow(tr("Numer Seryjny:"), LineEdit(1, "serial_number"));
    auto* numbers = new QHBoxLayout;
    // Captures numbers by reference, so once numbers points to a new row the same lambda fills
    // that one.
    auto pair = [&](const QString& label, QWidget* editor) {
        numbers->addWidget(new QLabel(label));
        numbers->addWidget(editor);
    };
    pair(tr("Moc znamionowa [kW]"), LineEdit(1, "nominal_power"));
    pair(tr("Długość przewodu [m]"), LineEdit(1, "line_length"));
    pair(tr("Przekrój przew. [mm2]"), LineEdit(1, "line_cross"));
    form->addRow(numbers);
    numbers = new QHBoxLayout;
    QStringList counts;
    for (int i = 1; i <= 10; ++i)
        counts << QString::number(i);
    pair(tr("Ilość żył zasilających"), Combo(1, "conductors_number", counts, false));
    pair(tr("Napięcie wyjściowe [V]"), LineEdit(1, "output_voltage"));
    pair(tr("Klasa ochronności"), Combo(1, "appliance_class", { "I", "II", "III" }, false));
    form->addRow(numbers);
    form->addRow(tr("Podstawa prawna"), ValueCombo(1, "test_stadard", TestStandards()));
    form->addRow(tr("Sekwencja badania"), ValueCombo(1, "benning_sequence", TestSequences()));

    sheet(form);
    form->addRow(tr("Nr fabryczny transformatora:"), LineEdit(2, "serial_number"));
    form->addRow(tr("Moc [kVA]"), LineEdit(2, "nominal_power"));
    form->addRow(tr("Napięcie:"),
        Combo(2, "voltage", { "6/0.4 kV", "15/0.4 kV", "20/0.4 kV", "30/0.4 kV", "110/15 kV", "110/20 kV", "110/30 kV" },
            true));
    form->addRow(tr("Grupa połączeń:"),
        Combo(2, "trafo_couplage",
            { "Yyn0", "Yd1", "Yd5", "Yd11", "Dd0", "Dyn1", "Dyn5", "Dyn11", "Yz1", "Yz5", "Yz11", "Dz0" }, true));
    form->addRow(tr("Napięcie zwarcia [%]"), LineEdit(2, "impedance_voltage"));
    form->addRow(tr("Prąd znamionowy [A]"), LineEdit(2, "nominal_current"));

    sheet(form);
    form->addRow(tr("Nr fabryczny urządzenia:"), LineEdit(3, "serial_number"));
    form->addRow(tr("Moc [kVA]"), LineEdit(3, "nominal_power"));
    form->addRow(tr("Napięcie:"),
        Combo(3, "voltage",
            { "230 V", "400 V", "1 kV", "6 kV", "10 kV", "15 kV", "20 kV", "30 kV", "110 kV", "220 kV", "400 kV" },
            true));
    form->addRow(tr("Prąd znamionowy [A]"), LineEdit(3, "nominal_current"));
    SizeToCurrentPage(DetailPages);
    return DetailPages;
}

// The list and its title start hidden; ChangeOwner shows them on its first successful call. The
// button and a double click in the list both lead there.
QWidget* TObjectEditDlg::BuildOwnerTab()
{
    auto* page = new QWidget;
    m_ownerLabels[1] = new QLabel(page);
    m_ownerLabels[1]->setObjectName(QStringLiteral("OwnerLabel2"));
    ChangeOwnerBtn = new QPushButton(tr("Zmień"), page);
    ChangeOwnerBtn->setObjectName(QStringLiteral("ChangeOwnerBtn"));
    ChangeOwnerBtn->setToolTip(tr("Kliknij aby przypisac nowego zleceniodawce"));
    m_listTitle = new QLabel(tr("Zleceniodawcy - wybierz aby zmienić"), page);
    CustomerList = new QListWidget(page);
    CustomerList->setObjectName(QStringLiteral("CustomerList"));
    m_listTitle->hide();
    CustomerList->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Właściciel obiektu, zleceniodawca:"), page));
    top->addWidget(m_ownerLabels[1], 1);
    top->addWidget(ChangeOwnerBtn);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_listTitle);
    layout->addWidget(CustomerList, 1);
    connect(ChangeOwnerBtn, &QPushButton::clicked, this, [this] { ChangeOwner(); });
    connect(CustomerList, &QListWidget::itemDoubleClicked, this, [this] { ChangeOwner(); });
    return page;
}

// A column can be bound once per type, so the type decides. With m_type 2, voltage gives the
// transformer's combo and not those of sheets 0 and 3; a binding of type -1 fits whatever the
// type. A column without a widget gives null, which callers have to check.
QWidget* TObjectEditDlg::Editor(const QString& field) const
{
    for (const Binding& b : m_bound)
        if (b.field == field && (b.type < 0 || b.type == m_type))
            return b.widget;
    return nullptr;
}

// Loading happens here and not in the constructor, so the caller must have the right record
// current before showing the dialog. The first tab is brought forward before the focus goes to a
// field on it.
void TObjectEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LoadValues();
    PageControl->setCurrentIndex(0);
    DescriptionEdit->setFocus();
}

// Recalculates the next date whenever the interval or the test date changes.
void TObjectEditDlg::UpdateNextTestDate()
{
    // While values are being loaded the change signals must not replace a stored next date with a
    // calculated one.
    if (m_loading)
        return;
    // An empty date becomes today. Setting it emits dateChanged and runs this method once more
    // from inside; the outer run then finds the next date already right.
    if (!TestDateEdit->date().isValid())
        TestDateEdit->setDate(QDate::currentDate());
    bool number = true;
    // No chosen interval counts as 12 months. Otherwise the item's data must be a whole number:
    // "6" gives 6 months, while an empty text, a word or "0" leaves the next date as it is.
    const int months
        = IntervalCombo->currentIndex() < 0 ? 12 : IntervalCombo->currentData().toString().toInt(&number);
    if (!number || months < 1)
        return;
    const QDate next = ObjectNextTestDate(TestDateEdit->date(), months);
    if (next != NextDateEdit->date())
        NextDateEdit->setDate(next);
}

// An empty string stands both for an id with no customer and for a failed query.
QString TObjectEditDlg::FirmOf(int customerId) const
{
    std::vector<QVariantList> rows;
    QString error;
    if (!SelectRows(m_database.Connection(), QStringLiteral("SELECT firm FROM customers WHERE id = :ID"),
            { { QStringLiteral("ID"), customerId } }, &rows, &error)
        || rows.empty())
        return QString();
    return rows.front().value(0).toString();
}

// The owner appears on both tabs, so both labels are set together.
void TObjectEditDlg::ShowOwner()
{
    const QString firm = FirmOf(m_ownerId);
    for (QLabel* label : m_ownerLabels)
        label->setText(firm);
}

// Works in two steps through one entry point. Only m_ownerId and the labels change here; nothing
// is written to the database until OK.
void TObjectEditDlg::ChangeOwner()
{
    // An empty, hidden list means the first step. After a failed query the list is still in that
    // state, so the next click tries again.
    if (!CustomerList->isVisible() && CustomerList->count() == 0) {
        std::vector<QVariantList> rows;
        QString error;
        if (!SelectRows(m_database.Connection(), QStringLiteral("SELECT id, firm FROM customers ORDER BY firm"), {},
                &rows, &error)) {
            Prompt::current().error(error);
            return;
        }
        for (const QVariantList& row : rows) {
            auto* item = new QListWidgetItem(row.value(1).toString(), CustomerList);
            item->setData(Qt::UserRole, row.value(0));
            // The present owner is preselected, so a second click without another choice keeps the
            // same customer.
            if (row.value(0).toInt() == m_ownerId)
                CustomerList->setCurrentItem(item);
        }
        m_listTitle->show();
        CustomerList->show();
        return;
    }
    // With no customers in the table there is no current item, and the owner stays.
    const QListWidgetItem* chosen = CustomerList->currentItem();
    if (!chosen)
        return;
    m_ownerId = chosen->data(Qt::UserRole).toInt();
    ShowOwner();
}

// Validates, stores, then closes. Returning without the base call is what keeps the dialog open.
void TObjectEditDlg::accept()
{
    SqlDataSet& objects = *m_database.objects_sql;
    const bool moved = m_ownerId != m_originalOwnerId;
    // A number field holding no number keeps the dialog open with the text to mend.
    for (const Binding& b : m_bound) {
        const auto* edit = qobject_cast<QLineEdit*>(b.widget);
        const Field* field = objects.FindField(b.field);
        // Passes over the sheets of other types, which the user cannot see, as well as widgets
        // that are not text fields and columns that are not numeric.
        if ((b.type >= 0 && b.type != m_type) || !edit || !field || field->DataType() != FieldType::Float)
            continue;
        // An empty field is allowed; a text such as "abc" stops here, before anything is stored,
        // with the focus on the field at fault.
        if (!edit->text().trimmed().isEmpty() && !ReadTypedNumber(edit->text())) {
            Prompt::current().warning(NotANumberText(edit->text()));
            b.widget->setFocus();
            return;
        }
    }
    const QVariantMap changes = Changes();
    // Without a RecordEdit there is nothing to store through, which counts as a failure.
    const RecordEdit::Result result = m_edit ? m_edit->Store(changes) : RecordEdit::Result::Failed;
    if (result == RecordEdit::Result::ChangedMeanwhile) {
        // Another user's values first; the user's own stay and are stored by the next OK.
        ShowStored(changes);
        Prompt::current().warning(ChangedRecordNotice::Text(
            tr("Obiekt"), m_edit->ChangedByOthers(), changes,
            [this](const QString& column) {
                // The owner has no widget in m_bound, so its caption and value are supplied by
                // hand in both lambdas.
                if (column == QLatin1String("customer_id"))
                    return tr("Właściciel obiektu, zleceniodawca:");
                const QWidget* editor = Editor(column);
                return editor ? FieldLabel(editor) : QString();
            },
            [this](const QString& column) {
                if (column == QLatin1String("customer_id"))
                    return FirmOf(m_ownerId);
                // The value is read as the widget displays it, so a combo gives its visible text
                // and not its data. This relies on the fields having been refreshed by ShowStored
                // above.
                const QWidget* editor = Editor(column);
                if (const auto* combo = qobject_cast<const QComboBox*>(editor))
                    return combo->currentText();
                if (const auto* date = qobject_cast<const QDateEdit*>(editor))
                    return date->text();
                const auto* edit = qobject_cast<const QLineEdit*>(editor);
                return edit ? edit->text() : QString();
            }));
        return;
    }
    // A failed store ends the dialog as if it had been cancelled, so the caller sees a rejected
    // result.
    if (result == RecordEdit::Result::Failed) {
        reject();
        return;
    }
    if (moved) {
        // The page follows the object to its new customer.
        const int objectId = objects.FieldByName(QStringLiteral("id")).AsInteger();
        // The object's id was read before this call moves the customers cursor, and it then serves
        // to find the object again. If the new customer is not found, the objects cursor is not
        // moved here.
        if (m_database.customers_sql->Locate(QStringLiteral("id"), m_ownerId))
            objects.Locate(QStringLiteral("id"), objectId);
    }
    QDialog::accept();
}

} // namespace vorlix
