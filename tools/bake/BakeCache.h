#pragma once

#include "bake/Baker.h"

namespace Bake {

/// Keeps the results of jobs by the hash of their inputs, so that a fresh build folder need not encode everything
/// again. Several bakes may share one cache at the same time.
class BakeCache {
public:
    explicit BakeCache(Path folder);

    /// "marlo/bake" in the user's cache folder.
    static Path DefaultFolder();

    /// The folder that holds the job's outputs. Runs the job when the cache does not have them.
    Path Obtain(const Job& job, const std::string& hash) const;

    /// Deletes the results that no bake has asked for in a month.
    void Prune() const;

private:
    Path m_folder;
};

/// Runs the job into `folder`, and throws unless it wrote all that it promised.
void RunJob(const Job& job, const Path& folder);

}  // namespace Bake
