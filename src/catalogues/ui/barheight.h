#pragma once
// The catalogues' button bars and navigators are 34 pixels high at 96 dpi and
// grow with the screen's density.

#include <QWidget>

namespace vorlix
{

inline void SetBarHeight(QWidget* bar)
{
    bar->setFixedHeight(qRound(34 * bar->logicalDpiY() / 96.0));
}

} // namespace vorlix
