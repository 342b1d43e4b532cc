#include "shell/ui/usersdlg.h"

#include "shell/ui/logindlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/scrollablepage.h"
#include "base/ui/textlimit.h"
#include "shell/passwords.h"
#include "shell/settings.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/registerparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // lines: text lines a row shows.
    QTableView* Grid(QWidget* parent, const char* name, DataSetModel* model, int lines)
    {
        QTableView* grid = RegisterGrid(parent, name, model, lines);
        grid->horizontalHeader()->setStretchLastSection(true);
        return grid;
    }

} // namespace

TUsersDlg::TUsersDlg(TSettings& settings, SqlDataSet* users, std::function<bool(int)> checkAccess, QWidget* owner)
    : QDialog(owner)
    , m_settings(settings)
    , m_users(users)
    , m_checkAccess(std::move(checkAccess))
{
    setObjectName(QStringLiteral("UsersDlg"));
    setWindowTitle(tr("Kartoteka wykonawców pomiarów"));
    auto* listModel = new HeaderedDataSetModel(nullptr, this);
    listModel->SetStrikeOutField(QStringLiteral("notactive"));
    listModel->setColumns({ QStringLiteral("lastname") });
    listModel->SetColumnHeader(QStringLiteral("lastname"), tr("Użytkownicy"));
    m_listModel = listModel;
    auto* selectModel = new HeaderedDataSetModel(nullptr, this);
    // The shown columns first; the rest stay hidden.
    selectModel->setColumns({ QStringLiteral("lastname"), QStringLiteral("func"), QStringLiteral("leg_name"),
        QStringLiteral("leg_no"), QStringLiteral("add2newprot"), QStringLiteral("leg_date"),
        QStringLiteral("leg_datecheck"), QStringLiteral("leg_doc"), QStringLiteral("leg_print") });
    selectModel->SetColumnHeader(QStringLiteral("lastname"), tr("Imię i nazwisko"));
    selectModel->SetColumnHeader(QStringLiteral("func"), tr("Funkcja"));
    selectModel->SetColumnHeader(QStringLiteral("leg_name"), tr("Nazwa"), tr("Uprawnienia"));
    selectModel->SetColumnHeader(QStringLiteral("leg_no"), tr("Numer"), tr("Uprawnienia"));
    m_selectModel = selectModel;
    PageControl = Named(new QStackedWidget(this), "PageControl");

    // select page
    auto* select = new QWidget;
    SearchEdit = Named(new QLineEdit(select), "SearchEdit");
    UsersXDBGrid = Grid(select, "UsersXDBGrid", m_selectModel, 3);
    // A reopened dataset resets the model, and with it the hidden columns.
    connect(m_selectModel, &QAbstractItemModel::modelReset, this, [this] {
        for (int column = 0; column < m_selectModel->columnCount(); ++column)
            UsersXDBGrid->setColumnHidden(column, column >= 4);
        const int widths[] = { 220, 140, 180 };
        for (int column = 0; column < 3 && column < m_selectModel->columnCount(); ++column)
            UsersXDBGrid->setColumnWidth(column, widths[column]);
    });
    EditBtn = Named(new QPushButton(tr("&Edytuj użytkownika"), select), "EditBtn");
    OkSelectButton = Named(new QPushButton(tr("&Ok"), select), "OkSelectButton");
    CancelButton = Named(new QPushButton(tr("Anuluj"), select), "CancelButton");
    auto* searchRow = SearchRow(select, SearchEdit, tr("  &Szukaj:   "));
    auto* selectButtons = new QHBoxLayout;
    selectButtons->addWidget(EditBtn);
    selectButtons->addStretch(1);
    selectButtons->addWidget(OkSelectButton);
    selectButtons->addWidget(CancelButton);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addLayout(searchRow);
    selectLayout->addWidget(UsersXDBGrid, 1);
    selectLayout->addLayout(selectButtons);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TUsersDlg::SearchEditChange);
    connect(EditBtn, &QPushButton::clicked, this, [this] { SetPage(EditPage); });
    connect(OkSelectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(UsersXDBGrid, &QTableView::doubleClicked, OkSelectButton, &QPushButton::click);
    SearchEdit->installEventFilter(this);
    UsersXDBGrid->installEventFilter(this);

    // edit page
    auto* edit = new QWidget;
    UsersListDBGrid = Grid(edit, "UsersListDBGrid", m_listModel, 2);
    UsersListDBGrid->setFixedWidth(220);
    UsersListDBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(UsersListDBGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(tr("Aktywuj"), this, &TUsersDlg::SetActiveClick);
        menu.addAction(tr("Deaktywuj"), this, &TUsersDlg::SetNotActiveClick);
        menu.exec(UsersListDBGrid->viewport()->mapToGlobal(at));
    });

    GroupBoxEdit = Named(new QGroupBox(tr("Edycja wykonawcy pomiarów / użytkownika programu"), edit), "GroupBoxEdit");
    NameEdit = Named(new QLineEdit(GroupBoxEdit), "NameEdit");
    LimitTextLength(NameEdit, 64); // the column's width
    FuncComboBox = Named(new QComboBox(GroupBoxEdit), "FuncComboBox");
    FuncComboBox->addItems({ QString(), tr("Wykonał"), tr("Sprawdził"), tr("Zatwierdził"), tr("Kierownik robót"),
        tr("Inspektor nadzoru") });
    Add2NewProtCheckBox = Named(
        new QCheckBox(tr("Dodawaj tego wykonawcę do nowych protokołów"), GroupBoxEdit), "Add2NewProtCheckBox");

    GroupBoxLeg = Named(new QGroupBox(tr("Uprawnienia"), GroupBoxEdit), "GroupBoxLeg");
    LegNameEdit = Named(new QLineEdit(GroupBoxLeg), "LegNameEdit");
    LimitTextLength(LegNameEdit, 64);
    LegDateEdit = RegisterDateEdit(GroupBoxLeg, "LegDateEdit");
    LegName2Edit = Named(new QLineEdit(GroupBoxLeg), "LegName2Edit");
    LimitTextLength(LegName2Edit, 64);
    LegDate2Edit = RegisterDateEdit(GroupBoxLeg, "LegDate2Edit");
    LegDateCheckCheckBox = Named(new QCheckBox(tr("Generuj alarm jeżeli zbliża się lub minęła data ważności"),
                                     GroupBoxLeg),
        "LegDateCheckCheckBox");
    LegDocEdit = Named(new QLineEdit(GroupBoxLeg), "LegDocEdit");
    LegDocEdit->setReadOnly(true);
    LegDocClearBtn = Named(new QPushButton(tr("Wyczyść"), GroupBoxLeg), "LegDocClearBtn");
    LegDocAddBtn = Named(new QPushButton(tr("Dodaj"), GroupBoxLeg), "LegDocAddBtn");
    LegPrintCheckBox = Named(
        new QCheckBox(tr("Drukuj plik uprawnień przy drukowaniu protokołu"), GroupBoxLeg), "LegPrintCheckBox");
    LegStampEdit = Named(new QLineEdit(GroupBoxLeg), "LegStampEdit");
    LegStampEdit->setReadOnly(true);
    LegStampClearBtn = Named(new QPushButton(tr("Wyczyść"), GroupBoxLeg), "LegStampClearBtn");
    LegStampAddBtn = Named(new QPushButton(tr("Dodaj"), GroupBoxLeg), "LegStampAddBtn");
    // The captions wrap where a language words them long: the fields keep the dialog's width.
    const auto caption = [](const QString& text, QWidget* parent) {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        return label;
    };
    auto* leg = new QGridLayout(GroupBoxLeg);
    leg->addWidget(caption(tr("Nazwa i numer uprawnień #1 (np. E)"), GroupBoxLeg), 0, 0);
    leg->addWidget(caption(tr("Ważność uprawnień #1"), GroupBoxLeg), 0, 1, 1, 2);
    leg->addWidget(LegNameEdit, 1, 0);
    leg->addWidget(LegDateEdit, 1, 1, 1, 2);
    leg->addWidget(caption(tr("Nazwa i numer uprawnień #2 (np. D)"), GroupBoxLeg), 2, 0);
    leg->addWidget(caption(tr("Ważność uprawnień #2"), GroupBoxLeg), 2, 1, 1, 2);
    leg->addWidget(LegName2Edit, 3, 0);
    leg->addWidget(LegDate2Edit, 3, 1, 1, 2);
    leg->addWidget(LegDateCheckCheckBox, 4, 0, 1, 3);
    leg->addWidget(caption(tr("Plik zawierający uprawnienia w formacie jpg, png, bmp lub pdf."), GroupBoxLeg),
        5, 0, 1, 3);
    leg->addWidget(LegDocEdit, 6, 0);
    leg->addWidget(LegDocClearBtn, 6, 1);
    leg->addWidget(LegDocAddBtn, 6, 2);
    leg->addWidget(LegPrintCheckBox, 7, 0, 1, 3);
    leg->addWidget(
        caption(tr("Plik zawierający skan pieczątki w formacie jpg, png lub bmp"), GroupBoxLeg), 8, 0, 1, 3);
    leg->addWidget(LegStampEdit, 9, 0);
    leg->addWidget(LegStampClearBtn, 9, 1);
    leg->addWidget(LegStampAddBtn, 9, 2);

    GroupBoxLogin = Named(new QGroupBox(tr("Logowanie do programu "), GroupBoxEdit), "GroupBoxLogin");
    ComboBoxIsAdmin = Named(new QComboBox(GroupBoxLogin), "ComboBoxIsAdmin");
    ComboBoxIsAdmin->addItems(
        { tr("Brak logowania"), tr("Administrator"), tr("Menadżer"), tr("Mistrz"), tr("Pomiarowiec") });
    SetPasswordButton = Named(new QPushButton(tr("Zmień hasło"), GroupBoxLogin), "SetPasswordButton");
    auto* login = new QHBoxLayout(GroupBoxLogin);
    login->addWidget(ComboBoxIsAdmin, 1);
    login->addWidget(SetPasswordButton);

    UsersDBNavigator = NavigatorBar(GroupBoxEdit, "UsersDBNavigator");
    PriorBtn = NavButton(UsersDBNavigator, "PriorBtn", QStringLiteral("◀"), tr("Poprzedni"), NavigatorButton::Prior);
    NextBtn = NavButton(UsersDBNavigator, "NextBtn", QStringLiteral("▶"), tr("Następny"), NavigatorButton::Next);
    InsertBtn = NavButton(UsersDBNavigator, "InsertBtn", QStringLiteral("+"), tr("Wstaw"), NavigatorButton::Insert);
    DeleteBtn = NavButton(UsersDBNavigator, "DeleteBtn", QStringLiteral("−"), tr("Usuń"), NavigatorButton::Delete);
    EditRecordBtn = NavButton(UsersDBNavigator, "EditRecordBtn", QStringLiteral("✎"), tr("Edytuj"), NavigatorButton::Edit);
    PostBtn = NavButton(UsersDBNavigator, "PostBtn", QStringLiteral("✓"), tr("Zapisz"), NavigatorButton::Post);
    RefreshBtn = NavButton(
        UsersDBNavigator, "RefreshBtn", QStringLiteral("↻"), tr("Odśwież"), NavigatorButton::Refresh);

    auto* editLayout = new QVBoxLayout(GroupBoxEdit);
    editLayout->addWidget(new QLabel(tr("Imię i Nazwisko"), GroupBoxEdit));
    editLayout->addWidget(NameEdit);
    editLayout->addWidget(caption(tr("Określ standardową funkcję użytkownika:"), GroupBoxEdit));
    editLayout->addWidget(FuncComboBox);
    editLayout->addWidget(Add2NewProtCheckBox);
    editLayout->addWidget(GroupBoxLeg);
    editLayout->addWidget(GroupBoxLogin);
    editLayout->addWidget(UsersDBNavigator);

    ShowNotActiveCheckBox
        = Named(new QCheckBox(tr("Pokaż nieaktywnych użytkowników"), edit), "ShowNotActiveCheckBox");
    OkEditButton = Named(new QPushButton(tr("&Ok"), edit), "OkEditButton");
    OKBtn = Named(new QPushButton(tr("&Zamknij"), edit), "OKBtn");
    OKBtn->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(UsersListDBGrid);
    // The editing fields scroll on a small screen; the list and the buttons stay.
    top->addWidget(ScrollablePage(GroupBoxEdit), 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ShowNotActiveCheckBox);
    bottom->addStretch(1);
    bottom->addWidget(OkEditButton);
    auto* editPageLayout = new QVBoxLayout(edit);
    editPageLayout->addLayout(top, 1);
    editPageLayout->addLayout(bottom);

    PageControl->addWidget(select);
    PageControl->addWidget(edit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    resize(820, 620);

    connect(OkEditButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(OKBtn, &QPushButton::clicked, this, [this] { SetPage(SelectPage); });
    connect(ShowNotActiveCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        m_activeOnly = !on;
        ShowFilter();
    });
    connect(SetPasswordButton, &QPushButton::clicked, this, &TUsersDlg::SetPasswordButtonClick);

    // Editors write into the current row.
    connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& t) { SetField(QStringLiteral("lastname"), t); });
    connect(FuncComboBox, &QComboBox::activated, this,
        [this] { SetField(QStringLiteral("func"), FuncComboBox->currentText()); });
    connect(Add2NewProtCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { SetField(QStringLiteral("add2newprot"), on ? 1 : 0); });
    connect(LegNameEdit, &QLineEdit::textEdited, this, [this](const QString& t) { SetField(QStringLiteral("leg_name"), t); });
    connect(LegName2Edit, &QLineEdit::textEdited, this, [this](const QString& t) { SetField(QStringLiteral("leg_name2"), t); });
    connect(LegDateEdit, &QDateEdit::dateChanged, this,
        [this](QDate d) { SetField(QStringLiteral("leg_date"), RegisterDateValue(LegDateEdit, d)); });
    connect(LegDate2Edit, &QDateEdit::dateChanged, this,
        [this](QDate d) { SetField(QStringLiteral("leg_date2"), RegisterDateValue(LegDate2Edit, d)); });
    connect(LegDateCheckCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { SetField(QStringLiteral("leg_datecheck"), on ? 1 : 0); });
    connect(LegPrintCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { SetField(QStringLiteral("leg_print"), on ? 1 : 0); });
    connect(ComboBoxIsAdmin, &QComboBox::activated, this,
        [this](int level) { SetField(QStringLiteral("isadmin"), level); });
    connect(LegDocClearBtn, &QPushButton::clicked, this, [this] {
        SetField(QStringLiteral("leg_doc"), QString());
        SetField(QStringLiteral("leg_print"), 0);
    });
    connect(LegDocAddBtn, &QPushButton::clicked, this, [this] {
        if (!m_users->Active())
            return;
        const QString path = Prompt::current().openFileName(tr("Wybierz plik graficzny uprawnień"),
            LegDocEdit->text(), tr("Szkic lub zdjęcie (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf"));
        if (path.isEmpty())
            return;
        SetField(QStringLiteral("leg_doc"), QFileInfo(path).absoluteFilePath());
        SetField(QStringLiteral("leg_print"), 1);
    });
    connect(LegStampClearBtn, &QPushButton::clicked, this, [this] { SetField(QStringLiteral("leg_stamp"), QString()); });
    connect(LegStampAddBtn, &QPushButton::clicked, this, [this] {
        if (!m_users->Active())
            return;
        const QString path = Prompt::current().openFileName(tr("Wybierz plik graficzny pieczątki"),
            LegStampEdit->text(), tr("Szkic lub zdjęcie (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png"));
        if (!path.isEmpty())
            SetField(QStringLiteral("leg_stamp"), path);
    });

    connect(PriorBtn, &QToolButton::clicked, this, [this] {
        if (m_users->Active() && StoreEdits())
            m_users->Prior();
    });
    connect(NextBtn, &QToolButton::clicked, this, [this] {
        if (m_users->Active() && StoreEdits())
            m_users->Next();
    });
    connect(InsertBtn, &QToolButton::clicked, this, [this] {
        // The grids follow the new row; their own row change must not move
        // the dataset off it (the inserted row shifts their current index).
        m_inserting = true;
        if (m_users->Active())
            m_users->Insert();
        SelectCurrentRow();
        m_inserting = false;
        FillEditors();
    });
    connect(DeleteBtn, &QToolButton::clicked, this, [this] {
        // The register's own rule asks before the row goes and refuses a used performer.
        if (m_users->Active() && !m_users->IsEmpty() && StoreEdits() && m_users->Delete())
            StoreEdits();
    });
    connect(EditRecordBtn, &QToolButton::clicked, this, [this] {
        // The current user is put into editing; the name takes the typing.
        if (m_users->Active() && !m_users->IsEmpty() && (m_users->Editing() || m_users->Edit()))
            NameEdit->setFocus();
    });
    connect(PostBtn, &QToolButton::clicked, this, [this] {
        if (m_users->Active())
            StoreEdits();
    });
    connect(RefreshBtn, &QToolButton::clicked, this, [this] {
        // What the page shows is stored before the register is read again.
        if (!m_users->Active() || !StoreEdits())
            return;
        const QVariant id = m_users->FieldByName(QStringLiteral("id")).Value();
        m_users->Refresh();
        m_users->Locate(QStringLiteral("id"), id);
    });
    connect(m_users, &DataSet::currentChanged, this, [this] {
        SelectCurrentRow();
        UsersListDBGridSelectedRowsChanged();
    });
    for (QTableView* grid : { UsersListDBGrid, UsersXDBGrid })
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_inserting && current.isValid() && m_users->RecNo() != current.row() + 1
                    && m_users->CheckBrowseMode())
                    m_users->SetRecNo(current.row() + 1);
            });
}

