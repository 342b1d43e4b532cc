#include "base/progressnesting.h"

namespace vorlix
{

bool ProgressNesting::Start()
{
    if (m_depth++ > 0)
        return false;
    m_stopped = false;
    return true;
}

bool ProgressNesting::Step(bool escHeld)
{
    if (escHeld && m_depth > 0)
        m_stopped = true;
    return !m_stopped && !escHeld;
}

bool ProgressNesting::End()
{
    if (m_depth > 1) {
        --m_depth;
        return false;
    }
    m_depth = 0;
    m_stopped = false;
    return true;
}

} // namespace vorlix
