#pragma once
// Controls carry object names: the tests and the forms check find them by it.
// A field's caption is found from its form: the messages name fields by it.

#include <QString>

class QSpinBox;
class QWidget;

namespace vorlix
{

template <class T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <class T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A named spin box over [min, max] in steps of step.
QSpinBox* NamedSpin(QWidget* parent, const char* name, int min, int max, int step = 1);

// The caption a form shows for a field: its form row's label, or the label
// just before it in its row; without its mnemonic. Empty when it has none.
QString FieldLabel(const QWidget* field);

} // namespace vorlix
