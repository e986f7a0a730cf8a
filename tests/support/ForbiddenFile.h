#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace Engine {

/// While it lives, a file that this thread may not open, as one is whose mode lets only another user read it. A thread
/// of root, who may open anything, gives up that right meanwhile.
class ForbiddenFile {
public:
    explicit ForbiddenFile(std::filesystem::path file) : m_file(std::move(file)) {
        std::filesystem::permissions(m_file, std::filesystem::perms::none);
        if (geteuid() != 0) {
            m_isForbidden = true;
            return;
        }
        m_isRoot = syscall(SYS_capget, &m_header, m_kept.data()) == 0;
        auto dropped = m_kept;
        dropped[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_isForbidden = m_isRoot && syscall(SYS_capset, &m_header, dropped.data()) == 0;
    }
    ForbiddenFile(const ForbiddenFile&) = delete;
    ForbiddenFile& operator=(const ForbiddenFile&) = delete;
    ~ForbiddenFile() {
        if (m_isRoot) {
            syscall(SYS_capset, &m_header, m_kept.data());
        }
        std::filesystem::permissions(m_file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    /// False where this thread cannot be kept from it.
    explicit operator bool() const { return m_isForbidden; }

private:
    std::filesystem::path m_file;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_kept{};
    bool m_isRoot = false;
    bool m_isForbidden = false;
};

}  // namespace Engine
