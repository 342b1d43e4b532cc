#include "shell/ui/leveldelegate.h"

#include "shell/login.h"

#include <QComboBox>

namespace vorlix
{

QString LevelPickDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return value.toString().isEmpty() ? QString() : RequiredLevelName(value.toInt());
}

QWidget* LevelPickDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QComboBox(parent);
    for (int level = LevelNone; level <= LevelMeasurer; ++level)
        box->addItem(RequiredLevelName(level), level);
    return box;
}

void LevelPickDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    box->setCurrentIndex(qMax(0, box->findData(index.data(Qt::EditRole).toInt())));
}

void LevelPickDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentData(), Qt::EditRole);
}

} // namespace vorlix
