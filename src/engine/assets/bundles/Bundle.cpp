/*
 * Opens a bundle by unpacking it into a temporary folder and loads its assets from there as
 * ordinary files. `Unpack` does the file work and may run on a worker; `Adopt` then enters the
 * result among the open bundles, which `LoadFile` searches for whatever an asset refers to.
 * Closing a bundle does not delete its folder at once: assets loaded while it was open share
 * ownership of it, and the last owner to go removes it.
 */
#include "engine/assets/bundles/Bundle.h"

#include <cstdlib>
#include <fstream>

#include "engine/assets/bundles/BundleFile.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace Engine {

/// A bundle's files in a temporary folder, which lasts as long as the bundle or any asset from it.
struct UnpackedBundle : Asset {
    ~UnpackedBundle() override {
        // Also clears up after an `Unpack` that stopped halfway. The error code keeps a failed
        // removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Path folder;
    std::vector<std::string> files;
};

namespace {

struct OpenBundles {
    // Weak, so that being listed here does not keep a bundle open.
    std::vector<std::weak_ptr<Bundle>> bundles;
};

/// What an asset was loaded from: its own bundle and those that were open with it.
struct Sources : Asset {
    std::vector<std::shared_ptr<UnpackedBundle>> bundles;
};

/// Runs on any thread.
std::shared_ptr<UnpackedBundle> Unpack(const Path& file) {
    const std::optional<BundleFile> bundle = BundleFile::Decode(Files::Read(file).value_or(""));
    // `mkdtemp` writes a unique name over the six X in place, hence the string that can be
    // changed.
    std::string folder = std::filesystem::temp_directory_path() / "marlo-bundle-XXXXXX";
    if (!bundle || !mkdtemp(folder.data())) {
        return nullptr;
    }
    auto unpacked = std::make_shared<UnpackedBundle>();
    unpacked->SetName(bundle->name);
    unpacked->folder = folder;
    for (const BundleFile::Entry& entry : bundle->entries) {
        const Path target = unpacked->folder / entry.path;
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
        // Flushed inside the test, so that a full disk shows here and not unnoticed when the
        // stream closes. One failed file fails the whole bundle.
        if (!(std::ofstream(target, std::ios::binary) << entry.bytes << std::flush)) {
            return nullptr;
        }
        unpacked->files.push_back(entry.path);
    }
    return unpacked;
}

// Searches from the last slash, so a dot in a folder's name does not count: "v1.2/icon.png" gives
// "v1.2/icon". The result points into the argument, which must outlive it.
std::string_view WithoutEnding(std::string_view path) { return path.substr(0, path.find('.', path.rfind('/') + 1)); }

}  // namespace

std::string AssetNameOf(std::string_view path) { return std::string(WithoutEnding(path.substr(path.rfind('/') + 1))); }

BundleOpenRequest::BundleOpenRequest(const Path& file)
    : m_unpacking(Background::Run([file] { return Unpack(file); })) {}

std::shared_ptr<Bundle> BundleOpenRequest::Finish() {
    if (!IsDone()) {
        // `get` waits for the worker if need be and leaves the future invalid, which is what
        // `IsDone` tests. The bundle is stored before `Completed` is raised, so a listener can
        // already fetch it with `Finish`.
        m_bundle = Bundle::Adopt(m_unpacking.get());
        std::exchange(Completed, {}).Invoke();
    }
    return m_bundle;
}

Task<> BundleOpenRequest::FinishWhenUnpacked(std::shared_ptr<BundleOpenRequest> request) {
    // `IsDone` comes first because someone may have called `Finish` meanwhile, and an invalid
    // future must not be waited on. In simulated time the worker is not polled: `Finish` blocks
    // after one frame, so the number of frames does not depend on the speed of the disk.
    const auto isReady = [&] {
        return request->IsDone() || Time::IsSimulated() ||
               request->m_unpacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // At least one frame passes even if the file is unpacked at once, which leaves the caller time
    // to listen to `Completed`.
    do {
        co_await NextFrame();
    } while (!isReady());
    request->Finish();
}

std::shared_ptr<Bundle> Bundle::Open(const Path& file) { return Adopt(Unpack(file)); }

std::shared_ptr<BundleOpenRequest> Bundle::OpenInBackground(const Path& file) {
    auto request = std::make_shared<BundleOpenRequest>(file);
    BundleOpenRequest::FinishWhenUnpacked(request);
    return request;
}

Bundle::Bundle(std::shared_ptr<UnpackedBundle> unpacked) : m_unpacked(std::move(unpacked)) {}

const std::string& Bundle::Name() const { return m_unpacked->Name(); }

const std::vector<std::string>& Bundle::AssetPaths() const { return m_unpacked->files; }

Bundle::Assets Bundle::LoadWithSubAssets(std::string_view name, const std::type_info& type) {
    Assets found;
    for (const std::string& file : AssetPaths()) {
        // "ui/icon.png" answers to its full path, to "ui/icon" and to "icon". The last may fit
        // files in several folders; all of them are taken, in the order of packing.
        if (file == name || WithoutEnding(file) == name || AssetNameOf(file) == name) {
            std::ranges::copy_if(LoadFile(file), std::back_inserter(found),
                                 [&](const auto& asset) { return Resources::IsOfType(*asset, type); });
        }
    }
    return found;
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, const std::type_info& type) {
    const Assets found = LoadWithSubAssets(name, type);
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<Bundle> Bundle::Adopt(std::shared_ptr<UnpackedBundle> unpacked) {
    if (!unpacked) {
        return nullptr;
    }
    auto bundle = std::make_shared<Bundle>(std::move(unpacked));
    auto& open = Runtime::Service<OpenBundles>().bundles;
    std::erase_if(open, [](const auto& other) { return other.expired(); });
    open.push_back(bundle);
    return bundle;
}

Bundle::Assets Bundle::LoadFile(const std::string& file) {
    const std::string_view path = WithoutEnding(file);
    const std::string_view ending = std::string_view(file).substr(path.size());
    std::vector<const std::type_info*> types;
    for (const AssetLoader& loader : Resources::Loaders()) {
        if (loader.ending == ending) {
            types.push_back(&loader.type);
        }
    }
    if (ending == ".json") {
        types.push_back(&typeid(Asset));
    }

    const auto sources = std::make_shared<Sources>();
    // This bundle goes first because the first folder that holds a file wins. The loop adds it a
    // second time, which changes nothing.
    sources->bundles.push_back(m_unpacked);
    for (const auto& other : Runtime::Service<OpenBundles>().bundles) {
        if (const auto bundle = other.lock()) {
            sources->bundles.push_back(bundle->m_unpacked);
        }
    }
    std::vector<Path> folders;
    std::ranges::transform(sources->bundles, std::back_inserter(folders), &UnpackedBundle::folder);

    Assets assets;
    // One slot for each type that the file can be loaded as, in the order of `types`. The slots
    // are weak: an asset is shared while someone holds it and loaded again after that.
    m_taken[file].resize(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        std::shared_ptr<Asset> asset = m_taken[file][i].lock();
        if (!asset) {
            // If the load throws, neither the slot nor `asset` is set, so the asset is left out
            // now and tried again on the next call.
            RunLogged(nullptr,
                      [&] { m_taken[file][i] = asset = Resources::LoadFrom(folders, sources, path, *types[i]); });
        }
        if (asset) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

}  // namespace Engine
