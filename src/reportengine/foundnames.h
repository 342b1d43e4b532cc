#pragma once
// What names were last found as. A report asks for a few names over and
// over, each mostly by one string: a name's slot is chosen by where its
// text lies, and a name found there again is not hashed nor folded again.

#include <QString>

#include <array>

namespace vorlix::report
{

template <class T> class FoundNames
{
public:
    // What the name was last found as; nullptr when it is not kept.
    const T* find(const QString& name) const
    {
        const Slot& s = slot(name);
        return s.used && s.name == name ? &s.value : nullptr;
    }
    void remember(const QString& name, T value) const
    {
        // A string of its own allocation cannot change while it is shared
        // here; a literal's or another's text is copied.
        slot(name) = { name.data_ptr().isMutable() ? name : QString(name.constData(), name.size()),
            std::move(value), true };
    }
    // What names find changed.
    void forget() const { m_slots = {}; }

private:
    struct Slot {
        QString name;
        T value {};
        bool used = false;
    };
    static constexpr int SlotBits = 6;
    Slot& slot(const QString& name) const
    {
        // The address mixed by a golden-ratio multiplier; its top bits pick the slot.
        return m_slots[(quint64(quintptr(name.constData())) * 0x9E3779B97F4A7C15u) >> (64 - SlotBits)];
    }
    mutable std::array<Slot, 1 << SlotBits> m_slots;
};

} // namespace vorlix::report