TUsersDlg::~TUsersDlg()
{
    m_listModel->setDataSet(nullptr);
    m_selectModel->setDataSet(nullptr);
}

void TUsersDlg::SetPage(Page page)
{
    PageControl->setCurrentIndex(page);
    setWindowTitle(page == SelectPage ? tr("Kartoteka wykonawców pomiarów - dodawanie do protokołu")
                                      : tr("Kartoteka wykonawców pomiarów - Edycja"));
}

TUsersDlg::Page TUsersDlg::CurrentPage() const
{
    return PageControl->currentIndex() == 0 ? SelectPage : EditPage;
}

void TUsersDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TUsersDlg::FormShow()
{
    SetPage(CurrentPage());
    if (!m_users->Connection().isOpen())
        return;
    if (!m_users->Active() && !m_users->Open()) {
        Prompt::current().error(m_users->LastError());
        return;
    }
    m_search.clear();
    SearchEdit->blockSignals(true);
    SearchEdit->clear();
    SearchEdit->blockSignals(false);
    m_activeOnly = true;
    ShowNotActiveCheckBox->setChecked(false);
    ShowFilter();
    if (m_listModel->dataSet() != m_users) {
        m_listModel->setDataSet(m_users);
        m_selectModel->setDataSet(m_users);
    }
    if (CurrentPage() == SelectPage)
        SearchEdit->setFocus();

    const int access = m_checkAccess && m_checkAccess(8) ? 1 : 0;
    for (QWidget* group : { static_cast<QWidget*>(GroupBoxLeg), static_cast<QWidget*>(GroupBoxLogin),
             static_cast<QWidget*>(GroupBoxEdit) })
        ApplyAccessToControl(group, access);
    SelectCurrentRow();
    UsersListDBGridSelectedRowsChanged();
}

