#pragma once

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Background.h"
#include "engine/core/Task.h"

namespace Engine {

class Bundle;
struct UnpackedBundle;

/// A bundle that is being opened in the background. It ends in a later frame, unless it is made to finish.
class BundleOpenRequest {
public:
    explicit BundleOpenRequest(const Path& file);

    bool IsDone() const { return !m_unpacking.valid(); }
    /// Finishes now if need be, and then raises `Completed` inside this call. Null when the file did not open.
    std::shared_ptr<Bundle> Finish();

    Event<> Completed;

private:
    friend class Bundle;

    static Task<> FinishWhenUnpacked(std::shared_ptr<BundleOpenRequest> request);

    Background::Future<std::shared_ptr<UnpackedBundle>> m_unpacking;
    std::shared_ptr<Bundle> m_bundle;
};

/// An open bundle file. It has a copy of its own, so the file may be replaced meanwhile, and it closes when the last
/// pointer to it goes. Assets that were taken from it stay valid.
///
/// What a bundled asset refers to is looked for in that bundle, then in the other open ones, then in the shipped
/// assets.
class Bundle {
public:
    using Assets = std::vector<std::shared_ptr<Asset>>;

    /// Null for a file that is missing or damaged.
    static std::shared_ptr<Bundle> Open(const Path& file);
    static std::shared_ptr<BundleOpenRequest> OpenInBackground(const Path& file);

    explicit Bundle(std::shared_ptr<UnpackedBundle> unpacked);

    const std::string& Name() const;
    /// With folders and endings, in the order of packing.
    const std::vector<std::string>& AssetPaths() const;

    /// Every asset of that type which the file gives: a picture is a texture and a sprite. `name` is the file's path,
    /// with or without its folder and ending. A broken asset is logged and left out.
    Assets LoadWithSubAssets(std::string_view name, const std::type_info& type);
    /// The first of those, or null.
    std::shared_ptr<Asset> Load(std::string_view name, const std::type_info& type);

private:
    friend class BundleOpenRequest;

    static std::shared_ptr<Bundle> Adopt(std::shared_ptr<UnpackedBundle> unpacked);
    Assets LoadFile(const std::string& file);

    std::shared_ptr<UnpackedBundle> m_unpacked;
    std::map<std::string, std::vector<std::weak_ptr<Asset>>> m_taken;  ///< By file, so that each is loaded once.
};

/// "ui/icon.png" gives "icon".
std::string AssetNameOf(std::string_view path);

}  // namespace Engine
