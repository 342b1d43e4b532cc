#pragma once
// What a customer or object editor tells when another user changed the row
// while it was open (RecordEdit::Result::ChangedMeanwhile): each field the
// other changed with the value the dialog now shows, and the fields the user
// changed too, whose values stay his.

#include <QCoreApplication>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace vorlix
{

class ChangedRecordNotice
{
    Q_DECLARE_TR_FUNCTIONS(ChangedRecordNotice)
public:
    // what: "Zleceniodawcę" or "Obiekt"; label and shown name a column's
    // field and the text it shows; a column without a label is left out.
    static QString Text(const QString& what, const QStringList& changedByOthers, const QVariantMap& changes,
        const std::function<QString(const QString&)>& label,
        const std::function<QString(const QString&)>& shown);
};

} // namespace vorlix
