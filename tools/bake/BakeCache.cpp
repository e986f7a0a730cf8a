/*
 * Stores each job's outputs in a folder named after the hash it is given, and runs the job only
 * when that folder lacks one of them. Obtain builds in a draft folder beside the entries and
 * renames it into place. Prune goes by a folder's modification time, which Obtain renews on each
 * hit, so an entry in use stays.
 */
#include "bake/BakeCache.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace Bake {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::days KEEP_UNUSED_FOR{30};

bool HasOutputs(const Job& job, const Path& folder) {
    return std::ranges::all_of(job.outputs, [&](const std::string& output) { return fs::exists(folder / output); });
}

}  // namespace

void RunJob(const Job& job, const Path& folder) {
    for (const std::string& output : job.outputs) {
        fs::create_directories((folder / output).parent_path());
    }
    job.run(folder);
    if (!HasOutputs(job, folder)) {
        throw std::runtime_error("its baker did not write every output");
    }
}

BakeCache::BakeCache(Path folder) : m_folder(std::move(folder)) {}

Path BakeCache::DefaultFolder() { return Path(g_get_user_cache_dir()) / "marlo" / "bake"; }

Path BakeCache::Obtain(const Job& job, const std::string& hash) const {
    const Path entry = m_folder / hash;
    std::error_code ignored;
    if (HasOutputs(job, entry)) {
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return entry;
    }
    // What is left here lacks an output, and it would block the rename below, since a folder
    // cannot replace one that has files in it.
    fs::remove_all(entry, ignored);

    // An entry appears whole or not at all. If another bake gets there first, its result is as good as ours.
    const Path draft = m_folder / (hash + "." + std::to_string(getpid()));
    try {
        RunJob(job, draft);
    } catch (...) {
        fs::remove_all(draft, ignored);
        throw;
    }
    // When another process has filled the entry meanwhile, this fails and the draft is deleted.
    // After a successful rename no draft is left to delete.
    fs::rename(draft, entry, ignored);
    fs::remove_all(draft, ignored);
    return entry;
}

void BakeCache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - KEEP_UNUSED_FOR;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        if (entry.last_write_time(error) < oldest && !error) {
            fs::remove_all(entry.path(), error);
        }
    }
}

}  // namespace Bake
