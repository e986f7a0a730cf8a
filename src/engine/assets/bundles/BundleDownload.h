#pragma once

#include <optional>

#include "engine/assets/bundles/Hash128.h"
#include "engine/core/Background.h"
#include "engine/core/Files.h"

namespace Engine {

class WebRequest;

/// Where downloaded bundles wait, by name and hash.
namespace BundleCache {

Path Folder();
/// Throws for a name that would lead out of the cache.
Path FileOf(const std::string& name, const Hash128& hash);
void Remove(const std::string& name, const Hash128& hash);
void Clear();

}  // namespace BundleCache

/// Streams one bundle into the cache and checks it, without holding up a frame. Destroying it aborts it.
class BundleDownload {
public:
    /// With a `crc`, a cached file that has it is not fetched again. Without one the bundle is always fetched, and only
    /// its own checksum is checked.
    BundleDownload(std::string url, const std::string& name, const Hash128& hash, std::optional<std::uint32_t> crc);

    /// Moves the download along, so ask once a frame.
    bool IsDone();
    /// Empty unless it failed; a failed file is not kept.
    const std::string& Error() const { return m_error; }
    float Progress() const;

private:
    void StartCheck();
    void Fetch();

    std::string m_url;
    Path m_file;
    std::optional<std::uint32_t> m_crc;
    std::shared_ptr<WebRequest> m_request;
    Background::Future<bool> m_check;
    bool m_isDone = false;
    std::string m_error;
};

}  // namespace Engine
