#pragma once
// The state of the one status-bar progress that every long loop drives
// (AppServices::ShowStatusProgress). A start while a progress runs nests in
// it: the outer keeps its text, its bar and the panels it saved, and the
// inner's steps leave the bar where it is, as an export that counts protocols
// runs each protocol's own preparation and document conversion. Esc seen at a
// step of any depth stops the whole run: every later step says stop until the
// outermost progress ends, so the outer loop stops too.

namespace vorlix
{

class ProgressNesting
{
public:
    // True for the outermost start, which shows the progress.
    bool Start();
    // Whether a step moves the bar: only the outermost progress's own steps do.
    bool StepsTheBar() const { return m_depth <= 1; }
    // False from the step that found Esc held until the outermost end.
    bool Step(bool escHeld);
    // True when the outermost progress ended (also for an end without a
    // start), which hides the progress; an inner end keeps it running.
    bool End();
    bool Running() const { return m_depth > 0; }

private:
    int m_depth = 0;
    bool m_stopped = false;
};

} // namespace vorlix
