#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/Reflection.h"

namespace Engine {

/// A load in the background. It ends in a later frame; a routine can `co_await` it.
class ResourceRequest {
public:
    bool IsDone() const { return m_isDone; }
    float Progress() const { return m_isDone ? 1.f : 0.f; }
    /// Null until it is done, and when the resource is missing or broken.
    template <class T = Asset>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(m_asset);
    }
    /// Why a broken file could not be read, with the file's name; empty otherwise. The one who asked reports it.
    const std::string& Error() const { return m_error; }
    /// Logs the error of a broken file, for one who asked and has nothing else to do about it.
    void LogError() const;

    Event<> Completed;

private:
    friend class ResourceCache;

    std::shared_ptr<Asset> m_asset;
    std::string m_error;
    bool m_isDone = false;
};

/// How files with one ending become assets of one class.
struct AssetLoader {
    /// Gets the file (or folder) and its resource path. Whatever it throws is reported with the file's name.
    using Function = std::function<std::shared_ptr<Asset>(const Path& file, const std::string& resourcePath)>;

    const std::type_info& type;
    std::string ending;  ///< ".png"; empty for an asset that is a folder.
    Function load;
};

/// Something that keeps a cache of its own beside the loaded assets, as a font keeps its glyph atlas, and lets go of
/// what nothing uses whenever unused assets are released.
class Releasing {
public:
    Releasing(const Releasing&) = delete;
    Releasing& operator=(const Releasing&) = delete;

    /// Called on the main thread once the unused assets are gone.
    virtual void ReleaseUnused() = 0;

protected:
    Releasing();
    ~Releasing();
};

/// The shipped assets, by path without the file ending: "Settings/AudioSetting", "Art/Kitchen/Kettle".
namespace Resources {

/// The untyped forms of the operations below. An asset class needs a REGISTER_TYPE to be found by its bases.
std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type);
std::shared_ptr<ResourceRequest> LoadInBackground(std::string_view path, const std::type_info& type);

/// The same mutable object each time, until it is released. Null when there is no such resource of that type.
/// Throws a `ContentError` when the file is broken.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, typeid(T)));
}

template <class T>
std::shared_ptr<ResourceRequest> LoadInBackground(std::string_view path) {
    return LoadInBackground(path, typeid(T));
}

/// Loads afresh, outside the cache, looking in `folders` before the shipped assets; so does whatever the asset
/// refers to. The assets keep `owner`, which stands for those folders, alive.
std::shared_ptr<Asset> LoadFrom(std::vector<Path> folders, std::shared_ptr<Asset> owner, std::string_view path,
                                const std::type_info& type);

/// The paths of all resources in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);
/// The same with the file endings.
std::vector<std::string> ListFiles(std::string_view folder);

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder)) {
        if (auto asset = Load<T>(path)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

/// A shipped file by its path with the ending, if it exists.
std::optional<Path> FindFile(std::string_view relativePath);
/// The folders that `FindFile` looks in, in its order, for work on a worker, which may not ask the cache.
std::vector<Path> Folders();
/// The first of `folders` that holds the file, as `FindFile` looks; safe on any thread.
std::optional<Path> FindFileIn(const std::vector<Path>& folders, std::string_view relativePath);

/// Frees, at the end of this frame, every loaded asset that nothing refers to, and lets each `Releasing` let go of
/// what it keeps that nothing uses.
void ReleaseUnused();
std::size_t LoadedCount();

/// Sets a field of a reflected asset for the rest of the run. `field` may reach into records and arrays
/// ("Build.Environment"), and `value` is JSON or bare text. Throws a `ContentError` for an unknown target.
void Override(std::string_view path, std::string_view field, std::string_view value);

bool IsOfType(const Asset& asset, const std::type_info& type);

bool RegisterLoader(AssetLoader loader);
const std::vector<AssetLoader>& Loaders();

}  // namespace Resources
}  // namespace Engine

/// `REGISTER_LOADER(Texture2D, ".png", LoadPicture);` in the asset's .cpp file.
#define REGISTER_LOADER(Type, ending, ...) \
    AT_PROGRAM_START(::Engine::Resources::RegisterLoader({typeid(Type), ending, __VA_ARGS__}))
