#include "database/damagedfile.h"

#include "base/dataset/dataset.h"
#include "database/database.h"
#include "shell/messages.h"

namespace vorlix::DamagedFile
{

bool IsDamage(const QString& databaseText)
{
    // SQLITE_CORRUPT (with its extended codes), a schema that cannot be
    // parsed, and SQLITE_NOTADB.
    for (const char* words :
        { "database disk image is malformed", "malformed database schema", "file is not a database" })
        if (databaseText.contains(QLatin1String(words), Qt::CaseInsensitive))
            return true;
    return false;
}

QString Lead()
{
    return LoadStr(91730);
}

QString WhatToDo()
{
    return LoadStr(91731);
}

QString Text(const QString& what)
{
    return Lead() + QStringLiteral(": ") + what + QStringLiteral("\n\n") + WhatToDo();
}

QString ProtocolNotRead(const QString& protocol)
{
    return Text(LoadStr(91732).arg(protocol));
}

QString ProtocolNotSaved(const QString& protocol)
{
    return Text(LoadStr(91733).arg(protocol));
}

QString ListNotWhole(bool rowsSkipped)
{
    return Text(LoadStr(rowsSkipped ? 91734 : 91735));
}

QString ListNotRead()
{
    return Text(LoadStr(91736));
}

QString ProtocolLabel(TDataProt& module, int protId, const DataSet* header)
{
    QString number;
    if (header && header->Active() && !header->IsEmpty())
        number = module.ProtocolNumberOfRow(*header);
    if (number.isEmpty())
        number = module.ProtocolNumberById(protId);
    return number.isEmpty() ? LoadStr(91745).arg(protId) : LoadStr(91744).arg(number);
}

void Review(QString& text, QString& detail)
{
    // Ours already (the open-time refusal is written in Polish in any language).
    if (text.contains(Lead()) || text.contains(LoadStr(91730, Language::Polish)))
        return;
    if (IsDamage(text)) {
        detail = detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
        text = Text(LoadStr(91737));
    } else if (IsDamage(detail)) {
        // Another message that holds it among its details (a printout's list of failures).
        text = Lead() + QStringLiteral(": ") + LoadStr(91737) + QStringLiteral("\n\n") + text
            + QStringLiteral("\n\n") + WhatToDo();
    }
}

} // namespace vorlix::DamagedFile
