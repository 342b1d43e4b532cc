#include "shell/ui/leveldelegate.h"

#include "shell/login.h"

#include <QComboBox>
#include <QCoreApplication>

namespace vorlix
{

namespace
{

    // The level's name in the language of the forms.
    QString ShownLevelName(int level)
    {
        return QCoreApplication::translate("vorlix::LevelPickDelegate", RequiredLevelName(level).toUtf8().constData());
    }

} // namespace

QString LevelPickDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return value.toString().isEmpty() ? QString() : ShownLevelName(value.toInt());
}

QWidget* LevelPickDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QComboBox(parent);
    for (int level = LevelNone; level <= LevelMeasurer; ++level)
        box->addItem(ShownLevelName(level), level);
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
