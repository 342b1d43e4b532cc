// The floor of the start bench: a bare Qt program that shows the rows of a
// query on a database file, all of them (QSqlQueryModel in a QTableView), and ends, as the
// program does under the start bench, once its grid is first painted.
// usage: vorlix_startfloor <file> <query>

#include "firstpaintexit.h"

#include <QApplication>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: vorlix_startfloor <file> <query>\n");
        return 2;
    }
    new vorlix::FirstPaintExit(QStringLiteral("ProtGrid"), &app);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(arguments[1]);
    if (!db.open())
        return 1;
    QSqlQueryModel model;
    model.setQuery(QSqlQuery(arguments[2], db));
    // All of them, as the program's list holds them (the model would fetch a screenful).
    while (model.canFetchMore())
        model.fetchMore();
    QTableView view;
    view.setObjectName(QStringLiteral("ProtGrid"));
    view.setModel(&model);
    // As the program's main window takes the screen.
    view.setGeometry(view.screen()->availableGeometry());
    view.showMaximized();
    return app.exec();
}
