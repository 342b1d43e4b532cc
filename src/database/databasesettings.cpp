// Values kept per database in the table settings, and the per-kind table titles.

#include "database/database.h"

#include "base/prompt.h"
#include "shell/settings.h"

namespace vorlix
{

namespace
{

    // Pairs the name of a settings row with the slot whose index picks the title in memory.
    // Loading and saving walk the same table, so a title is written back to the row it was read
    // from.
    struct TitleKey {
        const char* key; // case matters: rows are found by exact name
        TableSlot slot;
    };

    // Every title the database keeps, in loading order. Kind 21's title has
    // always lived under "TableFoot_RIZWARTE".
    const TitleKey TitleKeys[] = {
        { "TableTitle_INSP", TableSlot::INSP },
        { "TableTitle_RiUrz", TableSlot::RIURZ },
        { "TableTitle_RiInst", TableSlot::RIINST },
        { "TableTitle_RiTNS", TableSlot::RITNS },
        { "TableTitle_RiTNC", TableSlot::RITNC },
        { "TableTitle_RIZWARTE", TableSlot::RIZWARTE },
        { "TableFoot_RIZWARTE", TableSlot::RIPODLOG },
        { "TableTitle_SSW", TableSlot::SWZ },
        { "TableTitle_RCD", TableSlot::RCD },
        { "TableTitle_KABLE", TableSlot::KABLE },
        { "TableTitle_ODBRCD", TableSlot::ODBRCD },
        { "TableTitle_ODGR", TableSlot::ODGR },
        { "TableTitle_UZIOM", TableSlot::UZIOM },
        { "TableTitle_POCHR", TableSlot::POCHR },
        { "TableTitle_OSW", TableSlot::OSW },
        { "TableTitle_ENARZ", TableSlot::ENARZ },
        { "TableTitle_SPAW", TableSlot::SPAW },
        { "TableTitle_LAN", TableSlot::LAN },
        { "TableTitle_RWEZY", TableSlot::RWEZY },
        { "TableTitle_STYCZ", TableSlot::STYCZ },
        { "TableTitle_WYL", TableSlot::WYL },
        { "TableTitle_PAT", TableSlot::PAT },
        { "TableTitle_PPE", TableSlot::PPE },
        { "TableTitle_OSWT", TableSlot::OSWT },
        { "TableTitle_OSWL", TableSlot::OSWL },
        { "TableTitle_SNTRRI", TableSlot::TRRI },
        { "TableTitle_SNTRRU", TableSlot::TRRU },
        { "TableTitle_RO", TableSlot::RO },
        { "TableTitle_SNUK", TableSlot::SNUK },
        { "TableTitle_SNUR", TableSlot::SNUR },
    };

    // param_str holds at most this many characters.
    constexpr int SettingTextLength = 255;

} // namespace

// The default comes back in three cases: no connection, a failed query and no row of that name.
// Only the failed query sets *ok to false and records the error, so a caller that must tell a
// missing row from a database failure has to pass ok.
QString TDataProt::ReadSettingText(const QString& name, const QString& defaultText, bool* ok)
{
    if (ok)
        *ok = true;
    if (!Connected())
        return defaultText;
    QString error;
    const auto value = SelectValue(Connection(),
        QStringLiteral("SELECT param_str FROM settings WHERE param_name = :NAME ORDER BY id"),
        { { QStringLiteral("NAME"), name } }, &error);
    if (!error.isEmpty()) {
        if (ok)
            *ok = false;
        SetLastSettingError(error);
        return defaultText;
    }
    if (!value)
        return defaultText;
    // A row that exists with a NULL text reads as an empty string; the default stands in only for
    // a row that is absent.
    return value->isNull() ? QString() : value->toString();
}

// Counts the rows of that name and then updates or inserts, all in one transaction. Errors are
// shown here; the return value is the text as passed in, whatever was stored.
QString TDataProt::WriteSettingText(const QString& name, const QString& value)
{
    if (!Connected())
        return value;
    // Cut before binding so that the text fits the column: of 300 characters the row gets the
    // first 255, while the caller still gets all 300 back.
    const QString stored = value.left(SettingTextLength);
    const QVariantMap params { { QStringLiteral("NAME"), name }, { QStringLiteral("VALUE"), stored } };
    const QSqlDatabase db = Connection();
    QString error;
    Transaction transaction(db);
    bool ok = transaction.Active();
    if (!ok)
        error = transaction.LastError();
    if (ok) {
        // count(*) yields a row even when nothing matches, so a missing value here means the query
        // failed. Zero leads to the INSERT; one or more leads to the UPDATE, which sets every row
        // of that name, duplicates included.
        const auto count
            = SelectValue(db, QStringLiteral("SELECT count(*) FROM settings WHERE param_name = :NAME"),
                { { QStringLiteral("NAME"), name } }, &error);
        ok = count.has_value();
        if (ok && count->toInt() > 0)
            ok = ExecSql(db,
                QStringLiteral("UPDATE settings SET param_str = :VALUE WHERE param_name = :NAME"), params,
                &error);
        else if (ok)
            ok = ExecSql(db,
                QStringLiteral("INSERT INTO settings (param_name, param_str) VALUES (:NAME, :VALUE)"), params,
                &error);
    }
    if (ok && !transaction.Commit()) {
        error = transaction.LastError();
        ok = false;
    }
    if (!ok)
        Prompt::current().error(error);
    return value;
}

// Stops at the first failed read: titles before it are already replaced, those after it keep their
// old text. Without a connection ReadSettingText leaves ok true, so each title takes its default
// and the method succeeds.
bool TDataProt::LoadTableTitles()
{
    auto& titles = m_settings.TableTitles;
    const auto& defaults = m_settings.StandardTableTitles;
    for (const TitleKey& k : TitleKeys) {
        const size_t i = size_t(slotIndex(k.slot));
        bool ok = true;
        titles[i] = ReadSettingText(QString::fromLatin1(k.key), defaults[i], &ok);
        if (!ok) {
            Prompt::current().error(m_lastSettingError);
            return false;
        }
    }
    // The IT insulation title has no key of its own.
    const size_t it = size_t(slotIndex(TableSlot::RIIT));
    titles[it] = defaults[it];
    return true;
}

// Each title is written in its own transaction. One that fails shows its error and the loop goes
// on, so the others are still stored.
void TDataProt::SaveTableTitles()
{
    if (!Connected())
        return;
    for (const TitleKey& k : TitleKeys)
        WriteSettingText(QString::fromLatin1(k.key), m_settings.TableTitles[size_t(slotIndex(k.slot))]);
}

} // namespace vorlix
