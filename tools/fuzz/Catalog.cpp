// The catalog of a folder of bundles, as it travels in a bundle of its own, and the questions that are asked of it.

#include "engine/assets/bundles/Bundle.h"
#include "engine/assets/bundles/BundleManifest.h"
#include "fuzz/Fuzzing.h"

namespace Fuzzing {

using namespace Engine;

std::vector<std::string> Seeds() {
    BundleManifest catalog;
    catalog.AddBundle(Files::DataFolder(), {"ui/menu", {}}, {"common"});
    catalog.AddBundle(Files::DataFolder(), {"ui/menu.zh", {}}, {"ui/menu"});
    catalog.AddBundle(Files::DataFolder(), {"common", {}});
    catalog.Save(Files::DataFolder(), "catalog");
    return {BundleFile::Decode(Files::Read(Files::DataFolder() / "catalog").value()).value().entries.at(0).bytes};
}

void Test(std::string_view bytes) {
    const Path file = Files::DataFolder() / "catalog";
    Files::Replace(
        file,
        BundleFile{"catalog", {{std::string(BundleManifest::ASSET_NAME) + ".json", std::string(bytes)}}}.Encode());
    const std::shared_ptr<Bundle> bundle = Bundle::Open(file);
    if (!bundle) {
        Fail("a bundle that was just written cannot be opened");
    }
    // Content that does not fit is logged, and gives none.
    const auto catalog =
        std::static_pointer_cast<BundleManifest>(bundle->Load(BundleManifest::ASSET_NAME, typeid(BundleManifest)));
    if (!catalog) {
        return;
    }
    catalog->GetAllBundlesWithVariant();
    for (const std::string& name : catalog->GetAllBundles()) {
        catalog->GetAllDependencies(name);
        catalog->GetHash(name).ToString();
    }
}

}  // namespace Fuzzing
