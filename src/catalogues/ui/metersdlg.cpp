/*
 * Runs the meter register as a dialog of two pages over one dataset: a searchable list to choose
 * from, and a list with an edit form. FormShow reopens the dataset at each show and only then
 * attaches both list models, which the constructor leaves empty. After that the current meter is
 * copied into the boxes by FillEditors, and what the user enters goes back through SetField, with
 * a flag that keeps the one from setting off the other. Search text and active-only flag meet in
 * ShowFilter. Closing passes through done, which leaves the current meter's id in SelectedMeterId.
 */
#include "catalogues/ui/metersdlg.h"

#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/textlimit.h"
#include "catalogues/ui/barheight.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/listgrids.h"
#include "shell/ui/registerparts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // Rows three text lines high, columns stretched to the list's width.
    QTableView* MetersGrid(QWidget* parent, const char* name, DataSetModel* model)
    {
        QTableView* grid = RegisterGrid(parent, name, model, 3);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        LinkGridCursor(grid, model);
        return grid;
    }

    const char* const MetersOffer = "https://www.brindlewerk.pl/mierniki";

} // namespace

// The dataset is used but not owned. checkAccess takes an entry number and tells whether the user
// may change the register; an empty function counts as a refusal.
TMetersDlg::TMetersDlg(SqlDataSet* meters, std::function<bool(int)> checkAccess, QWidget* owner)
    : QDialog(owner)
    , m_meters(meters)
    , m_checkAccess(std::move(checkAccess))
{
    setObjectName(QStringLiteral("MetersDlg"));
    setWindowTitle(tr("Kartoteka mierników"));
    // Held in a member and not called directly from the link; the link's handler tests it, so an
    // emptied function makes the click do nothing.
    OpenMetersOffer = [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(MetersOffer))); };

    // Both models start without a dataset, since FormShow attaches it once it is open. They differ
    // in their columns only to the eye: the cursor behind them is the same.
    auto* editModel = new HeaderedDataSetModel(nullptr, this);
    editModel->setColumns({ QStringLiteral("type") });
    editModel->SetColumnHeader(QStringLiteral("type"), tr("Mierniki"));
    editModel->SetStrikeOutField(QStringLiteral("notactive"));
    m_editModel = editModel;
    auto* selectModel = new HeaderedDataSetModel(nullptr, this);
    selectModel->setColumns(
        { QStringLiteral("type"), QStringLiteral("description"), QStringLiteral("serial") });
    selectModel->SetColumnHeader(QStringLiteral("type"), tr("Typ miernika"));
    selectModel->SetColumnHeader(QStringLiteral("description"), tr("Nazwa miernika"));
    selectModel->SetColumnHeader(QStringLiteral("serial"), tr("Numer miernika"));
    m_selectModel = selectModel;
    PageControlMeters = Named(new QStackedWidget(this), "PageControlMeters");

    // select page
    TabSheetMetersSelect = Named(new QWidget, "TabSheetMetersSelect");
    QWidget* select = TabSheetMetersSelect;
    SearchEdit = Named(new QLineEdit(select), "SearchEdit");
    MetersDBGridSelect = MetersGrid(select, "MetersDBGridSelect", m_selectModel);
    HelpSelectBtn = Named(new QPushButton(tr("Pomoc"), select), "HelpSelectBtn");
    EditBtn = Named(new QPushButton(tr("&Edytuj miernik"), select), "EditBtn");
    OfferLabel = Named(new QLabel(QStringLiteral("<a href=\"offer\">")
                               + tr("Jeżeli potrzebujesz kupić miernik...") + QStringLiteral("</a>"),
                           select),
        "OfferLabel");
    OfferLabel->setToolTip(tr("Zapraszamy do zapoznania się z naszą ofertą mierników"));
    OkSelectButton = Named(new QPushButton(tr("&Ok"), select), "OkSelectButton");
    OkSelectButton->setDefault(true);
    auto* searchRow = SearchRow(select, SearchEdit, tr("  &Szukaj:   "));
    auto* selectBar = Named(new QWidget(select), "SelectButtonPanel");
    auto* selectButtons = new QHBoxLayout(selectBar);
    selectButtons->setContentsMargins(0, 0, 0, 0);
    selectButtons->addWidget(HelpSelectBtn);
    selectButtons->addWidget(EditBtn);
    selectButtons->addWidget(OfferLabel);
    selectButtons->addStretch(1);
    selectButtons->addWidget(OkSelectButton);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addLayout(searchRow);
    selectLayout->addWidget(MetersDBGridSelect, 1);
    selectLayout->addWidget(selectBar);

    // edit page
    TabSheetMetersEdit = Named(new QWidget, "TabSheetMetersEdit");
    QWidget* edit = TabSheetMetersEdit;
    MetersDBGridEdit = MetersGrid(edit, "MetersDBGridEdit", m_editModel);
    MetersDBGridEdit->setAlternatingRowColors(true);
    MetersDBGridEdit->setFixedWidth(220);
    MetersDBGridEdit->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens on the header but acts on the dataset's current meter, so the meter has to be
    // selected in the list first.
    connect(MetersDBGridEdit->horizontalHeader(), &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) {
            QMenu menu(this);
            menu.addAction(tr("Aktywuj"), this, &TMetersDlg::SetActiveClick);
            menu.addAction(tr("Deaktywuj"), this, &TMetersDlg::SetNotActiveClick);
            menu.exec(MetersDBGridEdit->horizontalHeader()->mapToGlobal(at));
        });

    EditGroupBox = Named(new QGroupBox(tr("Edycja danych miernika"), edit), "EditGroupBox");
    TypeEdit = Named(new QLineEdit(EditGroupBox), "TypeEdit");
    LimitTextLength(TypeEdit, 64);
    DescriptionEdit = Named(new QLineEdit(EditGroupBox), "DescriptionEdit");
    LimitTextLength(DescriptionEdit, 128);
    SerialEdit = Named(new QLineEdit(EditGroupBox), "SerialEdit");
    LimitTextLength(SerialEdit, 64);
    Add2NewProtCheckBox = Named(
        new QCheckBox(tr("Dodawaj ten miernik do nowych protokołów"), EditGroupBox), "Add2NewProtCheckBox");

    CheckGroupBox = Named(new QGroupBox(tr("Sprawdzanie"), EditGroupBox), "CheckGroupBox");
    LegDateEdit = RegisterDateEdit(CheckGroupBox, "LegDateEdit");
    LegDateCheckCheckBox
        = Named(new QCheckBox(tr("Generuj alarm jeżeli zbliża się lub minęła data badania"), CheckGroupBox),
            "LegDateCheckCheckBox");
    LegDocEdit = Named(new QLineEdit(CheckGroupBox), "LegDocEdit");
    // The box only shows what the dataset holds; the path is changed by the two buttons beside it.
    LegDocEdit->setReadOnly(true);
    LegDocEdit->setBackgroundRole(QPalette::ToolTipBase);
    LegDocClearBtn = Named(new QPushButton(tr("Wyczyść"), CheckGroupBox), "LegDocClearBtn");
    LegDocAddBtn = Named(new QPushButton(tr("Dodaj"), CheckGroupBox), "LegDocAddBtn");
    LegPrintCheckBox
        = Named(new QCheckBox(tr("Drukuj plik wzorcowania przy drukowaniu protokołu"), CheckGroupBox),
            "LegPrintCheckBox");
    auto* check = new QGridLayout(CheckGroupBox);
    check->addWidget(new QLabel(tr("Ważność badania miernika"), CheckGroupBox), 0, 0);
    check->addWidget(LegDateEdit, 0, 1, 1, 2);
    check->addWidget(LegDateCheckCheckBox, 1, 0, 1, 3);
    check->addWidget(new QLabel(tr("Plik zawierający świadectwo miernika w formacie jpg, png, bmp lub pdf."),
                         CheckGroupBox),
        2, 0, 1, 3);
    check->addWidget(LegDocEdit, 3, 0);
    check->addWidget(LegDocClearBtn, 3, 1);
    check->addWidget(LegDocAddBtn, 3, 2);
    check->addWidget(LegPrintCheckBox, 4, 0, 1, 3);
    // A picture only: the certificate is never opened from here.
    auto* docIcon = Named(new QLabel(CheckGroupBox), "LegDocImage");
    docIcon->setPixmap(TImagesForm::At(TImagesForm::Instance().DocsImages, 0).pixmap(32, 32));
    // The picture stands in column 3 and spans rows 0 to 4; the rows themselves use columns 0 to
    // 2.
    check->addWidget(docIcon, 0, 3, 5, 1, Qt::AlignTop | Qt::AlignRight);

    MetersDBNavigator = NavigatorBar(EditGroupBox, "MetersDBNavigator");
    // The buttons get their look and role here; what each does is set by the connections further
    // down.
    PriorBtn = NavButton(MetersDBNavigator, "PriorBtn", "◀", tr("Poprzedni rekord"), NavigatorButton::Prior);
    NextBtn = NavButton(MetersDBNavigator, "NextBtn", "▶", tr("Następny rekord"), NavigatorButton::Next);
    InsertBtn = NavButton(MetersDBNavigator, "InsertBtn", "+", tr("Dodaj rekord"), NavigatorButton::Insert);
    DeleteBtn = NavButton(MetersDBNavigator, "DeleteBtn", "−", tr("Usuń rekord"), NavigatorButton::Delete);
    EditRecordBtn
        = NavButton(MetersDBNavigator, "EditRecordBtn", "✎", tr("Edytuj rekord"), NavigatorButton::Edit);
    PostBtn = NavButton(MetersDBNavigator, "PostBtn", "✓", tr("Zapisz zmiany"), NavigatorButton::Post);
    RefreshBtn
        = NavButton(MetersDBNavigator, "RefreshBtn", "↻", tr("Odśwież dane"), NavigatorButton::Refresh);

    auto* editLayout = new QVBoxLayout(EditGroupBox);
    editLayout->addWidget(new QLabel(tr("Typ miernika"), EditGroupBox));
    editLayout->addWidget(TypeEdit);
    editLayout->addWidget(new QLabel(tr("Nazwa miernika"), EditGroupBox));
    editLayout->addWidget(DescriptionEdit);
    editLayout->addWidget(new QLabel(tr("Numer seryjny"), EditGroupBox));
    editLayout->addWidget(SerialEdit);
    editLayout->addWidget(Add2NewProtCheckBox);
    editLayout->addWidget(CheckGroupBox);
    editLayout->addStretch(1);
    editLayout->addWidget(MetersDBNavigator);

    OkEditButton = Named(new QPushButton(tr("&Ok"), edit), "OkEditButton");
    HelpEditBtn = Named(new QPushButton(tr("Pomoc"), edit), "HelpEditBtn");
    ShowNotActiveCheckBox
        = Named(new QCheckBox(tr("Pokaż nieaktywne mierniki"), edit), "ShowNotActiveCheckBox");
    auto* top = new QHBoxLayout;
    top->addWidget(MetersDBGridEdit);
    top->addWidget(EditGroupBox, 1);
    auto* bottomBar = Named(new QWidget(edit), "EditButtonPanel");
    auto* bottom = new QHBoxLayout(bottomBar);
    // The check box keeps 1 pixel free above and below.
    bottom->setContentsMargins(0, 1, 0, 1);
    bottom->addWidget(OkEditButton);
    bottom->addWidget(HelpEditBtn);
    bottom->addWidget(ShowNotActiveCheckBox);
    bottom->addStretch(1);
    auto* editPageLayout = new QVBoxLayout(edit);
    editPageLayout->addLayout(top, 1);
    editPageLayout->addWidget(bottomBar);
    // The height is set once, from the density at this moment: at 144 dpi a bar gets 34 * 144 / 96
    // = 51 pixels. The bars must exist by now, their contents do not matter.
    for (QWidget* bar : { selectBar, bottomBar, MetersDBNavigator })
        SetBarHeight(bar);

    // The pages were made without a parent and get one from the stack here. The first page added
    // is the current one, so a dialog whose page was never set opens on the selection.
    PageControlMeters->addWidget(select);
    PageControlMeters->addWidget(edit);
    (new QVBoxLayout(this))->addWidget(PageControlMeters);
    resize(760, 560);

    for (QPushButton* help : { HelpSelectBtn, HelpEditBtn })
        help->setEnabled(false); // no help file is shipped
    connect(OkSelectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(OkEditButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(EditBtn, &QPushButton::clicked, this, [this] {
        SetPage(TabSheetMetersEdit);
        // FormShow tests the right only when the dialog opens on the edit page, so a switch from
        // the selection has to do it here; until then m_allowed is not up to date.
        ApplyAccess();
    });
    connect(OfferLabel, &QLabel::linkActivated, this, [this] {
        if (OpenMetersOffer)
            OpenMetersOffer();
    });
    connect(MetersDBGridSelect, &QTableView::doubleClicked, OkSelectButton, &QPushButton::click);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TMetersDlg::SearchEditChange);
    // clicked comes from the user only. FormShow and done set the box in code, and a signal such
    // as toggled would run the filter from there too.
    connect(ShowNotActiveCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        m_activeOnly = !on;
        ShowFilter();
    });

    // Editors write into the current meter.
    connect(TypeEdit, &QLineEdit::textEdited, this,
        [this](const QString& t) { SetField(QStringLiteral("type"), t); });
    connect(DescriptionEdit, &QLineEdit::textEdited, this,
        [this](const QString& t) { SetField(QStringLiteral("description"), t); });
    connect(SerialEdit, &QLineEdit::textEdited, this,
        [this](const QString& t) { SetField(QStringLiteral("serial"), t); });
    // Unlike textEdited and clicked, dateChanged is also sent when code sets the date, as
    // FillEditors does. SetField drops those calls while m_filling is on.
    connect(LegDateEdit, &QDateEdit::dateChanged, this,
        [this](QDate d) { SetField(QStringLiteral("leg_date"), RegisterDateValue(LegDateEdit, d)); });
    connect(Add2NewProtCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { SetField(QStringLiteral("add2newprot"), on ? 1 : 0); });
    connect(LegDateCheckCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { SetField(QStringLiteral("leg_datecheck"), on ? 1 : 0); });
    connect(LegPrintCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { SetField(QStringLiteral("leg_print"), on ? 1 : 0); });
    connect(LegDocClearBtn, &QPushButton::clicked, this, &TMetersDlg::LegDocClearClick);
    connect(LegDocAddBtn, &QPushButton::clicked, this, &TMetersDlg::LegDocAddClick);

    // The edits are stored before the cursor moves; if that fails, the user stays on the meter
    // with the input still there.
    connect(PriorBtn, &QToolButton::clicked, this, [this] {
        if (Connected() && StoreEdits())
            m_meters->Prior();
    });
    connect(NextBtn, &QToolButton::clicked, this, [this] {
        if (Connected() && StoreEdits())
            m_meters->Next();
    });
    connect(InsertBtn, &QToolButton::clicked, this, [this] {
        if (m_allowed && Connected() && StoreEdits())
            m_meters->Insert();
        // This runs whether or not a meter was inserted, so the boxes show the state the dataset
        // is in after the click.
        FillEditors();
    });
    connect(DeleteBtn, &QToolButton::clicked, this, &TMetersDlg::DeleteMeter);
    connect(EditRecordBtn, &QToolButton::clicked, this, [this] {
        // An edit starts from Browse only: a meter already being edited or just inserted is left
        // as it is.
        if (m_allowed && Connected() && !m_meters->IsEmpty() && m_meters->State() == DataSetState::Browse)
            m_meters->Edit();
    });
    connect(PostBtn, &QToolButton::clicked, this, [this] {
        if (Connected())
            StoreEdits();
    });
    connect(RefreshBtn, &QToolButton::clicked, this, [this] {
        if (!Connected() || !StoreEdits())
            return;
        // The id is read before the refresh and looked up after it, to come back to the same
        // meter. An invalid value means that there was none, and the lookup is left out.
        const QVariant id
            = m_meters->IsEmpty() ? QVariant() : m_meters->FieldByName(QStringLiteral("id")).Value();
        m_meters->DisableControls();
        m_meters->Refresh();
        if (id.isValid())
            m_meters->Locate(QStringLiteral("id"), id);
        m_meters->EnableControls();
        FillEditors();
    });
    // Prior and Next do not fill the boxes themselves; the change reaches them by this signal.
    connect(m_meters, &DataSet::currentChanged, this, &TMetersDlg::FillEditors);

    OnKeyPress(SearchEdit, [this](QKeyEvent* e) {
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        // Enter leads to the list, where a second Enter, handled below, clicks OK. Enter with
        // Ctrl, Shift or Alt is not taken, while Up and Down are taken with any modifier.
        if ((enter && plain) || e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            MetersDBGridSelect->setFocus();
            return true;
        }
        return false;
    });
    OnKeyPress(MetersDBGridSelect, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        OkSelectButton->click();
        return true;
    });
    OnKeyPress(MetersDBGridEdit, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Delete && e->key() != Qt::Key_F8)
            return false;
        // The keys count as handled even when the right is missing, so a refused delete ends here.
        if (m_allowed)
            DeleteMeter();
        return true;
    });
    KeepEnterInCells(MetersDBGridEdit);
}

