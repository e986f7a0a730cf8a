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

namespace Bake {

namespace fs = std::filesystem;

namespace {

/// Lists what earlier bakes wrote. Nothing else in the assets folder is ever deleted.
constexpr const char* MANIFEST_NAME = ".baked";
/// Stands in the manifest for an output whose job failed, so that the job runs again.
constexpr const char* FAILED_HASH = "failed";
constexpr size_t PROGRESS_LINES = 20;

/// The hash of the job that made each asset.
using Manifest = std::map<std::string, std::string>;

struct PlannedJob {
    std::string source;
    std::string hash;
    Job job;
};

Manifest ReadManifest(const Path& assets) {
    Manifest manifest;
    std::ifstream stream(assets / MANIFEST_NAME);
    std::string hash;
    std::string output;
    while (stream >> hash && std::getline(stream >> std::ws, output)) {
        manifest[output] = hash;
    }
    return manifest;
}

void WriteManifest(const Path& assets, const Manifest& manifest) {
    std::string text;
    for (const auto& [output, hash] : manifest) {
        text += fmt::format("{} {}\n", hash, output);
    }
    WriteFile(assets / MANIFEST_NAME, text);
}

std::string HashOf(const Job& job, int bakerVersion) {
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
        RemoveStaleOutputs();
        tbb::parallel_for_each(m_pending, [this](const PlannedJob& planned) { Execute(planned); });
        WriteManifest(m_folders.assets, m_current);
        if (!m_pending.empty()) {
            m_cache.Prune();
        }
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
            if (!m_current.emplace(output, planned.hash).second) {
                throw std::runtime_error(output + " is made twice");
            }
            const auto previous = m_previous.find(output);
            isUpToDate = isUpToDate && previous != m_previous.end() && previous->second == planned.hash &&
                         fs::exists(m_folders.assets / output);
        }
        if (isUpToDate) {
            ++m_report.upToDate;
        } else {
            m_pending.push_back(std::move(planned));
        }
    }

    void RemoveStaleOutputs() {
        for (const auto& [output, hash] : m_previous) {
            if (m_current.contains(output) || !fs::remove(m_folders.assets / output)) {
                continue;
            }
            ++m_report.removed;
            Path parent = Path(output).parent_path();
            while (!parent.empty() && fs::is_empty(m_folders.assets / parent)) {
                fs::remove(m_folders.assets / parent);
                parent = parent.parent_path();
            }
        }
    }

    void Execute(const PlannedJob& planned) {
        try {
            Produce(planned);
            const std::scoped_lock lock(m_mutex);
            ++m_report.baked;
            ShowProgress(planned.source);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(m_mutex);
            m_report.errors.push_back(fmt::format("{}: {}", planned.source, error.what()));
            for (const std::string& output : planned.job.outputs) {
                m_current[output] = FAILED_HASH;
            }
        }
    }

    void Produce(const PlannedJob& planned) const {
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
