#pragma once
// A library loaded by its soname at the first call into it instead of at
// every start, its functions found once: all or nothing, a library without
// one of them is none at all.

#include <QString>

namespace vorlix
{

class OnDemandLibrary
{
public:
    explicit OnDemandLibrary(const char* soname);

    // function is null, and the library incomplete, when name is not there.
    template <typename F> void Bind(F*& function, const char* name)
    {
        function = reinterpret_cast<F*>(find(name));
    }
    bool Complete() const { return m_complete; }
    // Empty once loaded whole; else why it could not be, naming it.
    QString LoadError() const;

private:
    void* find(const char* name);

    const char* m_soname;
    void* m_handle = nullptr;
    bool m_complete = true;
    QString m_error;
};

} // namespace vorlix

// The table of a library's functions, those list names (list(X) calls X with
// each name), and accessor, which loads them with its first call.
#define VORLIX_ON_DEMAND_POINTER(name) decltype(&::name) name = nullptr;
#define VORLIX_ON_DEMAND_BIND(name) table.library.Bind(table.name, #name);
#define VORLIX_ON_DEMAND_TABLE(Table, accessor, soname, list)                                                  \
    struct Table {                                                                                             \
        vorlix::OnDemandLibrary library { soname };                                                            \
        list(VORLIX_ON_DEMAND_POINTER)                                                                         \
    };                                                                                                         \
    const Table& accessor()                                                                                    \
    {                                                                                                          \
        static const Table loaded = [] {                                                                       \
            Table table;                                                                                       \
            list(VORLIX_ON_DEMAND_BIND) return table;                                                          \
        }();                                                                                                   \
        return loaded;                                                                                         \
    }
