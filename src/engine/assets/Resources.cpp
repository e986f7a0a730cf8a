#include "engine/assets/Resources.h"

#include <malloc.h>

#include <charconv>
#include <chrono>
#include <future>
#include <map>
#include <set>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Sounds, videos and the software renderer decode and draw on threads of their own, and the C library gives each
/// thread that allocates a pool of its own, which keeps what was freed in it. With a few pools for all, the memory
/// of an unloaded asset can serve the next one, and the game's peak stays near what it really holds.
constexpr int MEMORY_POOLS = 2;
AT_PROGRAM_START(mallopt(M_ARENA_MAX, MEMORY_POOLS));
/// A block this large (decoded music, say) gets pages of its own, which go back whole when it is freed. Left to
/// itself, the C library raises that limit each time it frees such a block, so the next ones come from the pools and
/// leave holes there that no trim gives back: then the memory held creeps up each time the game goes home and on.
/// Pictures and the frame's buffers stay below it, so no frame pays for pages of its own.
constexpr int OWN_PAGES_FROM_BYTES = 16 << 20;
AT_PROGRAM_START(mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES));

std::vector<Releasing*>& AllReleasing() {
    static std::vector<Releasing*> releasing;
    return releasing;
}

std::vector<AssetLoader>& AllLoaders() {
    static std::vector<AssetLoader> loaders;
    return loaders;
}

bool IsA(const std::type_info& type, const std::type_info& wanted) {
    const TypeInfo* info = TypeInfo::Find(type);
    const TypeInfo* wantedInfo = TypeInfo::Find(wanted);
    return type == wanted || wanted == typeid(Asset) || (info && wantedInfo && info->IsA(*wantedInfo));
}

