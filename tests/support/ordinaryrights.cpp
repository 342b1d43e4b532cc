/*
 * Clears three capabilities for the calling thread and puts the saved sets back on destruction,
 * which must happen on that same thread.
 */
#include "ordinaryrights.h"

#include <initializer_list>
#include <sys/syscall.h>
#include <unistd.h>

namespace vorlix::test
{

namespace
{

    bool capabilities(__user_cap_data_struct* data, bool set)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 }; // 0: this thread
        return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
    }

} // namespace

OrdinaryRights::OrdinaryRights()
{
    if (!capabilities(m_saved, false))
        return;
    __user_cap_data_struct ordinary[2] = { m_saved[0], m_saved[1] };
    // Only effective bits go; the permitted ones stay, so the destructor may raise them again.
    // CAP_DAC_READ_SEARCH, 2, is bit 2 of word 0.
    for (const int cap : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
        ordinary[cap / 32].effective &= ~(1u << (cap % 32));
    m_dropped = capabilities(ordinary, true);
}

OrdinaryRights::~OrdinaryRights()
{
    if (m_dropped)
        capabilities(m_saved, true);
}

} // namespace vorlix::test
