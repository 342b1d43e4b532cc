/*
 * Offers the circuit catalogue as a drop-down inside a table cell. The list is read from the
 * dataset whenever an editor is created, preselected by the cell's text, and the pick goes to
 * Chosen; the model itself is not written here.
 */
#include "tabletools/ui/circuitdelegate.h"

#include "base/dataset/dataset.h"

#include <QComboBox>

namespace vorlix
{

CircuitDelegate::CircuitDelegate(DataSet& circuits, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_circuits(circuits)
{
}

QWidget* CircuitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("CircuitCombo"));
    combo->setMaxVisibleItems(20);
    if (!m_circuits.Active())
        m_circuits.Open();
    const int description = m_circuits.FieldByName(QStringLiteral("description")).Index();
    const int id = m_circuits.FieldByName(QStringLiteral("id")).Index();
    for (int row = 0; row < m_circuits.RecordCount(); ++row)
        combo->addItem(m_circuits.ValueAt(row, description).toString(), m_circuits.ValueAt(row, id));
    return combo;
}

void CircuitDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // A text not found gives -1, raised to the first entry; in an empty list the index stays -1,
    // which setModelData skips.
    combo->setCurrentIndex(std::max(0, combo->findText(index.data().toString())));
}

void CircuitDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    const auto* combo = static_cast<QComboBox*>(editor);
    if (Chosen && combo->currentIndex() >= 0)
        Chosen(combo->currentData(), combo->currentText());
}

} // namespace vorlix
