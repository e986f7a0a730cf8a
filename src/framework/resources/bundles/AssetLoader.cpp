#include "framework/resources/bundles/AssetLoader.h"

#include "framework/resources/bundles/AssetBundleConfig.h"
#include "framework/resources/bundles/BundleLog.h"

namespace Orvin::AssetBundle {
namespace {

/// `noun` is how a failure's message calls what was wanted.
Assets Take(Bundle* bundle, const AssetAddress& address, std::string_view noun) {
    if (!bundle) {
        LogBundleError("[AssetLoader] - Load AssetBundle '{}' failed.", address.assetBundleName);
        return {};
    }
    Assets assets = bundle->LoadWithSubAssets(address.assetName, *address.type);
    if (assets.empty()) {
        LogBundleError("[AssetLoader] - Load {} '{}' from AssetBundle '{}' failed.", noun, address.assetName,
                       address.assetBundleName);
    }
    return assets;
}

std::shared_ptr<Asset> First(const Assets& assets) { return assets.empty() ? nullptr : assets.front(); }

/// It is no member, so that it still calls back when the loader is replaced meanwhile.
Routine TakeWhenOpen(AssetBundleLoader::BundleResult opening, AssetAddress address, std::string_view noun,
                     OnAssetsLoaded onTaken) {
    const CompletionSource<std::shared_ptr<Bundle>> opened;
    opening.OnCompleted([opened](std::shared_ptr<Bundle> bundle) { opened.TrySetResult(std::move(bundle)); });
    co_await opened.GetTask();
    const std::shared_ptr<Bundle> bundle = opened.GetTask().Result();
    if (bundle) {
        co_await NextFrame();
    }
    onTaken(Take(bundle.get(), address, noun));
}

}  // namespace

AssetLoader::AssetLoader(std::string loadingPath, std::shared_ptr<BundleManifest> manifest,
                         std::optional<std::vector<std::string>> availableVariants)
    : m_assetBundleManifest(manifest),
      m_assetBundleLoader(std::move(loadingPath), manifest, {this, &AssetLoader::RemapVariantName}),
      m_availableVariants(std::move(availableVariants)) {}

std::shared_ptr<BundleManifest> AssetLoader::LoadManifest(const std::string& path) {
    const std::shared_ptr<Bundle> bundle = Bundle::Open(path + AssetBundleDef::GetPlatformName());
    return bundle ? std::static_pointer_cast<BundleManifest>(
                        bundle->Load(BundleManifest::ASSET_NAME, typeid(BundleManifest)))
                  : nullptr;
}

bool AssetLoader::SetVariants(const std::vector<std::string>& variants) {
    const auto isAvailable = [this](const std::string& variant) {
        return std::ranges::count(*m_availableVariants, variant) > 0;
    };
    if (m_availableVariants && !std::ranges::all_of(variants, isAvailable)) {
        return false;
    }

    std::map<std::string, std::string> chosen;
    for (const std::string& fullName : m_assetBundleManifest->GetAllBundlesWithVariant()) {
        const std::string name = AssetBundleLoader::GetAssetBundleNameWithoutVariant(fullName);
        if (!chosen.contains(name) || std::ranges::count(variants, fullName.substr(fullName.rfind('.') + 1)) > 0) {
            chosen[name] = fullName;
        }
    }
    if (const auto previous = std::exchange(m_assetBundleVariantMap, chosen)) {
        for (const auto& [name, fullName] : *previous) {
            if (chosen[name] != fullName) {
                m_assetBundleLoader.Unload(name);
            }
        }
    }
    return true;
}

std::shared_ptr<Asset> AssetLoader::LoadAsset(const AssetAddress& address) {
    return First(Take(m_assetBundleLoader.Load(address.assetBundleName).get(), address, "asset"));
}

Assets AssetLoader::LoadAllAsset(const AssetAddress& address) {
    return Take(m_assetBundleLoader.Load(address.assetBundleName).get(), address, "assets");
}

Routine AssetLoader::LoadAssetAsync(AssetAddress address, OnAssetLoaded onAssetLoaded) {
    return TakeWhenOpen(m_assetBundleLoader.LoadAsync(address.assetBundleName), address, "asset",
                        [onAssetLoaded](const Assets& assets) { onAssetLoaded(First(assets)); });
}

Routine AssetLoader::LoadAllAssetAsync(AssetAddress address, OnAssetsLoaded onAssetLoaded) {
    return TakeWhenOpen(m_assetBundleLoader.LoadAsync(address.assetBundleName), address, "assets",
                        std::move(onAssetLoaded));
}

Hash128 AssetLoader::GetAssetBundleHash(const std::string& assetBundleName) {
    return m_assetBundleManifest->GetHash(RemapVariantName(assetBundleName));
}

std::vector<std::string> AssetLoader::GetAllAssetNames(const std::string& assetBundleName) {
    std::vector<std::string> names;
    if (const std::shared_ptr<Bundle> bundle = m_assetBundleLoader.Load(assetBundleName)) {
        std::ranges::transform(bundle->AssetPaths(), std::back_inserter(names), AssetNameOf);
    }
    return names;
}

std::string AssetLoader::RemapVariantName(const std::string& assetBundleName) {
    if (!m_assetBundleVariantMap) {
        SetVariants({});
    }
    const auto found = m_assetBundleVariantMap->find(assetBundleName);
    return found == m_assetBundleVariantMap->end() ? assetBundleName : found->second;
}

}  // namespace Orvin::AssetBundle
