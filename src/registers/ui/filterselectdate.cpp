/*
 * Asks for a first and a last day and closes with OK only when they are in order. The caller reads
 * the chosen days from the two pickers.
 */
#include "registers/ui/filterselectdate.h"
#include "base/datetext.h"

#include "base/prompt.h"
#include "base/ui/dateedit.h"
#include "shell/messages.h"
#include "shell/programlocale.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    QDateEdit* datePicker(QWidget* parent, const char* name)
    {
        // Both pickers start on the same fixed day, so an untouched dialog already holds a valid
        // period of one day.
        auto* picker = new TDateEdit(QDate(2018, 4, 3), parent);
        picker->setObjectName(QLatin1String(name));
        picker->setDisplayFormat(ShortDateFormat(ProgramLocale()));
        picker->setMinimumWidth(140);
        return picker;
    }

} // namespace

TFilterSelectDate::TFilterSelectDate(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FilterSelectDate"));
    setWindowTitle(tr("Wybierz okres"));
    DateTimeFromPicker = datePicker(this, "DateTimeFromPicker");
    DateTimeToPicker = datePicker(this, "DateTimeToPicker");
    auto* form = new QFormLayout;
    form->addRow(tr("Data początkowa:"), DateTimeFromPicker);
    form->addRow(tr("Data końcowa:"), DateTimeToPicker);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OKBtn"));
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelBtn"));
    // accept is virtual, so OK reaches the override below with its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TFilterSelectDate::accept()
{
    // Equal dates pass and mean a single day. A first date one day after the last brings the
    // warning, and returning before the base accept keeps the dialog open with both dates as
    // entered.
    if (DateTimeFromPicker->date() > DateTimeToPicker->date()) {
        Prompt::current().warning(LoadStr(22390));
        return;
    }
    QDialog::accept();
}

} // namespace vorlix
