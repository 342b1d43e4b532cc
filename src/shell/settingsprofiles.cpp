/*
 * Keeps a fixed set of header presets and moves them between memory and a registry store. The
 * constructor numbers and names them, and the names double as subkeys: loading and saving walk the
 * presets, open the key of each and let the preset handle its own values. Loading fills gaps in
 * the presets from one shared set of defaults. The getters by position go through one
 * range-checked lookup, so a bad position is harmless there, while operator[] uses the vector's
 * throwing access.
 */
#include "shell/settingsprofiles.h"

#include "base/registrystore.h"

namespace vorlix {

// Reads from whichever key is open and leaves index and name alone, since the name has already
// chosen that key.
void SettingsProfile::LoadFromRegistry(RegistryStore& store, const SettingsProfile& d)
{
    LogoFile = store.readString(QStringLiteral("LogoFile")).value_or(d.LogoFile);
    HeaderLineUser = store.readString(QStringLiteral("HeaderLineUser")).value_or(d.HeaderLineUser);
    HeaderLine = store.readString(QStringLiteral("HeaderLine")).value_or(d.HeaderLine);
    LogoView = store.readBool(QStringLiteral("LogoView")).value_or(d.LogoView);
    LogoScale = store.readBool(QStringLiteral("LogoScale")).value_or(d.LogoScale);
    CustomerMemoHeaderPrint
        = store.readBool(QStringLiteral("CustomerMemoHeaderPrint")).value_or(d.CustomerMemoHeaderPrint);
    ObjectMemoHeaderPrint = store.readBool(QStringLiteral("ObjectMemoHeaderPrint")).value_or(d.ObjectMemoHeaderPrint);
    // Unlike the values above, this one ignores d: with nothing stored it becomes 1, whatever d
    // holds.
    DefaultPrintFormat = store.readInteger(QStringLiteral("DefaultPrintFormat")).value_or(1);
}

void SettingsProfile::SaveToRegistry(RegistryStore& store) const
{
    store.writeString(QStringLiteral("LogoFile"), LogoFile);
    store.writeString(QStringLiteral("HeaderLineUser"), HeaderLineUser);
    store.writeString(QStringLiteral("HeaderLine"), HeaderLine);
    store.writeBool(QStringLiteral("LogoView"), LogoView);
    store.writeBool(QStringLiteral("LogoScale"), LogoScale);
    store.writeBool(QStringLiteral("CustomerMemoHeaderPrint"), CustomerMemoHeaderPrint);
    store.writeBool(QStringLiteral("ObjectMemoHeaderPrint"), ObjectMemoHeaderPrint);
    store.writeInteger(QStringLiteral("DefaultPrintFormat"), DefaultPrintFormat);
}

SettingsProfiles::SettingsProfiles()
{
    for (int i = 0; i < Count; ++i) {
        SettingsProfile p;
        p.index = i;
        // Names count from 1, so index 0 is "Profil 1", the text ActiveProfile defaults to.
        p.name = QStringLiteral("Profil ") + QString::number(i + 1);
        m_items.push_back(p);
    }
}

void SettingsProfiles::Load(RegistryStore& store, const SettingsProfile& defaults)
{
    for (auto& p : m_items) {
        store.openKey(QStringLiteral("Profile\\") + p.name);
        p.LoadFromRegistry(store, defaults);
    }
    store.closeKey();
}

void SettingsProfiles::Save(RegistryStore& store) const
{
    for (const auto& p : m_items) {
        store.openKey(QStringLiteral("Profile\\") + p.name);
        p.SaveToRegistry(store);
    }
    store.closeKey();
}

// Positions 0 to 4 give a pointer into m_items, -1 and 5 give null. Don't keep the pointer across
// Assign, which replaces the items.
const SettingsProfile* SettingsProfiles::at(int i) const
{
    return i >= 0 && i < count() ? &m_items[size_t(i)] : nullptr;
}

QString SettingsProfiles::GetLogoFile(int i) const { return at(i) ? at(i)->LogoFile : QString(); }
bool SettingsProfiles::GetLogoView(int i) const { return at(i) && at(i)->LogoView; }
bool SettingsProfiles::GetLogoScale(int i) const { return at(i) && at(i)->LogoScale; }
bool SettingsProfiles::GetCustomerMemoHeaderPrint(int i) const { return at(i) && at(i)->CustomerMemoHeaderPrint; }
bool SettingsProfiles::GetObjectMemoHeaderPrint(int i) const { return at(i) && at(i)->ObjectMemoHeaderPrint; }
QString SettingsProfiles::GetHeaderLineUser(int i) const { return at(i) ? at(i)->HeaderLineUser : QString(); }
QString SettingsProfiles::GetHeaderLine(int i) const { return at(i) ? at(i)->HeaderLine : QString(); }

int SettingsProfiles::IndexOfName(const QString& name) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items[size_t(i)].name == name)
            return i;
    return -1;
}

} // namespace vorlix
