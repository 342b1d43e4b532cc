#pragma once
// The per-user settings store: an INI file in the user's config folder,
// read and written value by value like a registry key. Subkeys are groups
// ("Profile\Profil 1"). Readers return nullopt when a value is missing or
// holds something of another type, so the caller keeps its default.

#include <QByteArray>
#include <QDate>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace vorlix {

class RegistryStore {
public:
    // Opens (and later creates) the INI file at iniPath.
    explicit RegistryStore(const QString& iniPath);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // The file for a registry key such as "SOFTWARE\Brindlewerk\Vorlix":
    // <config folder>/Brindlewerk/Vorlix.ini.
    static QString pathForKey(const QString& registryKey);

    QString path() const { return m_path; }
    // Holds the random key that encrypts secrets; readable by the user only.
    QString keyFilePath() const;
    // False when the file exists but cannot be read.
    bool isReadable() const;

    // Works on a subkey of the root ("\Profile\Profil 1"); closeKey returns to the root.
    void openKey(const QString& subkey);
    void closeKey();

    bool valueExists(const QString& name) const;
    std::optional<int> readInteger(const QString& name) const;
    // Nonzero is true; with exactlyOne only the value 1 is.
    std::optional<bool> readBool(const QString& name, bool exactlyOne = false) const;
    std::optional<QString> readString(const QString& name) const;
    std::optional<double> readFloat(const QString& name) const;
    std::optional<QDate> readDate(const QString& name) const;
    std::optional<QByteArray> readBinary(const QString& name) const;
    // Decrypts a value written by writeSecret; nullopt when it cannot.
    std::optional<QString> readSecret(const QString& name) const;

    void writeInteger(const QString& name, int value);
    void writeBool(const QString& name, bool value);
    void writeString(const QString& name, const QString& value);
    void writeFloat(const QString& name, double value);
    void writeDate(const QString& name, const QDate& value);
    void writeBinary(const QString& name, const QByteArray& value);
    // Stores only ciphertext; false when the key file cannot be made.
    bool writeSecret(const QString& name, const QString& value);

    // Writes pending changes; false on an I/O error.
    bool sync();

private:
    QString keyOf(const QString& name) const;
    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    // The file's values as read at opening, with this store's writes.
    QSettings::SettingsMap m_values;
    QString m_group;
};

} // namespace vorlix