TMetersDlg::~TMetersDlg()
{
    // The models are children of the dialog and are deleted after this body has run. Detaching
    // them first ends their tie to a dataset that does not belong to the dialog.
    m_editModel->setDataSet(nullptr);
    m_selectModel->setDataSet(nullptr);
}

// Tells that there is a dataset and that its database is open, not that the dataset itself is
// active; that needs its own test. The pointer is tested first, as the second half uses it.
bool TMetersDlg::Connected() const
{
    return m_meters && m_meters->Connection().isOpen();
}

// Each page has its own OK button, and the default moves with the page so that Enter goes to the
// visible one. The access test is not made here: code that turns to the edit page must call
// ApplyAccess as well.
void TMetersDlg::SetPage(QWidget* page)
{
    PageControlMeters->setCurrentWidget(page);
    OkEditButton->setDefault(page == TabSheetMetersEdit);
    OkSelectButton->setDefault(page == TabSheetMetersSelect);
    setWindowTitle(page == TabSheetMetersSelect
            ? LoadStringOrDefault(23030, tr("Kartoteka mierników - dodawanie do protokołu"))
            : LoadStringOrDefault(23040, tr("Kartoteka mierników - Edycja")));
}

void TMetersDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Puts the dialog into its starting state at each show: rows read anew, inactive meters hidden,
// and a search text left from the last use applied again. Without a connection only the page, the
// focus or the rights, and the boxes are set.
void TMetersDlg::FormShow()
{
    SetPage(PageControlMeters->currentWidget());
    if (Connected()) {
        // Both models are taken off before Close and put back after Open, so the lists do not
        // follow the dataset through its closed state.
        m_editModel->setDataSet(nullptr);
        m_selectModel->setDataSet(nullptr);
        m_meters->Close();
        // A failed open is reported and the rest still runs; the search and the filter return at
        // once on an inactive dataset.
        if (!m_meters->Open())
            Prompt::current().error(m_meters->LastError());
        m_editModel->setDataSet(m_meters);
        m_selectModel->setDataSet(m_meters);
        m_activeOnly = true;
        ShowNotActiveCheckBox->setChecked(false);
        // The search text stays between uses; the filter starts from the active meters.
        m_search.clear();
        // Called directly, because the box's text has not changed and no signal comes. With
        // m_search just emptied, an empty box does not look like a search being cleared, so
        // m_activeOnly stays true; a kept text such as "abc" filters at once.
        SearchEditChange(SearchEdit->text());
    }
    if (PageControlMeters->currentWidget() == TabSheetMetersSelect)
        SearchEdit->setFocus();
    else
        ApplyAccess();
    FillEditors();
}

