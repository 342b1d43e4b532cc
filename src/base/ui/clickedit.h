#pragma once
// A click on a cell already selected opens its editor after the double-click
// interval; a key pressed before then (F2, End, a letter) goes where it would
// without the click: Qt's own wait would swallow it.

class QAbstractItemView;

namespace vorlix
{

// Once per view; the view's edit triggers may change later.
void KeepKeysAfterClick(QAbstractItemView* view);

} // namespace vorlix
