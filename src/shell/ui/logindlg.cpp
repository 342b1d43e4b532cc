#include "shell/ui/logindlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "shell/settings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    const QString IdField = QStringLiteral("id");
    const QString LastNameField = QStringLiteral("lastname");
    const QString LevelField = QStringLiteral("isadmin");
    const QString PasswordField = QStringLiteral("password");

    // The level column as a tick, set for administrators.
    class AdministratorTickModel : public QIdentityProxyModel
    {
    public:
        using QIdentityProxyModel::QIdentityProxyModel;
        int levelColumn = -1;

        QVariant data(const QModelIndex& index, int role) const override
        {
            if (index.column() != levelColumn)
                return QIdentityProxyModel::data(index, role);
            if (role == Qt::CheckStateRole)
                return QIdentityProxyModel::data(index, Qt::EditRole).toInt() == LevelAdministrator
                    ? Qt::Checked
                    : Qt::Unchecked;
            return role == Qt::DisplayRole ? QVariant() : QIdentityProxyModel::data(index, role);
        }
    };

} // namespace

TLoginDlg::TLoginDlg(QWidget* owner, const QSqlDatabase& connection, TSettings& settings)
    : QDialog(owner)
    , m_connection(connection)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("LoginDlg"));
    setWindowTitle(tr("Logowanie do VORLIX+"));

    UsersQuery = new SqlDataSet(this);
    UsersQuery->setObjectName(QStringLiteral("UsersQuery"));
    UsersQuery->SetConnection(m_connection);
    m_model = new DataSetModel(UsersQuery, this);
    auto* ticks = new AdministratorTickModel(this);
    ticks->setSourceModel(m_model);

    UsersListDBGrid = new QTableView(this);
    UsersListDBGrid->setObjectName(QStringLiteral("UsersListDBGrid"));
    UsersListDBGrid->setModel(ticks);
    UsersListDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    UsersListDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    UsersListDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UsersListDBGrid->verticalHeader()->hide();
    UsersListDBGrid->horizontalHeader()->setStretchLastSection(true);

    PasswordEdit = new QLineEdit(this);
    PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
    PasswordEdit->setEchoMode(QLineEdit::Password);

    OKBtn = new QPushButton(tr("Zaloguj"), this);
    CancelBtn = new QPushButton(tr("Zamknij"), this);
    LogoutBtn = new QPushButton(tr("Wyloguj"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    LogoutBtn->setObjectName(QStringLiteral("LogoutBtn"));
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    LogoutBtn->setAutoDefault(false);

    auto* password = new QHBoxLayout;
    password->addWidget(new QLabel(tr("Hasło:"), this));
    password->addWidget(PasswordEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LogoutBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(UsersListDBGrid, 1);
    layout->addLayout(password);
    layout->addLayout(buttons);
    resize(420, 320);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(LogoutBtn, &QPushButton::clicked, this, &TLoginDlg::LogoutBtnClick);
    connect(UsersListDBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            if (current.isValid() && UsersQuery->Active() && UsersQuery->RecNo() != current.row() + 1)
                UsersQuery->SetRecNo(current.row() + 1);
            PasswordEdit->clear();
        });
    connect(UsersListDBGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (OKBtn->isEnabled())
            OKBtn->click();
    });
    UsersListDBGrid->installEventFilter(this);
    PasswordEdit->installEventFilter(this);

    AskNewPassword = [this]() -> std::optional<QString> {
        TNewPasswordDlg dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Password();
    };
}

void TLoginDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TLoginDlg::FormShow()
{
    if (m_connection.isOpen()) {
        UsersQuery->Close();
        UsersQuery->SetSql(QStringLiteral("SELECT *\nFROM users WHERE isadmin > 0;"));
        if (!UsersQuery->Open()) {
            Prompt::current().error(UsersQuery->LastError());
        } else {
            for (int i = 0; i < UsersQuery->FieldCount(); ++i) {
                Field& field = UsersQuery->FieldAt(i);
                field.ReadOnly = true;
                field.Visible = field.FieldName().compare(LevelField, Qt::CaseInsensitive) == 0
                    || field.FieldName().compare(LastNameField, Qt::CaseInsensitive) == 0;
            }
            UsersQuery->FieldByName(LevelField).DisplayLabel = tr("Administrator");
            UsersQuery->FieldByName(LastNameField).DisplayLabel = tr("Imię i Nazwisko");
            m_model->setDataSet(UsersQuery);
            auto* ticks = static_cast<AdministratorTickModel*>(UsersListDBGrid->model());
            ticks->levelColumn = m_model->columnOf(LevelField);
            QHeaderView* header = UsersListDBGrid->horizontalHeader();
            header->moveSection(header->visualIndex(ticks->levelColumn), 0);
            SelectCurrentRow();
        }
    }
    if (m_settings.LoggedUserId > 0)
        LogoutBtn->setFocus();
    else
        UsersListDBGrid->setFocus();
    UpdateControls();
    raise();
    activateWindow();
}

void TLoginDlg::SelectCurrentRow()
{
    const int row = UsersQuery->Active() ? UsersQuery->RecNo() - 1 : -1;
    if (row >= 0)
        UsersListDBGrid->setCurrentIndex(UsersListDBGrid->model()->index(row, 0));
}

