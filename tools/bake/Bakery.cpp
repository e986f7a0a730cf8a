/*
 * Plans the whole content folder first, then deletes, bakes and records. Plan asks a baker for
 * jobs, and Schedule compares each job's hash and its assets' fingerprints with the old manifest
 * and queues in m_pending what does not match. The queued jobs run in parallel through Execute,
 * which puts fingerprints or failure marks into m_current under m_mutex, and at the end that map
 * becomes the new manifest. Planning and cleaning up happen on one thread, before the jobs start,
 * and take no lock.
 */
#include "bake/Bakery.h"

#include <fmt/format.h>
#include <glib.h>
#include <tbb/parallel_for_each.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "bake/BakeCache.h"
#include "bake/FileIo.h"
#include "engine/core/Files.h"
#include "engine/system/Checksums.h"

namespace Bake {

namespace fs = std::filesystem;

namespace {

/// Lists what earlier bakes wrote. Nothing else in the assets folder is ever deleted.
constexpr const char* MANIFEST_NAME = ".baked";
/// Stands in the manifest for an output whose job failed, so that the job runs again.
constexpr const char* FAILED_HASH = "failed";
constexpr size_t PROGRESS_LINES = 20;

/// What made an asset, and what it held then: an asset that no longer holds that, cut short or flipped by a failing
/// disk, is baked again.
struct Made {
    std::string hash;  ///< Of the job.
    std::string fingerprint;
};

/// What made each asset.
using Manifest = std::map<std::string, Made>;

// A job with the name of its source, for messages, and its hash, which serves both as the mark in
// the manifest and as the key in the cache.
struct PlannedJob {
    std::string source;
    std::string hash;
    Job job;
};

/// The size and the CRC of a file, or nothing when it cannot be read.
std::string FingerprintOf(const Path& file) {
    const std::optional<std::string> bytes = Engine::Files::Read(file);
    return bytes ? fmt::format("{:x}-{:08x}", bytes->size(), Engine::Crc32(*bytes)) : "";
}

/// One line for each asset: the job's hash and the fingerprint, joined by a slash, and the asset's path. A line of an
/// older baker has no fingerprint, which matches no asset.
Manifest ReadManifest(const Path& assets) {
    Manifest manifest;
    std::ifstream stream(assets / MANIFEST_NAME);
    std::string made;
    std::string output;
    while (stream >> made && std::getline(stream >> std::ws, output)) {
        // "ab12/5-0000beef Art/a b.png" gives the hash "ab12" and the fingerprint "5-0000beef";
        // getline takes the rest of the line, so a path may hold spaces. Without a slash, both
        // positions fall on the end of the string, which substr allows, and the fingerprint is
        // empty.
        const std::size_t slash = std::min(made.find('/'), made.size());
        manifest[output] = {made.substr(0, slash), made.substr(std::min(slash + 1, made.size()))};
    }
    return manifest;
}

void WriteManifest(const Path& assets, const Manifest& manifest) {
    std::string text;
    for (const auto& [output, made] : manifest) {
        text += fmt::format("{}/{} {}\n", made.hash, made.fingerprint, output);
    }
    WriteFile(assets / MANIFEST_NAME, text);
}

std::string HashOf(const Job& job, int bakerVersion) {
    // The output names are part of the text, so a renamed output gets a new hash, and a cache
    // entry holds its files under the paths that the job expects.
    const std::string text = fmt::format("{}\n{}\n{}", bakerVersion, fmt::join(job.outputs, "\n"), job.inputs);
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), &g_free);
    return digest.get();
}

/// One run over the content folder.
class Bakery {
public:
    Bakery(const BakeFolders& folders, std::ostream& progress)
        : m_folders(folders), m_cache(folders.cache), m_progress(progress), m_previous(ReadManifest(folders.assets)) {}

    BakeReport Run(const Bakers& bakers) {
        fs::create_directories(m_folders.assets);
        for (const Path& file : ListFiles(m_folders.content)) {
            Plan({file, file.lexically_relative(m_folders.content).generic_string()}, bakers);
        }
        // This needs the outputs of all sources in m_current, so it follows the planning. It
        // precedes the jobs because an old file "a" would stand in the way of the folder for a new
        // "a/b".
        RemoveStaleOutputs();
        tbb::parallel_for_each(m_pending, [this](const PlannedJob& planned) { Execute(planned); });
        // Written only after all jobs have ended, since they still change m_current. A bake that
        // is interrupted leaves the old manifest, whose hashes do not match the changed jobs, so
        // they are queued again.
        WriteManifest(m_folders.assets, m_current);
        // By now the jobs have renewed the cache entries that they used, so pruning spares those.
        if (!m_pending.empty()) {
            m_cache.Prune();
        }
        // Jobs end in no fixed order; sorting makes the report the same from run to run.
        std::ranges::sort(m_report.errors);
        return m_report;
    }

private:
    void Plan(const Source& source, const Bakers& bakers) {
        const auto baker = std::ranges::find_if(bakers, [&](const auto& each) { return each->Accepts(source); });
        if (baker == bakers.end()) {
            return;
        }
        try {
            for (Job& job : (*baker)->Plan(source)) {
                std::string hash = HashOf(job, (*baker)->Version());
                Schedule({source.name, std::move(hash), std::move(job)});
            }
        } catch (const std::exception& error) {
            m_report.errors.push_back(fmt::format("{}: {}", source.name, error.what()));
        }
    }

