/*
 * Holds the current services behind a pointer that is never null, and counts progress steps for
 * callers that give no value.
 */
#include "base/appservices.h"

namespace vorlix
{

namespace
{
    NullAppServices g_null;
    AppServices* g_services = &g_null;
} // namespace

AppServices& AppServices::current()
{
    return *g_services;
}

AppServices* AppServices::install(AppServices* s)
{
    AppServices* previous = g_services;
    g_services = s ? s : &g_null;
    // Null stands for the built-in services, so passing the result back to install restores the
    // earlier state.
    return previous == &g_null ? nullptr : previous;
}

} // namespace vorlix

namespace vorlix
{

bool AppServices::showStatusProgress(int mode, const QString& text, int count)
{
    if (mode == 1)
        m_lastStep = 0;
    else if (mode == 0)
        ++m_lastStep;
    return ShowStatusProgress(mode, m_lastStep, text, count);
}

void AppServices::showNotice(const QString&, const QString& text, int timeoutMs)
{
    ShowNotice(text, timeoutMs, nullptr);
}

} // namespace vorlix