// The answer is kept in m_allowed, which SetField, insert, edit and delete test for themselves, so
// the right does not hang on the look of the controls alone. Without a check function it is false.
// The certificate's controls are covered by their group box.
void TMetersDlg::ApplyAccess()
{
    m_allowed = m_checkAccess && m_checkAccess(7);
    const int access = m_allowed ? 1 : 0;
    ApplyAccessToControl(MetersDBGridEdit, access);
    for (QWidget* control : { static_cast<QWidget*>(TypeEdit), static_cast<QWidget*>(DescriptionEdit),
             static_cast<QWidget*>(SerialEdit), static_cast<QWidget*>(Add2NewProtCheckBox), MetersDBNavigator,
             static_cast<QWidget*>(CheckGroupBox) })
        ApplyAccessToControl(control, access);
}

void TMetersDlg::SearchEditChange(const QString& text)
{
    if (!Connected() || !m_meters->Active())
        return;
    SearchEdit->setStyleSheet(text.isEmpty() ? QString() : QStringLiteral("background: yellow"));
    // An emptied search lists every meter, the inactive too.
    if (text.isEmpty() && !m_search.isEmpty())
        m_activeOnly = false;
    // The test above needs the previous text to tell a cleared search from a box that was empty
    // before, so the new one is taken over only now.
    m_search = text;
    ShowFilter();
}

