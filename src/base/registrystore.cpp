/*
 * Keeps typed settings in an INI file through two copies held in step: m_values, a map read from
 * the file at opening, and m_settings, the QSettings that writes it. Typed reads use the map,
 * writes go to both through setValue, and sync asks QSettings to store them. openKey chooses the
 * group that names belong to in both copies, until closeKey or another openKey. Secrets are sealed
 * with a key file beside the INI file and stored as Base64 text.
 */
#include "base/registrystore.h"

#include "base/inifile.h"
#include "base/secretbox.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>

namespace vorlix {

namespace {

    // Values come back as text from the file, or with the type they were
    // written with while the file is cached in this process. A @ByteArray
    // or a list is neither a number, a flag nor a date.
    std::optional<QString> asText(const QVariant& v)
    {
        // A flag written by this store is an Int and one read from the file is text; both become
        // "1" here, so the readers need one path. A missing value has no type and ends in the
        // default branch.
        switch (v.metaType().id()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
        case QMetaType::Double:
            return v.toString().trimmed();
        default:
            return std::nullopt;
        }
    }

} // namespace

RegistryStore::RegistryStore(const QString& iniPath)
    : m_path(iniPath)
    , m_settings(std::make_unique<QSettings>(iniPath, SettingsIniFormat()))
{
    // QSettings shares one cached copy per file in the process and keeps it
    // when the file is replaced by one of the same size within its time
    // stamp's resolution, so values are read from the file as it is now.
    QFile file(iniPath);
    // A missing file leaves the map empty, and a failed read empties it too, so no half-read
    // settings are used.
    if (file.open(QIODevice::ReadOnly) && !ReadIni(file, m_values))
        m_values.clear();
}

// Builds the full key for the map: in the group "Profile/Profil 1" the name "/Width" becomes
// "Profile/Profil 1/Width". QSettings drops leading slashes as well, so both copies agree.
QString RegistryStore::keyOf(const QString& name) const
{
    QString key = name;
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return m_group.isEmpty() ? key : m_group + QLatin1Char('/') + key;
}

QVariant RegistryStore::value(const QString& name) const { return m_values.value(keyOf(name)); }

void RegistryStore::setValue(const QString& name, const QVariant& value)
{
    // QSettings adds the open group itself and gets the bare name; the map needs the full key.
    m_settings->setValue(name, value);
    m_values.insert(keyOf(name), value);
}

RegistryStore::~RegistryStore() = default;

QString RegistryStore::pathForKey(const QString& registryKey)
{
    QStringList parts = registryKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // An empty key, or "SOFTWARE" alone, ends up as settings.ini directly in the config folder.
    if (parts.isEmpty())
        parts << QStringLiteral("settings");
    // The last part names the file and those before it the folders: "SOFTWARE\A\B\C" gives
    // A/B/C.ini.
    const QString file = parts.takeLast() + QStringLiteral(".ini");
    parts << file;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + parts.join(QLatin1Char('/'));
}

QString RegistryStore::keyFilePath() const
{
    // completeBaseName cuts only the last suffix, so "a.b.ini" goes with "a.b.key". The two files
    // belong together: without its key, stored secrets cannot be opened.
    QFileInfo info(m_path);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".key");
}

bool RegistryStore::isReadable() const
{
    // A file that does not exist yet counts as readable; a folder in its place does not.
    QFileInfo info(m_path);
    if (info.isDir() || (info.exists() && !info.isReadable()))
        return false;
    return m_settings->status() != QSettings::AccessError;
}

void RegistryStore::openKey(const QString& subkey)
{
    // Starting from the root makes a second openKey replace the first group instead of nesting in
    // it.
    closeKey();
    QString group = subkey;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.startsWith(QLatin1Char('/')))
        group.remove(0, 1);
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    if (!group.isEmpty())
        m_settings->beginGroup(group);
    // Taken back from QSettings, so that map keys use the group in the form it writes.
    m_group = m_settings->group();
}

