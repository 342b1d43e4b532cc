#pragma once
// The catalogue of the standard-row wizards, by number (see wizard.h).

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlix::wizards
{

enum class Ask {
    None,
    TitleOption, // Yes/No with "Zmień tytuł tabeli"
    YesNo,
    Own, // a dialog of the wizard's own
};

struct Wizard {
    int number;
    Ask ask;
    QString question;
    QString group; // the user's circuit group that replaces the rows (empty: none looked for)
    QString title; // the table's new title
    bool titleAlways; // else only when chosen with the question
    QString header; // column names, ";" between them
    QStringList rows; // values with ";" between them, as the catalogue writes them
};

// Wizards 0-22, in number order.
const QList<Wizard>& Catalogue();

} // namespace vorlix::wizards