/// `json` with the value at a dotted path replaced.
Json Replaced(const Json& json, std::string_view path, const Json& value, Reader& reader) {
    if (path.empty()) {
        return json.IsString() && !value.IsString() ? value.Dump() : value;
    }
    const std::string_view step = path.substr(0, path.find('.'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (const Json* member = json.Find(step)) {
        return Json(json).Set(step, Replaced(*member, rest, value, reader));
    }
    std::size_t index = 0;
    const bool isIndex = std::from_chars(step.begin(), step.end(), index).ptr == step.end();
    if (!json.IsArray() || !isIndex || index >= json.AsArray().size()) {
        reader.Fail(fmt::format("there is no field \"{}\"", step));
    }
    Json::Array items = json.AsArray();
    items[index] = Replaced(items[index], rest, value, reader);
    return items;
}

}  // namespace

/// Holds what has been loaded, until it is found unused.
class ResourceCache {
public:
    ResourceCache() = default;
    /// Stands in for the run's cache for as long as it lives.
    ResourceCache(std::vector<Path> folders, std::shared_ptr<Asset> owner)
        : m_folders(std::move(folders)), m_owner(std::move(owner)), m_replaced(&Get()) {
        m_replaced->m_standIn = this;
    }
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;
    ~ResourceCache() {
        if (m_replaced) {
            m_replaced->m_standIn = nullptr;
        }
    }

    static ResourceCache& Get() {
        ResourceCache* cache = &Runtime::Service<ResourceCache>();
        while (cache->m_standIn) {
            cache = cache->m_standIn;
        }
        return *cache;
    }

    std::optional<Path> FindFile(std::string_view relativePath) const {
        std::optional<Path> found = Resources::FindFileIn(m_folders, relativePath);
        return found ? found : Resources::FindFileIn(Runtime::Options().assetFolders, relativePath);
    }

    std::vector<Path> Folders() const {
        std::vector<Path> folders = m_folders;
        const std::vector<Path>& shipped = Runtime::Options().assetFolders;
        folders.insert(folders.end(), shipped.begin(), shipped.end());
        return folders;
    }

    std::shared_ptr<Asset> Load(const std::string& path, const std::type_info& wanted) {
        for (auto [entry, end] = m_assets.equal_range(path); entry != end; ++entry) {
            if (const Asset& asset = *entry->second; IsA(typeid(asset), wanted)) {
                return entry->second;
            }
        }
        for (const AssetLoader& loader : AllLoaders()) {
            const auto file = IsA(loader.type, wanted) ? Resources::FindFile(path + loader.ending) : std::nullopt;
            if (file && fs::is_directory(*file) == loader.ending.empty()) {
                return LoadFile(path, loader.ending, [&] { return loader.load(*file, path); });
            }
        }
        if (const auto file = Resources::FindFile(path + ".json")) {
            return LoadFile(path, ".json", [&] { return ReadReflected(*file, path, wanted); });
        }
        return nullptr;
    }

    std::shared_ptr<ResourceRequest> LoadInBackground(const std::string& path, const std::type_info& wanted) {
        auto request = std::make_shared<ResourceRequest>();
        Runtime::Post([this, request, path, &wanted] {
            try {
                request->m_asset = Load(path, wanted);
            } catch (const std::exception& error) {
                request->m_error = error.what();
            }
            request->m_isDone = true;
            std::exchange(request->Completed, {}).Invoke();
        });
        return request;
    }

    void ReleaseUnused() {
        // Releasing one asset may leave those that it referred to unused.
        while (std::erase_if(m_assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
        }
    }

    std::size_t Count() const { return m_assets.size(); }
    void Pin(std::shared_ptr<Asset> asset) { m_pinned.push_back(std::move(asset)); }

private:
    static std::shared_ptr<Asset> ReadReflected(const Path& file, const std::string& path,
                                                const std::type_info& wanted) {
        const Json json = Json::Parse(Files::Read(file).value_or(""));
        const TypeInfo* type = json["type"].IsString() ? TypeInfo::Find(json["type"].AsString()) : nullptr;
        if (type && !IsA(type->CppType(), wanted)) {
            return nullptr;
        }
        Reader reader(path + ".json");
        std::shared_ptr<Asset> asset;
        reader.At({}, [&] {
            asset = std::static_pointer_cast<Asset>(
                std::shared_ptr<Object>(reader.ReadOwned(json.AsObject(), wanted, &IsInstanceOf<Asset>)));
        });
        Name(*asset, path);
        asset->m_dependencies = reader.TakeDependencies();
        reader.Finish();
        return asset;
    }

    static void Name(Asset& asset, const std::string& path) {
        asset.m_path = path;
        if (asset.m_name.empty()) {
            asset.m_name = path.substr(path.rfind('/') + 1);
        }
    }

    std::shared_ptr<Asset> LoadFile(const std::string& path, const std::string& ending,
                                    const std::function<std::shared_ptr<Asset>()>& load) {
        // One file may be open as two kinds of asset, as a picture is for its sprite; a third time is a cycle.
        const std::string file = path + ending;
        if (m_opening.count(file) >= 2) {
            throw ContentError(file + ": it refers to itself");
        }
        const auto opening = m_opening.insert(file);
        std::shared_ptr<Asset> asset;
        try {
            asset = load();
        } catch (const std::exception& error) {
            m_opening.erase(opening);
            const bool namesFile = std::string_view(error.what()).starts_with(file);
            throw ContentError(namesFile ? error.what() : file + ": " + error.what());
        }
        m_opening.erase(opening);
        if (asset) {
            Name(*asset, path);
            if (m_owner) {
                asset->m_dependencies.push_back(m_owner);
            }
            m_assets.emplace(path, asset);
        }
        return asset;
    }

    std::multimap<std::string, std::shared_ptr<Asset>> m_assets;
    std::multiset<std::string> m_opening;
    std::vector<std::shared_ptr<Asset>> m_pinned;
    std::vector<Path> m_folders;
    std::shared_ptr<Asset> m_owner;
    ResourceCache* m_replaced = nullptr;
    ResourceCache* m_standIn = nullptr;
};

namespace {

/// Sweeps after the frame's destruction, which is what leaves assets unused.
///
/// What a room, a puzzle or a cinema freed stays in the C library's pools, in pieces between what is still held,
/// until a trim gives the unused pages back; then the next room does not come on top of the last one. The trim
/// walks all the pools, so it runs on a thread of its own, one at a time.
struct Sweeper : System {
    void OnPhase(Phase phase) override {
        if (phase != Phase::Destroy) {
            return;
        }
        if (std::exchange(isRequested, false)) {
            ResourceCache::Get().ReleaseUnused();
            for (Releasing* releasing : std::vector(AllReleasing())) {
                releasing->ReleaseUnused();
            }
            isTrimWanted = true;
        }
        if (isTrimWanted &&
            (!trimming.valid() || trimming.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
            isTrimWanted = false;
            trimming = Background::Run([] { malloc_trim(0); });
        }
    }

    bool isRequested = false;
    bool isTrimWanted = false;
    Background::Future<void> trimming;  ///< Waited for when the run ends.
};

}  // namespace

Releasing::Releasing() { AllReleasing().push_back(this); }

Releasing::~Releasing() { std::erase(AllReleasing(), this); }

void ResourceRequest::LogError() const {
    if (!m_error.empty()) {
        Log::Error("{}", m_error);
    }
}

namespace Resources {

std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type) {
    return path.empty() ? nullptr : ResourceCache::Get().Load(std::string(path), type);
}

std::shared_ptr<ResourceRequest> LoadInBackground(std::string_view path, const std::type_info& type) {
    return ResourceCache::Get().LoadInBackground(std::string(path), type);
}

std::vector<std::string> ListFiles(std::string_view folder) {
    std::set<std::string> files;
    for (const Path& root : Runtime::Options().assetFolders) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                files.insert(entry.path().lexically_relative(root).string());
            }
        }
    }
    return {files.begin(), files.end()};
}

