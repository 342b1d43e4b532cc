#pragma once
// A row of controls that wraps onto further rows when the width runs short,
// instead of pushing its parent wider than the window: what a tool bar of
// labelled fields does on a small screen. Items keep the order they were
// added in; hidden ones take no room.

#include <QLayout>
#include <QList>

namespace vorlix
{

class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 0);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (or only measures, testOnly); the height used.
    int DoLayout(const QRect& rect, bool testOnly) const;

    QList<QLayoutItem*> m_items;
};

} // namespace vorlix
