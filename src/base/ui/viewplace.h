#pragma once
// Where the user is in the grids of a window: the current cell, the selection
// and the scroll of each table view, kept over an action that reloads or lays
// out its rows anew (a save), so that the next keys go where they were.

#include <QItemSelection>
#include <QList>
#include <QPointer>

class QTableView;
class QWidget;

namespace vorlix
{

class ViewPlaces
{
public:
    // The places of the table views under scope (scope itself included).
    explicit ViewPlaces(QWidget* scope);
    // Puts every view still there back where it was, as far as its rows still reach.
    void Restore() const;

private:
    struct Place {
        QPointer<QTableView> view;
        int row = -1;
        int column = -1;
        QList<QRect> selection; // rows and columns of each range
        int vertical = 0;
        int horizontal = 0;
        bool focused = false;
    };
    QList<Place> m_places;
};

} // namespace vorlix
