#pragma once
// The five print-header profiles, presets of the header printed on protocols.

#include <QString>

#include <vector>

namespace vorlix {

class RegistryStore;

struct SettingsProfile {
    int index = -1;
    QString name;
    QString LogoFile;
    bool LogoView = false;
    bool LogoScale = true;
    bool CustomerMemoHeaderPrint = false;
    bool ObjectMemoHeaderPrint = false;
    QString HeaderLineUser;
    QString HeaderLine;
    int DefaultPrintFormat = 0;

    // The store must be opened at the profile's key; a missing value takes
    // the field of `defaults` (the settings' own header values).
    void LoadFromRegistry(RegistryStore& store, const SettingsProfile& defaults);
    void SaveToRegistry(RegistryStore& store) const;

    bool operator==(const SettingsProfile&) const = default;
};

class SettingsProfiles {
public:
    static constexpr int Count = 5;

    SettingsProfiles();

    // Each profile lives in the subkey "\Profile\" + its name.
    void Load(RegistryStore& store, const SettingsProfile& defaults);
    void Save(RegistryStore& store) const;
    void Assign(const SettingsProfiles& source) { m_items = source.m_items; }

    int count() const { return int(m_items.size()); }
    SettingsProfile& operator[](int i) { return m_items.at(size_t(i)); }
    const SettingsProfile& operator[](int i) const { return m_items.at(size_t(i)); }

    // Out-of-range positions give the empty text or false.
    QString GetLogoFile(int i) const;
    bool GetLogoView(int i) const;
    bool GetLogoScale(int i) const;
    bool GetCustomerMemoHeaderPrint(int i) const;
    bool GetObjectMemoHeaderPrint(int i) const;
    QString GetHeaderLineUser(int i) const;
    QString GetHeaderLine(int i) const;
    // Exact, case-sensitive; -1 when no profile has that name.
    int IndexOfName(const QString& name) const;

    bool operator==(const SettingsProfiles&) const = default;

private:
    const SettingsProfile* at(int i) const;
    std::vector<SettingsProfile> m_items;
};

} // namespace vorlix
