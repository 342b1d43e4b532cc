#pragma once
// A tool button that opens its menu at once and keeps room beside its text for
// the menu's mark: Qt's styles draw that mark over the end of the text.

#include <QToolButton>

namespace vorlix
{

class TMenuToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TMenuToolButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int MarkWidth() const;
};

} // namespace vorlix