// One filter is in force at a time. With a search text the description and the type are matched
// regardless of case and m_activeOnly has no say, so inactive meters are found too; the serial
// number is not searched. Without a text m_activeOnly decides whether the filter works at all.
void TMetersDlg::ShowFilter()
{
    if (!Connected() || !m_meters->Active())
        return;
    if (!m_search.isEmpty()) {
        // The text is taken literally, in code: it never becomes a filter expression.
        const QString text = m_search;
        // The text is captured by value, because the handler stays on the dataset after this
        // function has returned and must not reach back into the dialog.
        m_meters->OnFilterRecord = [text](DataSet& d) {
            return d.FieldByName(QStringLiteral("description")).AsString().contains(text, Qt::CaseInsensitive)
                || d.FieldByName(QStringLiteral("type")).AsString().contains(text, Qt::CaseInsensitive);
        };
        m_meters->SetFiltered(true);
    } else {
        // An empty notactive counts as active, as new protocols take it.
        m_meters->OnFilterRecord
            = [](DataSet& d) { return d.FieldByName(QStringLiteral("notactive")).AsInteger() != 1; };
        // With m_activeOnly false the handler stays assigned but switched off, and the list shows
        // active and inactive meters alike.
        m_meters->SetFiltered(m_activeOnly);
    }
    // The rows are filtered first; the selection and the boxes are then set from the meter that is
    // current afterwards, which may be another one if the former was filtered out.
    m_meters->Refilter();
    SelectCurrentRow();
    FillEditors();
}