std::vector<std::string> List(std::string_view folder) {
    std::set<std::string> paths;
    for (const std::string& file : ListFiles(folder)) {
        paths.insert(file.substr(0, file.find('.', file.rfind('/') + 1)));
    }
    return {paths.begin(), paths.end()};
}

std::optional<Path> FindFile(std::string_view relativePath) { return ResourceCache::Get().FindFile(relativePath); }

std::optional<Path> FindFileIn(const std::vector<Path>& folders, std::string_view relativePath) {
    for (const Path& root : folders) {
        if (std::error_code ignored; fs::exists(root / relativePath, ignored)) {
            return root / relativePath;
        }
    }
    return std::nullopt;
}

std::vector<Path> Folders() { return ResourceCache::Get().Folders(); }

std::shared_ptr<Asset> LoadFrom(std::vector<Path> folders, std::shared_ptr<Asset> owner, std::string_view path,
                                const std::type_info& type) {
    return ResourceCache(std::move(folders), std::move(owner)).Load(std::string(path), type);
}

void ReleaseUnused() { Runtime::Service<Sweeper>().isRequested = true; }

std::size_t LoadedCount() { return ResourceCache::Get().Count(); }

void Override(std::string_view path, std::string_view field, std::string_view value) {
    Handles handles;
    Reader reader(std::string(path), Reader::Mode::Content, &handles);
    const std::shared_ptr<Asset> asset = Load<Asset>(path);
    const TypeInfo* type = asset ? TypeInfo::Find(typeid(*asset)) : nullptr;
    if (!type || field.empty()) {
        reader.Fail("there are no such settings");
    }

    Writer writer(&handles);
    const Json changed =
        Replaced(type->Write(*asset, writer), field, Json::TryParse(value).value_or(Json(value)), reader);
    const std::string_view top = field.substr(0, field.find('.'));
    type->Read(*asset, Json().Set(top, changed[top]), reader);
    reader.Finish();
    reader.At({}, [&] { asset->OnLoaded(); });
    ResourceCache::Get().Pin(asset);
}

bool IsOfType(const Asset& asset, const std::type_info& type) { return IsA(typeid(asset), type); }

bool RegisterLoader(AssetLoader loader) {
    AllLoaders().push_back(std::move(loader));
    return true;
}

const std::vector<AssetLoader>& Loaders() { return AllLoaders(); }

}  // namespace Resources
}  // namespace Engine
