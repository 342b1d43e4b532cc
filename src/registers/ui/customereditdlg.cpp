#include "registers/ui/customereditdlg.h"

#include "base/prompt.h"
#include "database/database.h"
#include "registers/objectregister.h"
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
}

QLineEdit* TCustomerEditDlg::AddEdit(const char* name, const char* field)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    const QString column = QString::fromLatin1(field);
    if (const Field* f = m_database.customers_sql->FindField(column); f && f->Size() > 0)
        edit->setMaxLength(f->Size());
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
    const DataSet& customers = *m_database.customers_sql;
    if (!customers.Active())
        return;
    for (const auto& [edit, column] : m_bound)
        if (const Field* field = customers.FindField(column))
            edit->setText(field->AsString());
    AddressEdit->setText(ComposeAddress());
}

bool TCustomerEditDlg::WriteValues()
{
    DataSet& customers = *m_database.customers_sql;
    const bool editing
        = customers.Editing();
    if (!customers.Active() || (!editing && !customers.Edit()))
        return false;
    try {
        for (const auto& [edit, column] : m_bound)
            if (Field* field = customers.FindField(column))
                field->SetValue(edit->text());
        if (Field* address = customers.FindField(QStringLiteral("address")))
            address->SetValue(ComposeAddress());
    } catch (const DataSetError& error) {
        Prompt::current().error(error.message());
        return false;
    }
    return true;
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
    if (!WriteValues() || !StoreChanges(*m_database.customers_sql)) {
        // Nothing of the failed save stays: the dialog closes as cancelled.
        reject();
        return;
    }
    m_database.ReopenAndLocate(*m_database.customers_sql, QStringLiteral("id"));
    QDialog::accept();
}

} // namespace vorlix
