#include "base/ui/named.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

namespace vorlix
{

QSpinBox* NamedSpin(QWidget* parent, const char* name, int min, int max, int step)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(min, max);
    spin->setSingleStep(step);
    return spin;
}

namespace
{

    QString labelIn(QLayout* layout, const QWidget* field)
    {
        if (auto* form = qobject_cast<QFormLayout*>(layout))
            if (const auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field))))
                return label->text();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == field && i > 0)
                if (const auto* label = qobject_cast<QLabel*>(layout->itemAt(i - 1)->widget()))
                    return label->text();
            if (QLayout* inner = item->layout())
                if (const QString text = labelIn(inner, field); !text.isEmpty())
                    return text;
        }
        return QString();
    }

} // namespace

QString FieldLabel(const QWidget* field)
{
    const QWidget* parent = field ? field->parentWidget() : nullptr;
    QString text = parent && parent->layout() ? labelIn(parent->layout(), field) : QString();
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

} // namespace vorlix
