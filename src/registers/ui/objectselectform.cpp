/*
 * Embeds the customers and objects list in a dialog and carries the current ids both ways.
 * SetCurrentObject may preset a position before the dialog runs. OK and Cancel both end in done(),
 * which copies the list's ids and display text into the public fields before the dialog closes.
 */
#include "registers/ui/objectselectform.h"

#include "registers/ui/objectlistform.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix
{

TObjectSelectForm::TObjectSelectForm(TDataProt& database, TSettings& settings, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("ObjectSelectForm"));
    setWindowTitle(tr("Wybierz zleceniodawcę i obiekt"));
    ListForm = new TObjectListForm(database, settings, this, 1);

    OkBtn = new QPushButton(tr("Przypisz obiekt"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    // 34 pixels at 96 dpi, scaled with the screen: 51 at 144 dpi.
    buttonPanel->setFixedHeight(qRound(34 * logicalDpiY() / 96.0));
    auto* buttons = new QHBoxLayout(buttonPanel);
    buttons->setContentsMargins(6, 2, 6, 2);
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListForm, 1);
    layout->addWidget(buttonPanel);
    resize(900, 620);
}

TObjectSelectForm::~TObjectSelectForm() = default;

void TObjectSelectForm::SetCurrentObject(int customerId, int objectId)
{
    CustomerId = customerId;
    ObjectId = objectId;
    ListForm->LocateCustomerObject(customerId, objectId);
}

void TObjectSelectForm::done(int result)
{
    // Accept and reject both arrive here, so the fields change on cancel too; a caller has to look
    // at the result code before using them.
    ListForm->RememberCurrent();
    CustomerId = ListForm->CustomerId;
    ObjectId = ListForm->ObjectId;
    ObjectText = ListForm->ObjectDisplayText();
    QDialog::done(result);
}

} // namespace vorlix
