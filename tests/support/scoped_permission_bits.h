#pragma once
// Files that the test makes unreadable stay unreadable also when the tests run as root (as in CI):
// root reads every file through two capabilities of its own, which the object takes from the
// calling thread for its life (from the set in effect only, so that it can take them back after).
// For a user without them it changes nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessra::test {

class ScopedPermissionBitsForRoot {
public:
    ScopedPermissionBitsForRoot()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;  // the calling thread
        if (syscall(SYS_capget, &m_header, m_before) != 0) return;
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) lowered[i] = m_before[i];
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        }
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ScopedPermissionBitsForRoot()
    {
        if (m_lowered) syscall(SYS_capset, &m_header, m_before);
    }
    ScopedPermissionBitsForRoot(const ScopedPermissionBitsForRoot&) = delete;
    ScopedPermissionBitsForRoot& operator=(const ScopedPermissionBitsForRoot&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_before[_LINUX_CAPABILITY_U32S_3]{};
    bool m_lowered = false;
};

}  // namespace tessra::test
