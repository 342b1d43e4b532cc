// The compact combo box takes the room Qt gives a box of the same contents
// length under AdjustToMinimumContentsLengthWithIcon, whatever its items.

#include "base/ui/compactcombo.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>

#include <gtest/gtest.h>

using namespace vorlix;

// Lays out a stock QComboBox and a TCompactCombo alike for each case and compares their sizeHint
// and minimumSizeHint. The stock box is the yardstick, so the expected sizes follow whatever style
// and font the test runs under and no pixel numbers are fixed here.
TEST(CompactCombo, TakesTheRoomOfQtsMinimumContentsLengthPolicy)
{
    struct Case {
        int length;
        bool editable;
        QStringList items;
        int pointSize;
        QString placeholder;
    };
    const Case cases[] = {
        { 5, false, {}, 0, {} },
        { 5, true, { "250", "500", "1000", "2500" }, 0, {} },
        { 5, false, { "an item far wider than five characters of the box" }, 0, {} },
        { 20, false, { "Wydruk klasyczny - Nagłówek + Wyniki + Podsumowanie (+ Załączniki)" }, 0, {} },
        { 5, true, { "0,6", "0,67" }, 16, {} },
        { 3, false, {}, 0, QStringLiteral("a placeholder wider than the box") },
    };
    for (const Case& c : cases) {
        QComboBox qt;
        TCompactCombo compact(c.length);
        // The cast gives both pointers one type, which the braced list needs to be deduced.
        for (QComboBox* box : { &qt, static_cast<QComboBox*>(&compact) }) {
            // Zero keeps the default font, as QFont accepts only point sizes above zero.
            if (c.pointSize > 0) {
                QFont font = box->font();
                font.setPointSize(c.pointSize);
                box->setFont(font);
            }
            box->setEditable(c.editable);
            box->addItems(c.items);
            box->setPlaceholderText(c.placeholder);
        }
        // The stock box alone gets the length and the policy here; the compact one took its length
        // in the constructor and must match without further setup.
        qt.setMinimumContentsLength(c.length);
        qt.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        const QString what = QStringLiteral("length %1, editable %2, %3 items, %4 pt")
                                 .arg(c.length)
                                 .arg(c.editable)
                                 .arg(c.items.size())
                                 .arg(c.pointSize);
        EXPECT_EQ(compact.sizeHint(), qt.sizeHint()) << what.toStdString();
        EXPECT_EQ(compact.minimumSizeHint(), qt.minimumSizeHint()) << what.toStdString();
    }
}
