#include "base/appservices.h"

namespace vorlix {

namespace {
NullAppServices g_null;
AppServices* g_current = &g_null;
} // namespace

AppServices& AppServices::current()
{
    return *g_current;
}

AppServices* AppServices::install(AppServices* s)
{
    AppServices* previous = g_current;
    g_current = s ? s : &g_null;
    return previous == &g_null ? nullptr : previous;
}

} // namespace vorlix
