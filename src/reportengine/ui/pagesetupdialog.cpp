/*
 * Shows four page margins in millimetres for editing and gives back what the fields hold. The
 * constructor fills the fields, and OK and Cancel only close the dialog, so the caller has to look
 * at its result before taking margins().
 */
#include "reportengine/ui/pagesetupdialog.h"

#include "base/ui/numberedit.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace vorlix::report
{

PageSetupDialog::PageSetupDialog(const PageMargins& margins, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Ustawienia strony"));
    auto spin = [this](double value) {
        auto* s = new TNumberSpinBox(this);
        // Range and decimals are set before the value, which a QDoubleSpinBox fits to them: 3
        // becomes 5.
        s->setRange(5, 50); // the printout keeps at least 5 mm
        s->setDecimals(1);
        s->setSuffix(QStringLiteral(" mm"));
        s->setValue(value);
        return s;
    };
    m_left = spin(margins.left);
    m_top = spin(margins.top);
    m_right = spin(margins.right);
    m_bottom = spin(margins.bottom);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Margines lewy:"), m_left);
    form->addRow(tr("Margines górny:"), m_top);
    form->addRow(tr("Margines prawy:"), m_right);
    form->addRow(tr("Margines dolny:"), m_bottom);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

PageMargins PageSetupDialog::margins() const
{
    // Filled by position, so the order left, top, right, bottom must match the fields of
    // PageMargins.
    return { m_left->value(), m_top->value(), m_right->value(), m_bottom->value() };
}

} // namespace vorlix::report