void TMetersDlg::SelectCurrentRow()
{
    // Both lists are brought along, the hidden one too, so a change of page finds the same meter
    // selected.
    ShowCurrentRow(*m_meters, { MetersDBGridEdit, MetersDBGridSelect });
}

// Copies the current meter into the boxes. m_filling is on meanwhile, so that signals caused by
// the filling do not write back. Every way out must clear it, or SetField would ignore what the
// user enters from then on.
void TMetersDlg::FillEditors()
{
    m_filling = true;
    // A meter being inserted into an empty register has to be shown although IsEmpty() may hold,
    // hence the test of the state.
    if (!m_meters->Active() || (m_meters->IsEmpty() && m_meters->State() != DataSetState::Insert)) {
        // No meter: empty boxes, nothing left of a meter shown before.
        for (QLineEdit* edit : { TypeEdit, DescriptionEdit, SerialEdit, LegDocEdit })
            edit->clear();
        // A date box cannot be empty, so the minimum date takes that part.
        LegDateEdit->setDate(LegDateEdit->minimumDate());
        for (QCheckBox* box : { Add2NewProtCheckBox, LegDateCheckCheckBox, LegPrintCheckBox })
            box->setChecked(false);
        m_filling = false;
        return;
    }
    auto text
        = [this](const char* name) { return m_meters->FieldByName(QString::fromLatin1(name)).AsString(); };
    auto flag = [this](const char* name) {
        return m_meters->FieldByName(QString::fromLatin1(name)).AsInteger() != 0;
    };
    TypeEdit->setText(text("type"));
    DescriptionEdit->setText(text("description"));
    SerialEdit->setText(text("serial"));
    ShowRegisterDate(LegDateEdit, m_meters->FieldByName(QStringLiteral("leg_date")));
    Add2NewProtCheckBox->setChecked(flag("add2newprot"));
    LegDateCheckCheckBox->setChecked(flag("leg_datecheck"));
    LegDocEdit->setText(text("leg_doc"));
    LegPrintCheckBox->setChecked(flag("leg_print"));
    m_filling = false;
}

