#pragma once
// A combo box as wide as a few characters whatever its items, like
// QComboBox::AdjustToMinimumContentsLengthWithIcon, without making its
// drop-down list until it drops down: Qt makes that list to set the policy,
// and a bar of such boxes paid for lists nobody opened.

#include <QComboBox>

namespace vorlix
{

class TCompactCombo : public QComboBox
{
    Q_OBJECT
public:
    TCompactCombo(int contentsLength, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace vorlix
