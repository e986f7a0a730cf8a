/*
 * Brings a bundle into the cache folder and checks it there, on a worker, before calling it done.
 * `IsDone` is more than a question: each call may move the work on from download to check, or from
 * a bad cached file to a download, so it has to be called until it gives true.
 */
#include "engine/assets/bundles/BundleDownload.h"

#include "engine/assets/bundles/BundleFile.h"
#include "engine/core/Background.h"
#include "engine/core/Time.h"
#include "engine/system/Checksums.h"
#include "engine/system/WebRequest.h"

namespace Engine {

Path BundleCache::Folder() { return Files::DataFolder() / "BundleCache"; }

Path BundleCache::FileOf(const std::string& name, const Hash128& hash) {
    // The name becomes part of a path that `Remove` deletes, so it is checked before any path is
    // built.
    if (!Files::IsSafeRelativePath(name)) {
        throw std::invalid_argument("\"" + name + "\" is no name for a bundle");
    }
    return Folder() / name / hash.ToString() / "__data";
}

void BundleCache::Remove(const std::string& name, const Hash128& hash) {
    std::filesystem::remove_all(FileOf(name, hash).parent_path());
}

void BundleCache::Clear() { std::filesystem::remove_all(Folder()); }

BundleDownload::BundleDownload(std::string url, const std::string& name, const Hash128& hash,
                               std::optional<std::uint32_t> crc)
    : m_url(std::move(url)), m_file(BundleCache::FileOf(name, hash)), m_crc(crc) {
    // Without a checksum a cached file is not reused but downloaded again.
    if (std::error_code ignored; crc && std::filesystem::exists(m_file, ignored)) {
        StartCheck();
    } else {
        Fetch();
    }
}

bool BundleDownload::IsDone() {
    if (m_isDone) {
        return true;
    }
    // No check is running, so a download is: the constructor starts one or the other.
    if (!m_check.valid()) {
        m_error = m_request->Error();
        m_isDone = !m_error.empty();
        if (m_request->Succeeded()) {
            StartCheck();
        }
    } else if (Time::IsSimulated() || m_check.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const bool isSound = m_check.get();
        if (std::error_code ignored; !isSound) {
            std::filesystem::remove(m_file, ignored);
        }
        // `m_request` tells where the bad file came from. If it is set, the file was just
        // downloaded and the failure is final; if not, it was the cached one, and one download
        // follows.
        if (isSound || m_request) {
            m_isDone = true;
            m_error = isSound ? "" : "the bundle fails its checksum";
        } else {
            Fetch();  // It was the cached file that was bad.
        }
    }
    return m_isDone;
}

float BundleDownload::Progress() const { return m_request ? m_request->Progress() : 0; }

void BundleDownload::StartCheck() {
    // The worker gets copies, so it does not touch this object.
    m_check = Background::Run([file = m_file, crc = m_crc] {
        const std::string bytes = Files::Read(file).value_or("");
        return (!crc || Crc32(bytes) == *crc) && BundleFile::Decode(bytes).has_value();
    });
}

void BundleDownload::Fetch() {
    std::error_code ignored;  // The request reports a folder that it cannot write to.
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    m_request = WebRequest::Download(m_url, m_file);
}

}  // namespace Engine
