#pragma once
// A value typed and not confirmed: F2 on a cell of a view, the cell's text
// typed over, no Enter. Header only, for the forms' tests.

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace vorlix::test
{

// The cell editor typed into; null when F2 opened none.
inline QWidget* TypeIntoCell(QAbstractItemView& view, const QModelIndex& index, const QString& text)
{
    view.setFocus();
    view.setCurrentIndex(index);
    QTest::keyClick(&view, Qt::Key_F2);
    // The view holds its open editor; the focus follows it only in the active window.
    QWidget* editor = view.indexWidget(view.currentIndex());
    if (!editor)
        return nullptr;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    return editor;
}

} // namespace vorlix::test
