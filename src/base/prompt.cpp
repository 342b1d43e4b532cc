#include "base/prompt.h"

#include <atomic>

namespace vorlix {

namespace {
SilentPrompt g_silent;
Prompt* g_prompt = &g_silent;
std::atomic<Prompt::FailureReview> g_review { nullptr };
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

void Prompt::SetFailureReview(FailureReview review)
{
    g_review.store(review);
}

void Prompt::notifyReviewed(Icon icon, const QString& text, const QString& detail)
{
    QString shown = text;
    QString beneath = detail;
    if (const FailureReview review = g_review.load())
        review(shown, beneath);
    notify(icon, shown, beneath);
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
