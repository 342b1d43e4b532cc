#include "base/prompt.h"

namespace vorlix {

namespace {
SilentPrompt g_silent;
Prompt* g_prompt = &g_silent;
} // namespace

int SilentPrompt::ask(Icon, const QString&, int buttons, int defaultButton)
{
    if (defaultButton != NoButton)
        return defaultButton;
    if (buttons & Cancel)
        return Cancel;
    if (buttons & No)
        return No;
    return Ok;
}

Prompt& Prompt::current()
{
    return *g_prompt;
}

Prompt* Prompt::install(Prompt* p)
{
    Prompt* previous = g_prompt;
    g_prompt = p ? p : &g_silent;
    return previous == &g_silent ? nullptr : previous;
}

} // namespace vorlix
