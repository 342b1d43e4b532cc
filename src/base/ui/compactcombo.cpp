/*
 * Computes a combo box's size from a character count, the icon and the placeholder, without
 * measuring the items.
 */
#include "compactcombo.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>

namespace vorlix
{

TCompactCombo::TCompactCombo(int contentsLength, QWidget* parent)
    : QComboBox(parent)
{
    setMinimumContentsLength(contentsLength);
}

// Qt's hint for the policy: the characters and room for an icon, one line of text high.
QSize TCompactCombo::sizeHint() const
{
    const QFontMetrics& metrics = fontMetrics();
    const QSize icon = iconSize();
    // With 8 characters, an X 7 pixels wide and a 16 pixel icon, the width is 56 + 16 + 4 = 76.
    QSize hint(minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
        std::max(int(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
    if (!placeholderText().isEmpty())
        hint.setWidth(std::max(hint.width(), metrics.boundingRect(placeholderText()).width()));
    hint.setHeight(std::max(hint.height(), icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style adds its frame and arrow around the contents.
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, hint, this);
}

QSize TCompactCombo::minimumSizeHint() const
{
    // Equal to the size hint, so layouts do not squeeze the box below it.
    return sizeHint();
}

} // namespace vorlix
