#include "framework/resources/bundles/AssetBundleLoader.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/resources/bundles/AssetBundleMonitor.h"
#include "framework/resources/bundles/BundleLog.h"

namespace Orvin::AssetBundle {

/// Completes when the last of its opens has, or with the first that fails.
class AssetBundleLoader::AssetBundleLoadResult : public Utilities::ISyncableAsyncResult<std::shared_ptr<Bundle>>,
                                                 public Object {
public:
    AssetBundleLoadResult(Opens requests, AssetBundleEntry& mainEntry)
        : m_requests(std::move(requests)),
          m_mainEntry(&mainEntry),
          m_waitingCount(static_cast<int>(m_requests.size())) {
        for (const auto& request : m_requests) {
            request->Completed.Add({this, [this, &request = *request] { OnOpenEnded(request.Finish() != nullptr); }});
        }
        if (m_waitingCount == 0) {
            Complete(true);
        }
    }

    Value Wait() override {
        for (const auto& request : Opens(m_requests)) {
            request->Finish();
        }
        return Result();
    }
    void AddOnComplete(Handler handler) override { m_onComplete.Add(std::move(handler)); }
    void RemoveOnComplete(const Handler& handler) override { m_onComplete.Remove(handler); }
    bool IsCompleted() const override { return m_isCompleted; }
    Value Result() const override { return m_result.lock(); }

private:
    void OnOpenEnded(bool isOpen) {
        if (!isOpen || --m_waitingCount == 0) {
            Complete(isOpen);
        }
    }

    void Complete(bool isSuccess) {
        if (!std::exchange(m_isCompleted, true)) {
            m_result = isSuccess && m_mainEntry ? m_mainEntry->AssetBundle : nullptr;
            m_requests.clear();  // They hold their bundles, which must be able to close.
            Event(m_onComplete).Invoke(Result());
        }
    }

    Opens m_requests;
    Ref<AssetBundleEntry> m_mainEntry;
    int m_waitingCount;
    Event<Value> m_onComplete;
    bool m_isCompleted = false;
    std::weak_ptr<Bundle> m_result;
};

AssetBundleLoader::AssetBundleLoader(std::string loadingPath, std::shared_ptr<BundleManifest> manifest,
                                     VariantSelector variantSelector)
    : m_loadingPath(std::move(loadingPath)),
      m_manifest(std::move(manifest)),
      m_variantSelector(std::move(variantSelector)) {
    for (const std::string& fullName : m_manifest->GetAllBundles()) {
        if (const std::string name = GetAssetBundleNameWithoutVariant(fullName); !GetEntry(name)) {
            m_entries.emplace_back().AssetBundleName = name;
        }
    }
}

std::shared_ptr<Bundle> AssetBundleLoader::Load(const std::string& assetBundleName) {
    AssetBundleEntry* entry = GetKnownEntry(assetBundleName);
    if (!entry) {
        return nullptr;
    }
    if (const auto loading = entry->LoadingRequest) {
        return loading->Wait();
    }
    const bool isOpen = std::ranges::all_of(GetOpeningOrder(*entry),
                                            [this](AssetBundleEntry* next) { return LoadInternal(*next) != nullptr; });
    return isOpen ? entry->AssetBundle : nullptr;
}

AssetBundleLoader::BundleResult AssetBundleLoader::LoadAsync(const std::string& assetBundleName) {
    AssetBundleEntry* entry = GetKnownEntry(assetBundleName);
    if (!entry) {
        return {};
    }
    if (!entry->LoadingRequest) {
        Opens opens;
        if (!std::ranges::all_of(GetOpeningOrder(*entry),
                                 [&](AssetBundleEntry* next) { return LoadAsyncInternal(*next, opens); })) {
            return {};
        }
        entry->LoadingRequest = std::make_shared<AssetBundleLoadResult>(std::move(opens), *entry);
    }
    return Utilities::AsyncOperationHelper::AsValueResult(entry->LoadingRequest);
}

void AssetBundleLoader::Unload(const std::string& assetBundleName) {
    if (AssetBundleEntry* entry = GetEntry(assetBundleName)) {
        std::ranges::for_each(m_entries, Settle);
        Close(*entry);
    }
}

void AssetBundleLoader::UnloadAll() { std::ranges::for_each(m_entries, Close); }

void AssetBundleLoader::SafeUnload(const std::vector<std::string>& stayAssetBundleNames) {
    EntrySet staying;
    for (const std::string& name : stayAssetBundleNames) {
        if (AssetBundleEntry* entry = GetEntry(name)) {
            Collect(*entry, staying);
        }
    }
    EntrySet closing;
    for (AssetBundleEntry& entry : m_entries) {
        const auto loading = entry.LoadingRequest;
        const bool isOpen = entry.AssetBundle || (loading && loading->Wait());
        if (isOpen && std::ranges::count(staying, &entry) == 0) {
            closing.push_back(&entry);
        }
    }
    for (AssetBundleEntry* entry : closing) {
        Close(*entry);
    }
}

std::string AssetBundleLoader::GetAssetBundleNameWithVariant(const std::string& name) const {
    const std::string chosen = m_variantSelector(name);
    return chosen.empty() ? name : chosen;
}

AssetBundleLoader::AssetBundleEntry* AssetBundleLoader::GetEntry(const std::string& name) {
    return ExtensionMethods::Find(m_entries,
                                  [&](const AssetBundleEntry& entry) { return entry.AssetBundleName == name; });
}

AssetBundleLoader::AssetBundleEntry* AssetBundleLoader::GetKnownEntry(const std::string& name) {
    AssetBundleEntry* entry = GetEntry(name);
    if (!entry) {
        LogBundleError("[AssetBundleLoader] - Unknown AssetBundle name. {}", name);
    }
    return entry;
}

const std::string& AssetBundleLoader::FixVariant(AssetBundleEntry& entry) const {
    if (!entry.AssetBundleNameWithVariant) {
        entry.AssetBundleNameWithVariant = GetAssetBundleNameWithVariant(entry.AssetBundleName);
    }
    return *entry.AssetBundleNameWithVariant;
}

void AssetBundleLoader::Collect(AssetBundleEntry& entry, EntrySet& set) {
    if (!ExtensionMethods::TryAdd(set, &entry)) {
        return;
    }
    for (const std::string& name : m_manifest->GetDirectDependencies(FixVariant(entry))) {
        if (AssetBundleEntry* dependency = GetEntry(GetAssetBundleNameWithoutVariant(name))) {
            Collect(*dependency, set);
        }
    }
}

AssetBundleLoader::EntrySet AssetBundleLoader::GetOpeningOrder(AssetBundleEntry& entry) {
    EntrySet order;
    Collect(entry, order);
    std::ranges::rotate(order, order.begin() + 1);
    return order;
}

bool AssetBundleLoader::MayOpenFiles() const {
    if (BlockFileOpening) {
        LogBundleError("[AssetBundleLoader] - Now downloading AssetBundles. AssetBundle load request is blocked.");
    }
    return !BlockFileOpening;
}

std::shared_ptr<Bundle> AssetBundleLoader::LoadInternal(AssetBundleEntry& entry) {
    if (const auto opening = entry.CreateRequest) {
        return opening->Finish();
    }
    if (!entry.AssetBundle && MayOpenFiles()) {
        AssetBundleMonitor::StartLoad(FixVariant(entry));
        OnOpened(entry, Bundle::Open(m_loadingPath + FixVariant(entry)));
    }
    return entry.AssetBundle;
}

bool AssetBundleLoader::LoadAsyncInternal(AssetBundleEntry& entry, Opens& opens) {
    if (entry.AssetBundle) {
        return true;
    }
    if (!entry.CreateRequest) {
        if (!MayOpenFiles()) {
            return false;
        }
        AssetBundleMonitor::StartLoad(FixVariant(entry));
        entry.CreateRequest = Bundle::OpenInBackground(m_loadingPath + FixVariant(entry));
        entry.CreateRequest->Completed.Add(
            {&entry, [&entry] { OnOpened(entry, std::exchange(entry.CreateRequest, nullptr)->Finish()); }});
    }
    opens.push_back(entry.CreateRequest);
    return true;
}

void AssetBundleLoader::OnOpened(AssetBundleEntry& entry, std::shared_ptr<Bundle> bundle) {
    if (bundle) {
        AssetBundleMonitor::LoadComplete(*entry.AssetBundleNameWithVariant);
    } else {
        AssetBundleMonitor::Unload(*entry.AssetBundleNameWithVariant);
    }
    entry.AssetBundle = std::move(bundle);
}

void AssetBundleLoader::Settle(AssetBundleEntry& entry) {
    if (const auto loading = entry.LoadingRequest) {
        loading->Wait();
        if (!loading->IsCompleted()) {
            throw std::logic_error("invalid recursive load request.");
        }
        entry.LoadingRequest = nullptr;
    }
}

void AssetBundleLoader::Close(AssetBundleEntry& entry) {
    Settle(entry);
    if (const auto opening = entry.CreateRequest) {  // Another bundle's load is opening it as a dependency.
        opening->Finish();
    }
    if (const std::shared_ptr<Bundle> bundle = std::exchange(entry.AssetBundle, nullptr)) {
        AssetBundleMonitor::Unload(bundle->Name());
    }
    entry.AssetBundleNameWithVariant.reset();
}

}  // namespace Orvin::AssetBundle
