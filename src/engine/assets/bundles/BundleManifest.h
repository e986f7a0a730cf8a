#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/bundles/BundleFile.h"
#include "engine/assets/bundles/Hash128.h"

namespace Engine {

/// Lists the bundles of one folder. It travels in a bundle of its own. Names carry their variant: "ui/menu.zh".
class BundleManifest : public Asset {
public:
    static constexpr const char* ASSET_NAME = "AssetBundleManifest";

    struct Entry {
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;
        bool isVariant = false;

        static void Reflect(TypeBuilder<Entry>& type);
    };

    std::vector<std::string> GetAllBundles() const;
    std::vector<std::string> GetAllBundlesWithVariant() const;
    /// Empty, or the zero hash, for a bundle that is not listed.
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    Hash128 GetHash(std::string_view name) const;

    /// Writes a bundle into `folder` and lists it. A name with a dot is a variant.
    void AddBundle(const Path& folder, const BundleFile& bundle, std::vector<std::string> dependencies = {});
    /// Writes the manifest's own bundle.
    void Save(const Path& folder, const std::string& name) const;

    /// Refuses names that would lead out of the folder.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<BundleManifest>& type);

private:
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> m_bundles;
};

}  // namespace Engine
