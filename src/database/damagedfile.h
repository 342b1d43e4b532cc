#pragma once
// A database file damaged inside (SQLite's SQLITE_CORRUPT and SQLITE_NOTADB),
// as the user is told of it wherever it is met: in the program's words,
// naming what cannot be read or written and what to do, with SQLite's own
// text beneath. Every message starts with Lead(), so that a text already in
// these words is never put into them twice.

#include <QString>

namespace vorlix
{

class DataSet;
class TDataProt;

namespace DamagedFile
{
    // Whether a database's text is SQLite's word for a damaged file. SQLite's
    // texts do not depend on the language; its extended codes all carry them.
    bool IsDamage(const QString& databaseText);

    // "Plik bazy danych jest uszkodzony", in the language in force.
    QString Lead();
    // Lead() + ": " + what, and beneath it what to do.
    QString Text(const QString& what);
    QString WhatToDo();

    QString ProtocolNotRead(const QString& protocol);
    QString ProtocolNotSaved(const QString& protocol);
    // The list read in part: rowsSkipped false when only an index was unreadable.
    QString ListNotWhole(bool rowsSkipped);
    QString ListNotRead();

    // A protocol as the messages name it: "nr 12/2026", or its id when its
    // number cannot be read. header: the protocol's own header dataset, when open.
    QString ProtocolLabel(TDataProt& module, int protId, const DataSet* header = nullptr);

    // For Prompt::SetFailureReview: a warning or an error that shows SQLite's
    // text of a damaged file, as main text or beneath another, is told in the
    // program's words; SQLite's text goes beneath.
    void Review(QString& text, QString& detail);
} // namespace DamagedFile

} // namespace vorlix
