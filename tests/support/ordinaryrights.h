#pragma once
// While alive, this thread gives up root's override of file rights, so that
// a folder made read-only refuses writes as it does for an ordinary user,
// also when the tests run as root. The user stays the same: folders that
// only this user may enter (a private TMPDIR) stay reachable.

#include <linux/capability.h>

namespace vorlix::test
{

class OrdinaryRights
{
public:
    OrdinaryRights();
    ~OrdinaryRights();
    OrdinaryRights(const OrdinaryRights&) = delete;
    OrdinaryRights& operator=(const OrdinaryRights&) = delete;

private:
    __user_cap_data_struct m_saved[2] {};
    bool m_dropped = false;
};

} // namespace vorlix::test
