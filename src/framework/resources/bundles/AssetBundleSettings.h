#pragma once

#include "framework/resources/bundles/AssetBundleCatalogs.h"
#include "framework/singletons/ScriptableSingleton.h"

// How bundles are packaged. These settings serve whoever builds bundles; loading them reads neither.
namespace Orvin::AssetBundle {

/// The bundles of one stage.
struct AssetBundlePackage {
    AssetBundlePackageType Type = AssetBundlePackageType::Initial;
    std::vector<std::string> AssetBundleNames;

    void AddAssetBundleName(const std::string& name);
    void AddAssetBundleNames(const std::vector<std::string>& names);
    void RemoveAssetBundleName(const std::string& name);
    void AddGroup(const AssetBundleCatalogGroup& group);
    void RemoveGroup(const AssetBundleCatalogGroup& group);

    static void Reflect(TypeBuilder<AssetBundlePackage>& type);
};

struct AssetBundlePattern {
    std::string Pattern;
    int Min = 0;
    int Max = 0;

    static void Reflect(TypeBuilder<AssetBundlePattern>& type);
};

struct AssetBundlePackagePattern {
    AssetBundlePackageType Type = AssetBundlePackageType::Initial;
    std::vector<AssetBundlePattern> Patterns;

    static void Reflect(TypeBuilder<AssetBundlePackagePattern>& type);
};

class AssetBundleSettings : public ScriptableSingleton<AssetBundleSettings> {
public:
    std::string AssetPath() const override { return "Settings/AssetBundleSettings"; }
    /// These two add an empty entry for a stage that has none. The reference holds until the next one is added.
    AssetBundlePackage& GetPackage(AssetBundlePackageType type);
    std::vector<AssetBundlePattern>& GetPatterns(AssetBundlePackageType type);

    std::vector<std::string> GetAssetBundleNames(AssetBundlePackageType type) const;
    /// Of that stage and the earlier ones.
    std::vector<std::string> GetAllAssetBundleNames(AssetBundlePackageType packageType) const;
    /// The earliest stage that lists the bundle, or else `Remain`.
    AssetBundlePackageType GetPackageType(const std::string& assetBundleName);

    static void Reflect(TypeBuilder<AssetBundleSettings>& type);

private:
    std::vector<AssetBundlePackagePattern> m_patterns;
    std::vector<AssetBundlePackage> m_packages;
};

struct BundleDependency {
    std::string BundleName;
    std::vector<std::string> Dependencies;  ///< Pieces of the names that it may depend on.

    void AddDependency(const std::string& dependency);
    static void Reflect(TypeBuilder<BundleDependency>& type);
};

class AssetBundleDependencySettings : public ScriptableSingleton<AssetBundleDependencySettings> {
public:
    std::string AssetPath() const override { return "Settings/AssetBundleDependencySettings"; }
    std::vector<std::string> CommonDependencies;  ///< Pieces of the names that any bundle may depend on.
    std::vector<BundleDependency> BundleDependencies;

    /// A name of three or more steps without its last one.
    static std::string GetParentBundleName(const std::string& bundleName);
    /// Whether `targetBundleName` may depend on `bundleName`.
    bool CheckDependency(const std::string& targetBundleName, const std::string& bundleName) const;

    static void Reflect(TypeBuilder<AssetBundleDependencySettings>& type);
};

}  // namespace Orvin::AssetBundle