void TUsersDlg::ShowFilter()
{
    if (!m_users->Active())
        return;
    if (!m_search.isEmpty()) {
        const QString text = m_search;
        m_users->OnFilterRecord = [text](DataSet& d) {
            return d.FieldByName(QStringLiteral("lastname")).AsString().contains(text, Qt::CaseInsensitive);
        };
        m_users->SetFiltered(true);
    } else {
        m_users->OnFilterRecord = [](DataSet& d) { return d.FieldByName(QStringLiteral("notactive")).AsInteger() == 0; };
        m_users->SetFiltered(m_activeOnly);
    }
    m_users->Refilter();
    SelectCurrentRow();
    FillEditors();
}

void TUsersDlg::SearchEditChange(const QString& text)
{
    if (!m_users->Active())
        return;
    SearchEdit->setStyleSheet(text.isEmpty() ? QString() : QStringLiteral("background: yellow"));
    m_search = text;
    // An emptied search shows everybody, the inactive too.
    m_activeOnly = false;
    ShowFilter();
}

void TUsersDlg::SelectCurrentRow()
{
    ShowCurrentRow(*m_users, { UsersListDBGrid, UsersXDBGrid });
}

void TUsersDlg::UsersListDBGridSelectedRowsChanged()
{
    FillEditors();
    ComboBoxIsAdmin->setEnabled(false);
    SetPasswordButton->setEnabled(false);
    if (m_settings.LoggedUserLevel == 1) {
        GroupBoxLogin->setEnabled(true);
        ComboBoxIsAdmin->setEnabled(true);
        SetPasswordButton->setEnabled(true);
    }
    if (m_users->Active() && !m_users->IsEmpty()
        && m_users->FieldByName(QStringLiteral("id")).AsInteger() == m_settings.LoggedUserId) {
        GroupBoxLogin->setEnabled(true);
        SetPasswordButton->setEnabled(true);
    }
}

