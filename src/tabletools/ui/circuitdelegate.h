#pragma once
// The cell editor of a group's circuit list: a drop-down of the circuit
// catalogue (20 rows shown); the choice goes to the caller by id.

#include <QStyledItemDelegate>

#include <functional>

namespace vorlix
{

class DataSet;

class CircuitDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CircuitDelegate(DataSet& circuits, QObject* parent);

    // Called with the chosen circuit's id and description.
    std::function<void(const QVariant& id, const QString& description)> Chosen;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    DataSet& m_circuits;
};

} // namespace vorlix