void RegistryStore::closeKey()
{
    // endGroup undoes one beginGroup, so this repeats until the root is reached.
    while (!m_settings->group().isEmpty())
        m_settings->endGroup();
    m_group.clear();
}

bool RegistryStore::valueExists(const QString& name) const { return m_values.contains(keyOf(name)); }

std::optional<int> RegistryStore::readInteger(const QString& name) const
{
    auto text = asText(value(name));
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Text that is not wholly a number or does not fit an int, such as "12abc" or "3000000000",
    // gives nullopt rather than a cut value.
    int value = text->toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> RegistryStore::readBool(const QString& name, bool exactlyOne) const
{
    auto text = asText(value(name));
    if (!text)
        return std::nullopt;
    if (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    int value = text->toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A stored 2 is true by default and false with exactlyOne; the words above are accepted either
    // way.
    return exactlyOne ? value == 1 : value != 0;
}

std::optional<QString> RegistryStore::readString(const QString& name) const
{
    // Text comes back untrimmed, unlike in the other readers, and an empty string is a value, not
    // a missing one.
    QVariant v = value(name);
    if (!v.isValid())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QStringList:
        // A hand-edited value with unquoted commas.
        return v.toStringList().join(QStringLiteral(", "));
    default:
        return std::nullopt;
    }
}

std::optional<double> RegistryStore::readFloat(const QString& name) const
{
    auto text = asText(value(name));
    if (!text)
        return std::nullopt;
    bool ok = false;
    double value = QLocale::c().toDouble(*text, &ok);
    // "inf" and "nan" can parse as doubles, so they are turned away here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDate> RegistryStore::readDate(const QString& name) const
{
    auto text = asText(value(name));
    if (!text)
        return std::nullopt;
    // A day that does not exist, such as 2023-02-30, gives an invalid date and so nullopt.
    QDate date = QDate::fromString(*text, Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QByteArray> RegistryStore::readBinary(const QString& name) const
{
    QVariant v = value(name);
    if (!v.isValid() || v.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QString> RegistryStore::readSecret(const QString& name) const
{
    auto text = asText(value(name));
    if (!text)
        return std::nullopt;
    // writeSecret stores an empty secret as empty text, which needs no key to read back.
    if (text->isEmpty())
        return QString();
    // Undoes writeSecret in reverse order: Base64, seal, UTF-8. Decoding is strict, so one stray
    // character gives nullopt.
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    auto plain = SecretBox(keyFilePath()).open(*decoded);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

void RegistryStore::writeInteger(const QString& name, int value) { setValue(name, value); }

void RegistryStore::writeBool(const QString& name, bool value) { setValue(name, value ? 1 : 0); }

void RegistryStore::writeString(const QString& name, const QString& value) { setValue(name, value); }

void RegistryStore::writeFloat(const QString& name, double value)
{
    // Writes the shortest digits that read back as the same double, 0.1 as "0.1", whatever the
    // user's locale.
    setValue(name, QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest));
}

void RegistryStore::writeDate(const QString& name, const QDate& value)
{
    setValue(name, value.toString(Qt::ISODate));
}

void RegistryStore::writeBinary(const QString& name, const QByteArray& value)
{
    setValue(name, value);
}

bool RegistryStore::writeSecret(const QString& name, const QString& value)
{
    if (value.isEmpty()) {
        setValue(name, QString());
        return true;
    }
    QByteArray sealed = SecretBox(keyFilePath()).seal(value.toUtf8());
    // Never fall back to the clear text.
    setValue(name, QString::fromLatin1(sealed.toBase64()));
    // An empty result from seal is stored as empty text and reported as false, so callers must
    // check it.
    return !sealed.isEmpty();
}

bool RegistryStore::sync()
{
    // QSettings::sync returns nothing, so the status is asked afterwards. The map is not read
    // again: changes made to the file elsewhere show only in a newly opened store.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace vorlix