void TUsersDlg::FillEditors()
{
    if (!m_users->Active() || (m_users->IsEmpty() && m_users->State() != DataSetState::Insert))
        return;
    m_filling = true;
    auto text = [this](const char* name) { return m_users->FieldByName(QString::fromLatin1(name)).AsString(); };
    auto flag = [this](const char* name) { return m_users->FieldByName(QString::fromLatin1(name)).AsInteger() != 0; };
    NameEdit->setText(text("lastname"));
    FuncComboBox->setCurrentIndex(qMax(0, FuncComboBox->findText(text("func"))));
    Add2NewProtCheckBox->setChecked(flag("add2newprot"));
    LegNameEdit->setText(text("leg_name"));
    LegName2Edit->setText(text("leg_name2"));
    ShowRegisterDate(LegDateEdit, m_users->FieldByName(QStringLiteral("leg_date")));
    ShowRegisterDate(LegDate2Edit, m_users->FieldByName(QStringLiteral("leg_date2")));
    LegDateCheckCheckBox->setChecked(flag("leg_datecheck"));
    LegDocEdit->setText(text("leg_doc"));
    LegPrintCheckBox->setChecked(flag("leg_print"));
    LegStampEdit->setText(text("leg_stamp"));
    ComboBoxIsAdmin->setCurrentIndex(qBound(0, m_users->FieldByName(QStringLiteral("isadmin")).AsInteger(), 4));
    m_filling = false;
}

