#pragma once
// What the rich-text editor inserts besides the user's typing: the report
// placeholders that the printouts replace, the table feet by kind symbol, and
// the change of letter case that knows the Polish letters.

#include <QList>
#include <QString>

namespace vorlix
{

struct DocField {
    const char* action; // the action's object name
    QString menuCaption; // with the accelerator mark
    QString text; // inserted at the caret
    bool separatorAfter = false;
};

struct DocFoot {
    const char* action;
    QString caption;
    QString symbol; // the kind symbol, also the action's hint
};

namespace DocFields
{

    // The placeholders in the order of the menu "&Wstaw pole".
    const QList<DocField>& placeholders();
    // The table-foot actions in the order of the menu "Ws&taw legendę".
    const QList<DocFoot>& feet();

    // Only A-Z and Ą Ć Ę Ł Ń Ó Ś Ź Ż change; every other character stays.
    QString toUpper(const QString& text);
    QString toLower(const QString& text);

} // namespace DocFields

} // namespace vorlix
