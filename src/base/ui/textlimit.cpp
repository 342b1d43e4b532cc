#include "base/ui/textlimit.h"

#include "base/textlength.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QModelIndex>
#include <QToolTip>
#include <QValidator>

namespace vorlix
{

namespace
{

    class CharLimitValidator : public QValidator
    {
    public:
        CharLimitValidator(QWidget* field, int chars)
            : QValidator(field)
            , m_field(field)
            , m_chars(chars)
        {
        }
        State validate(QString& input, int&) const override
        {
            if (FitsChars(input, m_chars))
                return Acceptable;
            // Only what the user does is told; a stored text shown is not.
            const QWidget* focus = QApplication::focusWidget();
            if (focus && (focus == m_field || m_field->isAncestorOf(focus)))
                QToolTip::showText(
                    m_field->mapToGlobal(QPoint(0, m_field->height())), TextLimitNotice(m_chars), m_field);
            return Invalid;
        }

    private:
        QWidget* m_field;
        int m_chars;
    };

} // namespace

QString TextLimitNotice(int chars)
{
    return QCoreApplication::translate(
        "vorlix::TextLimit", "Tekst jest za długi. Największa liczba znaków w tym polu: %1.")
        .arg(chars);
}

void LimitTextLength(QLineEdit* edit, int chars)
{
    if (chars > 0)
        edit->setValidator(new CharLimitValidator(edit, chars));
}

void LimitTextLength(QComboBox* combo, int chars)
{
    if (chars > 0 && combo->isEditable())
        combo->setValidator(new CharLimitValidator(combo, chars));
}

void LimitCellEditor(QWidget* editor, const QModelIndex& index)
{
    const int chars = index.data(TextLimitRole).toInt();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        LimitTextLength(edit, chars);
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        LimitTextLength(combo, chars);
}

} // namespace vorlix
