/*
 * Shows one text read-only and edits the add_conditions field of the current protocol record below
 * it. The lower memo is tied to the dataset by a FieldBinder, so no separate copy of the text is
 * kept here. The constructor therefore remembers the field's first value and reject() writes it
 * back, while OK adds no step of its own. The TPData is held by reference and must outlive the
 * dialog.
 */
#include "additionalconditionsdlg.h"

#include "fieldbinder.h"
#include "protocol/pdata.h"
#include "shell/ui/helpfile.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix
{

TAdditionalConditionsDlg::TAdditionalConditionsDlg(QWidget* owner, TPData& data)
    : QDialog(owner)
    , m_data(data)
{
    setObjectName(QStringLiteral("AdditionalConditionsDlg"));
    setWindowTitle(tr("Dodatkowe warunki pomiarów"));
    resize(480, 380);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Standardowe warunki pomiarów"), this));
    StandardConditionMemo = new QPlainTextEdit(this);
    StandardConditionMemo->setObjectName(QStringLiteral("StandardConditionMemo"));
    StandardConditionMemo->setReadOnly(true);
    layout->addWidget(StandardConditionMemo, 1);
    layout->addWidget(new QLabel(tr("Dodatkowe warunki pomiarów"), this));
    AddConditionsDBMemo = new QPlainTextEdit(this);
    AddConditionsDBMemo->setObjectName(QStringLiteral("AddConditionsDBMemo"));
    layout->addWidget(AddConditionsDBMemo, 1);
    auto* binder = new FieldBinder(*data.prot_client, this);
    binder->BeginEdit = [&data] { return data.BeginProtocolEdit(); };
    binder->bindMemo(AddConditionsDBMemo, QStringLiteral("add_conditions"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Pomoc"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpBtn"));
    connect(help, &QPushButton::clicked, this, &ShowHelpFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Read before the user can type, so it is the value a cancel returns to. Without an open
    // dataset or a record there is no field to read, and m_before stays an invalid QVariant.
    if (data.prot_client->Active() && !data.prot_client->IsEmpty())
        m_before = data.prot_client->FieldByName(QStringLiteral("add_conditions")).Value();
}

void TAdditionalConditionsDlg::SetStandardConditions(const QString& text)
{
    StandardConditionMemo->setPlainText(text);
}

void TAdditionalConditionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    AddConditionsDBMemo->setFocus();
}

// Escape and the window's close button arrive here too, since QDialog routes both to reject().
void TAdditionalConditionsDlg::reject()
{
    DataSet& prot = *m_data.prot_client;
    if (prot.Active() && !prot.IsEmpty()) {
        Field& field = prot.FieldByName(QStringLiteral("add_conditions"));
        const bool editing = prot.Editing();
        // An unchanged field is left alone, so a cancel does not start an edit for nothing. Edit()
        // is called only when no edit is open yet. Nothing is posted here.
        if (field.Value() != m_before && (editing || prot.Edit()))
            field.SetValue(m_before);
    }
    QDialog::reject();
}

} // namespace vorlix
