#include "base/ondemandlibrary.h"

#include <dlfcn.h>

namespace vorlix
{

OnDemandLibrary::OnDemandLibrary(const char* soname)
    : m_soname(soname)
    , m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle) {
        m_complete = false;
        m_error = QString::fromUtf8(dlerror());
    }
}

void* OnDemandLibrary::find(const char* name)
{
    void* function = m_handle ? dlsym(m_handle, name) : nullptr;
    if (!function && m_complete) {
        m_complete = false;
        m_error = QString::fromUtf8(dlerror());
    }
    return function;
}

QString OnDemandLibrary::LoadError() const
{
    return m_complete ? QString() : QStringLiteral("%1: %2").arg(QLatin1String(m_soname), m_error);
}

} // namespace vorlix
