#include "framework/resources/bundles/AssetBundleSettings.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/util/EnumHelper.h"

namespace Orvin::AssetBundle {
namespace {

template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, AssetBundlePackageType type) {
    const auto found = std::ranges::find(entries, type, &Entry::Type);
    return found == entries.end() ? entries.emplace_back(type) : *found;
}

bool HoldsAny(const std::string& name, const std::vector<std::string>& pieces) {
    return std::ranges::any_of(pieces, [&](const std::string& piece) { return name.find(piece) != std::string::npos; });
}

}  // namespace

REGISTER_TYPE(AssetBundleSettings, Asset);
REGISTER_TYPE(AssetBundleDependencySettings, Asset);

void AssetBundlePackage::AddAssetBundleName(const std::string& name) {
    ExtensionMethods::TryAdd(AssetBundleNames, name);
}

void AssetBundlePackage::AddAssetBundleNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        AddAssetBundleName(name);
    }
}

void AssetBundlePackage::RemoveAssetBundleName(const std::string& name) {
    ExtensionMethods::TryRemove(AssetBundleNames, name);
}

void AssetBundlePackage::AddGroup(const AssetBundleCatalogGroup& group) {
    for (const AssetBundleCatalog& catalog : group.Catalogs) {
        AddAssetBundleName(catalog.AssetBundleName);
    }
}

void AssetBundlePackage::RemoveGroup(const AssetBundleCatalogGroup& group) {
    for (const AssetBundleCatalog& catalog : group.Catalogs) {
        RemoveAssetBundleName(catalog.AssetBundleName);
    }
}

void AssetBundlePackage::Reflect(TypeBuilder<AssetBundlePackage>& type) {
    type.Field("Type", &AssetBundlePackage::Type).Field("AssetBundleNames", &AssetBundlePackage::AssetBundleNames);
}

void AssetBundlePattern::Reflect(TypeBuilder<AssetBundlePattern>& type) {
    type.Field("Pattern", &AssetBundlePattern::Pattern)
        .Field("Min", &AssetBundlePattern::Min)
        .Field("Max", &AssetBundlePattern::Max);
}

void AssetBundlePackagePattern::Reflect(TypeBuilder<AssetBundlePackagePattern>& type) {
    type.Field("Type", &AssetBundlePackagePattern::Type).Field("Patterns", &AssetBundlePackagePattern::Patterns);
}

AssetBundlePackage& AssetBundleSettings::GetPackage(AssetBundlePackageType type) { return FindOrAdd(m_packages, type); }

std::vector<AssetBundlePattern>& AssetBundleSettings::GetPatterns(AssetBundlePackageType type) {
    return FindOrAdd(m_patterns, type).Patterns;
}

std::vector<std::string> AssetBundleSettings::GetAssetBundleNames(AssetBundlePackageType type) const {
    const auto found = std::ranges::find(m_packages, type, &AssetBundlePackage::Type);
    return found == m_packages.end() ? std::vector<std::string>() : found->AssetBundleNames;
}

std::vector<std::string> AssetBundleSettings::GetAllAssetBundleNames(AssetBundlePackageType packageType) const {
    std::vector<std::string> names;
    for (const AssetBundlePackageType stage : EnumHelper::GetValues<AssetBundlePackageType>()) {
        if (stage <= packageType) {
            std::ranges::move(GetAssetBundleNames(stage), std::back_inserter(names));
        }
    }
    return names;
}

AssetBundlePackageType AssetBundleSettings::GetPackageType(const std::string& assetBundleName) {
    for (const AssetBundlePackageType stage : EnumHelper::GetValues<AssetBundlePackageType>()) {
        if (std::ranges::count(GetPackage(stage).AssetBundleNames, assetBundleName) > 0) {
            return stage;
        }
    }
    return AssetBundlePackageType::Remain;
}

void AssetBundleSettings::Reflect(TypeBuilder<AssetBundleSettings>& type) {
    type.Field("m_patterns", &AssetBundleSettings::m_patterns).Field("m_packages", &AssetBundleSettings::m_packages);
}

void BundleDependency::AddDependency(const std::string& dependency) {
    ExtensionMethods::TryAdd(Dependencies, dependency);
}

void BundleDependency::Reflect(TypeBuilder<BundleDependency>& type) {
    type.Field("BundleName", &BundleDependency::BundleName).Field("Dependencies", &BundleDependency::Dependencies);
}

std::string AssetBundleDependencySettings::GetParentBundleName(const std::string& bundleName) {
    return std::ranges::count(bundleName, '/') < 2 ? bundleName : bundleName.substr(0, bundleName.rfind('/'));
}

bool AssetBundleDependencySettings::CheckDependency(const std::string& targetBundleName,
                                                    const std::string& bundleName) const {
    if (bundleName.empty() || bundleName == targetBundleName || HoldsAny(bundleName, CommonDependencies)) {
        return true;
    }
    const auto own =
        std::ranges::find(BundleDependencies, GetParentBundleName(targetBundleName), &BundleDependency::BundleName);
    return own != BundleDependencies.end() && HoldsAny(bundleName, own->Dependencies);
}

void AssetBundleDependencySettings::Reflect(TypeBuilder<AssetBundleDependencySettings>& type) {
    type.Field("CommonDependencies", &AssetBundleDependencySettings::CommonDependencies)
        .Field("BundleDependencies", &AssetBundleDependencySettings::BundleDependencies);
}

}  // namespace Orvin::AssetBundle