// The common way into the current meter for the boxes, the header menu and the certificate
// buttons. The guards stand before SetRegisterField, so nothing is written while the boxes are
// being filled, without the right or without a connection. When it reports true, the boxes are
// read back from the dataset.
void TMetersDlg::SetField(const QString& name, const QVariant& value)
{
    if (!m_filling && m_allowed && Connected() && SetRegisterField(*m_meters, name, value))
        FillEditors();
}

void TMetersDlg::SetActiveClick()
{
    // The field says the opposite of the menu's word: 0 makes the meter active, and 1 is the value
    // that ShowFilter hides.
    SetField(QStringLiteral("notactive"), 0);
}

void TMetersDlg::SetNotActiveClick()
{
    SetField(QStringLiteral("notactive"), 1);
}

void TMetersDlg::LegDocClearClick()
{
    SetField(QStringLiteral("leg_doc"), QString());
    // The print flag goes with the file, as no certificate is left to print; adding a file sets it
    // again.
    SetField(QStringLiteral("leg_print"), 0);
}

void TMetersDlg::LegDocAddClick()
{
    if (!m_allowed || !Connected() || !m_meters->Active() || m_meters->IsEmpty())
        return;
    // The certificate stays where it is: only its path is kept.
    const QString path = Prompt::current().openFileName(tr("Świadectwo miernika"), LegDocEdit->text(),
        LoadStringOrDefault(23050, tr("Szkic lub zdjęcie"))
            + QStringLiteral(" (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf"));
    // An empty path means that the choice was cancelled; the former path and print flag stay.
    if (path.isEmpty())
        return;
    // The full path is kept, because a relative one would depend on the working directory of the
    // program at a later start.
    SetField(QStringLiteral("leg_doc"), QFileInfo(path).absoluteFilePath());
    SetField(QStringLiteral("leg_print"), 1);
}