    void Schedule(PlannedJob planned) {
        bool isUpToDate = true;
        for (const std::string& output : planned.job.outputs) {
            const auto previous = m_previous.find(output);
            const bool isMade = previous != m_previous.end() && previous->second.hash == planned.hash;
            const std::string fingerprint = isMade ? previous->second.fingerprint : "";
            // m_current doubles as the list of outputs claimed in this run. A second claim throws,
            // and Plan's handler reports it under the source that came later.
            if (!m_current.emplace(output, Made{planned.hash, fingerprint}).second) {
                throw std::runtime_error(output + " is made twice");
            }
            // An equal hash does not show that the asset was changed or deleted after its bake, so
            // the file is read as well. The earlier conditions come first to spare that read when
            // the job must run anyway.
            isUpToDate = isUpToDate && isMade && FingerprintOf(m_folders.assets / output) == fingerprint;
        }
        if (isUpToDate) {
            ++m_report.upToDate;
        } else {
            m_pending.push_back(std::move(planned));
        }
    }

    void RemoveStaleOutputs() {
        for (const auto& [output, hash] : m_previous) {
            // fs::remove returns false for a file that is already gone, so such an asset is not
            // counted as removed.
            if (m_current.contains(output) || !fs::remove(m_folders.assets / output)) {
                continue;
            }
            ++m_report.removed;
            Path parent = Path(output).parent_path();
            // Climbs from "Art/Old" to "Art" and stops at the empty path, so the assets folder
            // itself stays even when nothing is left in it.
            while (!parent.empty() && fs::is_empty(m_folders.assets / parent)) {
                fs::remove(m_folders.assets / parent);
                parent = parent.parent_path();
            }
        }
    }

    void Execute(const PlannedJob& planned) {
        try {
            Produce(planned);
            // Read before the lock is taken, so that other jobs need not wait for this one's file
            // access.
            std::vector<std::string> fingerprints;
            for (const std::string& output : planned.job.outputs) {
                fingerprints.push_back(FingerprintOf(m_folders.assets / output));
            }
            const std::scoped_lock lock(m_mutex);
            for (std::size_t index = 0; index < fingerprints.size(); ++index) {
                m_current[planned.job.outputs[index]].fingerprint = fingerprints[index];
            }
            ++m_report.baked;
            ShowProgress(planned.source);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(m_mutex);
            m_report.errors.push_back(fmt::format("{}: {}", planned.source, error.what()));
            for (const std::string& output : planned.job.outputs) {
                // Replaces the hash that Schedule entered. A real hash has 64 hexadecimal digits
                // and cannot equal this mark, so the next bake does not take the job for done.
                m_current[output] = {FAILED_HASH, ""};
            }
        }
    }

    void Produce(const PlannedJob& planned) const {
        // Such a job writes straight into the assets folder. The others write into the cache, and
        // their outputs are copied from there.
        if (!planned.job.isWorthCaching) {
            RunJob(planned.job, m_folders.assets);
            return;
        }
        const Path results = m_cache.Obtain(planned.job, planned.hash);
        for (const std::string& output : planned.job.outputs) {
            const Path target = m_folders.assets / output;
            fs::create_directories(target.parent_path());
            fs::copy_file(results / output, target, fs::copy_options::overwrite_existing);
        }
    }

    void ShowProgress(const std::string& source) {
        const size_t done = m_report.baked;
        // With 100 jobs the stride is 100 / 20 + 1 = 6, which shows jobs 6, 12 and so on to 96,
        // and then job 100. The added 1 keeps the stride from being zero when there are fewer than
        // 20 jobs.
        const size_t stride = m_pending.size() / PROGRESS_LINES + 1;
        if (done % stride == 0 || done == m_pending.size()) {
            m_progress << fmt::format("Baking [{}/{}] {}", done, m_pending.size(), source) << std::endl;
        }
    }

    const BakeFolders& m_folders;
    BakeCache m_cache;
    std::ostream& m_progress;
    const Manifest m_previous;
    std::vector<PlannedJob> m_pending;

    std::mutex m_mutex;  ///< Guards the two below, and the progress stream, while jobs run.
    Manifest m_current;
    BakeReport m_report;
};

}  // namespace

BakeReport BakeAll(const BakeFolders& folders, const Bakers& bakers, std::ostream& progress) {
    if (!fs::is_directory(folders.content)) {
        throw std::runtime_error("there is no content folder at " + folders.content.string());
    }
    return Bakery(folders, progress).Run(bakers);
}

}  // namespace Bake
