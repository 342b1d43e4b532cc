#include "registers/ui/customereditdlg.h"

#include "base/prompt.h"
#include "base/ui/named.h"
#include "base/ui/textlimit.h"
#include "database/database.h"
#include "registers/objectregister.h"
#include "registers/recordedit.h"
#include "registers/ui/changedrecordnotice.h"
#include "shell/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix
{

TCustomerEditDlg::TCustomerEditDlg(TDataProt& database, QWidget* owner)
    : QDialog(owner)
    , m_database(database)
{
    setObjectName(QStringLiteral("CustomerEditDlg"));
    setWindowTitle(tr("Zleceniodawca"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* basic = new QWidget;
    auto* basicLayout = new QFormLayout(basic);
    basicLayout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    IdTxtEdit = AddEdit("IdTxtEdit", "id_txt");
    FirmEdit = AddEdit("FirmEdit", "firm");
    QFont bold = FirmEdit->font();
    bold.setBold(true);
    FirmEdit->setFont(bold);
    StreetEdit = AddEdit("StreetEdit", "street");
    ZipEdit = AddEdit("ZipEdit", "zip");
    PostEdit = AddEdit("PostEdit", "post");
    AddressEdit = new QLineEdit(this);
    AddressEdit->setObjectName(QStringLiteral("AddressEdit"));
    AddressEdit->setReadOnly(true);
    basicLayout->addRow(tr("Identyfikator:"), IdTxtEdit);
    basicLayout->addRow(tr("Nazwa:"), FirmEdit);
    basicLayout->addRow(tr("Ulica lub miejscowość, numer budynku, numer mieszkania:"), StreetEdit);
    auto* zipRow = new QHBoxLayout;
    zipRow->addWidget(new QLabel(tr("Kod:")));
    zipRow->addWidget(ZipEdit);
    zipRow->addWidget(new QLabel(tr("Poczta:")));
    zipRow->addWidget(PostEdit, 1);
    basicLayout->addRow(zipRow);
    basicLayout->addRow(AddressEdit);
    PageControl->addTab(basic, tr("Dane &podstawowe"));

    auto* extra = new QWidget;
    auto* extraLayout = new QFormLayout(extra);
    FirstNameEdit = AddEdit("FirstNameEdit", "firstname");
    LastNameEdit = AddEdit("LastNameEdit", "lastname");
    PhoneEdit = AddEdit("PhoneEdit", "phone");
    FaxEdit = AddEdit("FaxEdit", "fax");
    EmailEdit = AddEdit("EmailEdit", "email");
    extraLayout->addRow(tr("Imię:"), FirstNameEdit);
    extraLayout->addRow(tr("Nazwisko:"), LastNameEdit);
    extraLayout->addRow(tr("Numer telefonu:"), PhoneEdit);
    extraLayout->addRow(tr("Numer faksu:"), FaxEdit);
    extraLayout->addRow(tr("E-mail"), EmailEdit);
    PageControl->addTab(extra, tr("Dane &dodatkowe"));

    OkBtn = new QPushButton(tr("&OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Anuluj"), this);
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
    resize(520, 330);

    for (QLineEdit* edit : { StreetEdit, ZipEdit, PostEdit })
        connect(edit, &QLineEdit::textChanged, this, [this] { AddressEdit->setText(ComposeAddress()); });

    QStringList columns;
    for (const auto& [edit, column] : m_bound)
        columns << column;
    m_edit = std::make_unique<RecordEdit>(
        m_database, *m_database.customers_sql, columns, [](const QVariantMap& row) {
            return QVariantMap { { QStringLiteral("address"),
                vorlix::ComposeAddress(row.value(QStringLiteral("street")).toString(),
                    row.value(QStringLiteral("zip")).toString(),
                    row.value(QStringLiteral("post")).toString()) } };
        });
}

TCustomerEditDlg::~TCustomerEditDlg() = default;

QLineEdit* TCustomerEditDlg::AddEdit(const char* name, const char* field)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    const QString column = QString::fromLatin1(field);
    if (const Field* f = m_database.customers_sql->FindField(column); f && f->Size() > 0)
        LimitTextLength(edit, f->Size());
    m_bound.emplace_back(edit, column);
    return edit;
}

QString TCustomerEditDlg::ComposeAddress() const
{
    return vorlix::ComposeAddress(StreetEdit->text(), ZipEdit->text(), PostEdit->text());
}

void TCustomerEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LoadValues();
    PageControl->setCurrentIndex(0);
    FirmEdit->setFocus();
}

void TCustomerEditDlg::LoadValues()
{
    if (!m_database.customers_sql->Active() || !m_edit->Open())
        return;
    ShowStored();
}

void TCustomerEditDlg::ShowStored(const QVariantMap& keep)
{
    const QVariantMap& stored = m_edit->Opened();
    for (const auto& [edit, column] : m_bound) {
        const QString text = stored.value(column).toString();
        m_shown.insert(column, text);
        if (!keep.contains(column))
            edit->setText(text);
    }
    AddressEdit->setText(ComposeAddress());
}

QVariantMap TCustomerEditDlg::Changes() const
{
    QVariantMap changes;
    for (const auto& [edit, column] : m_bound)
        if (edit->text() != m_shown.value(column))
            changes.insert(column, edit->text());
    return changes;
}

bool TCustomerEditDlg::CheckIdTxtUnique()
{
    const DataSet& customers = *m_database.customers_sql;
    const Field* id = customers.FindField(QStringLiteral("id"));
    bool failed = false;
    const bool taken = CustomerCodeTaken(m_database, IdTxtEdit->text(), id ? id->Value() : QVariant(), &failed);
    if (failed)
        return false;
    if (taken) {
        IdTxtEdit->setFocus();
        Prompt::current().information(LoadStr(22310));
        return false;
    }
    return true;
}

void TCustomerEditDlg::accept()
{
    if (FirmEdit->text().trimmed().isEmpty()) {
        Prompt::current().warning(LoadStr(22290));
        return;
    }
    // The code is checked before anything is stored.
    if (!CheckIdTxtUnique())
        return;
    const QVariantMap changes = Changes();
    const RecordEdit::Result result = m_edit->Store(changes);
    if (result == RecordEdit::Result::ChangedMeanwhile) {
        // Another user's values first; the user's own stay and are stored by the next OK.
        ShowStored(changes);
        const QVariantMap& stored = m_edit->Opened();
        Prompt::current().warning(ChangedRecordNotice::Text(
            tr("Zleceniodawcę"), m_edit->ChangedByOthers(), changes,
            [this](const QString& column) {
                if (column == QLatin1String("address"))
                    return tr("Adres:");
                for (const auto& [edit, bound] : m_bound)
                    if (bound == column)
                        return FieldLabel(edit);
                return QString();
            },
            [&stored](const QString& column) { return stored.value(column).toString(); }));
        return;
    }
    if (result == RecordEdit::Result::Failed) {
        // Nothing of the failed save stays: the dialog closes as cancelled.
        reject();
        return;
    }
    m_database.ReopenAndLocate(*m_database.customers_sql, QStringLiteral("id"));
    QDialog::accept();
}

} // namespace vorlix