void TUsersDlg::SetField(const QString& name, const QVariant& value)
{
    if (!m_filling && SetRegisterField(*m_users, name, value))
        FillEditors();
}

void TUsersDlg::SetPasswordButtonClick()
{
    if (!m_users->Active() || m_users->IsEmpty())
        return;
    const QString text
        = tr("Ustaw lub zmień hasło dla: ") + m_users->FieldByName(QStringLiteral("lastname")).AsString();
    std::optional<QString> entered;
    if (AskPassword) {
        entered = AskPassword(text);
    } else {
        TNewPasswordDlg dialog(this, text, true, tr("Hasło użytkownika"));
        if (dialog.exec() == QDialog::Accepted)
            entered = dialog.Password();
    }
    if (!entered)
        return;
    if (m_users->State() == DataSetState::Browse && !m_users->Edit())
        return;
    m_users->FieldByName(QStringLiteral("password"))
        .SetValue(entered->isEmpty() ? QVariant() : QVariant(HashPassword(*entered)));
}

void TUsersDlg::SetActiveClick()
{
    SetField(QStringLiteral("notactive"), 0);
}

void TUsersDlg::SetNotActiveClick()
{
    SetField(QStringLiteral("notactive"), 1);
}

bool TUsersDlg::StoreEdits()
{
    return StoreCatalogueEdits(this, { m_users });
}

bool TUsersDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == SearchEdit) {
        // Enter without Ctrl, Shift or Alt, or Down, moves on as Tab does: to the list.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
        if ((enter && plain) || key->key() == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
    } else if (watched == UsersXDBGrid && enter) {
        OkSelectButton->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TUsersDlg::done(int result)
{
    int id = -1;
    if (m_users->Active()) {
        const std::optional<QVariant> current = LeaveRegister(this, *m_users);
        if (!current)
            return;
        if (current->isValid())
            id = current->toInt();
        ShowNotActiveCheckBox->setChecked(true);
    }
    ChosenUserId = id;
    QDialog::done(result);
}

} // namespace vorlix
