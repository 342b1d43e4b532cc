#include "registers/ui/changedrecordnotice.h"

namespace vorlix
{

QString ChangedRecordNotice::Text(const QString& what, const QStringList& changedByOthers,
    const QVariantMap& changes, const std::function<QString(const QString&)>& label,
    const std::function<QString(const QString&)>& shown)
{
    QStringList listed;
    QStringList kept;
    for (const QString& column : changedByOthers) {
        QString caption = label(column).trimmed();
        if (caption.isEmpty())
            continue;
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        if (changes.contains(column)) {
            kept << caption;
            continue;
        }
        const QString text = shown(column);
        listed << QStringLiteral(" - %1: %2")
                      .arg(caption, text.isEmpty() ? tr("(puste)") : QStringLiteral("„%1”").arg(text));
    }
    QString message = tr("%1 zmienił w międzyczasie inny użytkownik.").arg(what);
    if (!listed.isEmpty())
        message += QLatin1Char(' ') + tr("Okno pokazuje teraz zapisane wartości:") + QLatin1Char('\n')
            + listed.join(QLatin1Char('\n'));
    if (!kept.isEmpty())
        message += QLatin1Char('\n')
            + tr("Twoja zmiana pozostała w oknie i zastąpi zapisaną: %1")
                  .arg(kept.join(QStringLiteral(", ")));
    return message + QLatin1Char('\n') + tr("Sprawdź dane i naciśnij OK, aby zapisać swoje zmiany.");
}

} // namespace vorlix