void TLoginDlg::UpdateControls()
{
    const bool loggedIn = m_settings.LoggedUserId > 0;
    if (loggedIn && UsersQuery->Active() && UsersQuery->Locate(IdField, m_settings.LoggedUserId))
        SelectCurrentRow();
    UsersListDBGrid->setEnabled(!loggedIn);
    PasswordEdit->setEnabled(!loggedIn);
    OKBtn->setEnabled(!loggedIn);
    LogoutBtn->setEnabled(loggedIn);
    OKBtn->setDefault(!UsersListDBGrid->hasFocus());
    if (!m_connection.isOpen()) {
        LogoutBtn->setEnabled(false);
        OKBtn->setEnabled(false);
    }
}

LoginUser TLoginDlg::CurrentUser() const
{
    LoginUser user;
    if (!UsersQuery->Active() || UsersQuery->IsEmpty())
        return user;
    user.id = UsersQuery->FieldByName(IdField).AsInteger();
    user.lastname = UsersQuery->FieldByName(LastNameField).AsString();
    user.password = UsersQuery->FieldByName(PasswordField).Value();
    user.isadmin = UsersQuery->FieldByName(LevelField).Value();
    return user;
}

void TLoginDlg::done(int result)
{
    if (FormCloseQuery(result))
        QDialog::done(result);
}

bool TLoginDlg::FormCloseQuery(int result)
{
    bool close = true;
    if (result == QDialog::Accepted)
        close = TryLogin();
    else if (m_settings.LoginMode == 0 && m_settings.LoggedUserId < 0)
        close = Prompt::current().ask(Prompt::Icon::Question,
                    tr("Logowanie jest wymagane. Czy zamknąć program?"), Prompt::Yes | Prompt::No, Prompt::No)
            == Prompt::Yes;
    UpdateControls();
    return close;
}

bool TLoginDlg::TryLogin()
{
    const LoginUser user = CurrentUser();
    const QString entered = PasswordEdit->text();
    const LoginCheck check = CheckLogin(user, entered, AdministratorPasswordSet(m_connection));
    QString error;
    switch (check.result) {
    case LoginResult::LoggedIn:
        SetLoggedIn(m_settings, user);
        // A failed replacement leaves the plain value for the next login; the login stands.
        if (check.replaceStored) {
            if (StorePasswordHash(m_connection, user.id, entered, &error))
                UsersQuery->Refresh();
            else
                Prompt::current().error(error);
        }
        return true;
    case LoginResult::PasswordRequired: {
        const std::optional<QString> password = AskNewPassword ? AskNewPassword() : std::nullopt;
        if (!password || password->isEmpty())
            return false;
        if (!StorePasswordHash(m_connection, user.id, *password, &error)) {
            Prompt::current().error(error);
            return false;
        }
        UsersQuery->Refresh();
        SetLoggedIn(m_settings, user);
        return true;
    }
    default:
        QApplication::beep();
        LoginMessage = LoginRefusalText(check.result);
        Prompt::current().error(LoginMessage);
        if (PasswordEdit->isEnabled())
            PasswordEdit->setFocus();
        return false;
    }
}

void TLoginDlg::LogoutBtnClick()
{
    SetLoggedOut(m_settings);
    // The main window's status bar stops naming the user while the dialog still stands.
    emit LoggedOut();
    UpdateControls();
    if (UsersListDBGrid->isEnabled())
        UsersListDBGrid->setFocus();
}

bool TLoginDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == PasswordEdit || watched == UsersListDBGrid)) {
        UpdateControls();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == UsersListDBGrid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (CurrentUser().password.isNull())
                OKBtn->click();
            PasswordEdit->setFocus();
            UpdateControls();
            return true;
        }
        if (watched == PasswordEdit && (key == Qt::Key_Up || key == Qt::Key_Down)
            && UsersListDBGrid->isEnabled()) {
            UsersListDBGrid->setFocus();
            UpdateControls();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TNewPasswordDlg::TNewPasswordDlg(QWidget* owner, const QString& text, bool allowEmpty, const QString& title)
    : QDialog(owner)
    , m_allowEmpty(allowEmpty)
{
    setObjectName(QStringLiteral("NewPasswordDlg"));
    setWindowTitle(title.isEmpty() ? tr("Hasło administratora") : title);
    NewPasswordEdit = new QLineEdit(this);
    RepeatPasswordEdit = new QLineEdit(this);
    NewPasswordEdit->setEchoMode(QLineEdit::Password);
    RepeatPasswordEdit->setEchoMode(QLineEdit::Password);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKBtn = box->button(QDialogButtonBox::Ok);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));

    auto* label = new QLabel(
        text.isEmpty() ? tr("Administrator nie ma jeszcze hasła. Ustal hasło, aby kontynuować pracę.") : text,
        this);
    label->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Nowe hasło:"), NewPasswordEdit);
    form->addRow(tr("Powtórz hasło:"), RepeatPasswordEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(form);
    layout->addWidget(box);

    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(NewPasswordEdit, &QLineEdit::textChanged, this, &TNewPasswordDlg::UpdateControls);
    connect(RepeatPasswordEdit, &QLineEdit::textChanged, this, &TNewPasswordDlg::UpdateControls);
    UpdateControls();
}

QString TNewPasswordDlg::Password() const
{
    return NewPasswordEdit->text();
}

void TNewPasswordDlg::UpdateControls()
{
    OKBtn->setEnabled((m_allowEmpty || !NewPasswordEdit->text().isEmpty())
        && NewPasswordEdit->text() == RepeatPasswordEdit->text());
}

} // namespace vorlix