void TMetersDlg::DeleteMeter()
{
    if (!m_allowed || !Connected() || !m_meters->Active() || m_meters->IsEmpty())
        return;
    // A meter still being inserted has not been posted, so dropping the insert is all there is to
    // delete and no question is needed.
    if (m_meters->State() == DataSetState::Insert) {
        m_meters->Cancel();
        return;
    }
    // Pending edits are stored first; if that fails, the deletion does not begin.
    if (!StoreEdits())
        return;
    // The register's own rule asks, and makes a meter in use inactive instead.
    if (m_meters->Delete())
        StoreEdits();
    // This also runs after a refused deletion: the meter may have been made inactive instead, and
    // lists and boxes have to show it.
    SelectCurrentRow();
    FillEditors();
}

bool TMetersDlg::StoreEdits()
{
    return StoreCatalogueEdits(this, { m_meters });
}

// QDialog calls this for the window's close button too, so on the edit page that counts as OK as
// well.
void TMetersDlg::reject()
{
    // Esc on the edit page closes with OK, as its button does.
    if (PageControlMeters->currentWidget() == TabSheetMetersEdit)
        accept();
    else
        QDialog::reject();
}

// No value from LeaveRegister means that the dialog has to stay open. A value that is present but
// invalid means that no meter is current and gives 0, while an id of 17 gives 17. The id is set on
// a cancel too, so a caller must read it together with the dialog's result. With the database
// closed it keeps its former value.
void TMetersDlg::done(int result)
{
    if (Connected() && m_meters->Active()) {
        const std::optional<QVariant> id = LeaveRegister(this, *m_meters);
        if (!id)
            return;
        // setChecked sends no clicked signal, so the filter does not run here; the next show with
        // an open connection unticks the box.
        ShowNotActiveCheckBox->setChecked(true);
        SelectedMeterId = id->isValid() ? id->toInt() : 0;
    }
    QDialog::done(result);
}

} // namespace vorlix
