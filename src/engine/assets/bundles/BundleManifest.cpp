/*
 * Keeps the list of a folder's bundles and answers questions about it by name, through a linear
 * search in Find. AddBundle stores a bundle and records its hash and dependencies, and Save then
 * writes the list itself as a bundle, so a bundle added after Save is missing from the stored
 * manifest. A loaded list passes through OnLoaded, which checks its names.
 */
#include "engine/assets/bundles/BundleManifest.h"

namespace Engine {

REGISTER_TYPE(BundleManifest, Asset);

void BundleManifest::Entry::Reflect(TypeBuilder<Entry>& type) {
    type.Field("name", &Entry::name)
        .Field("hash", &Entry::hash)
        .Field("dependencies", &Entry::dependencies)
        .Field("isVariant", &Entry::isVariant);
}

void BundleManifest::Reflect(TypeBuilder<BundleManifest>& type) { type.Field("bundles", &BundleManifest::m_bundles); }

std::vector<std::string> BundleManifest::GetAllBundles() const {
    std::vector<std::string> names;
    std::ranges::transform(m_bundles, std::back_inserter(names), &Entry::name);
    return names;
}

std::vector<std::string> BundleManifest::GetAllBundlesWithVariant() const {
    std::vector<std::string> names = GetAllBundles();
    // Find cannot give null here, since the names come from the same list.
    std::erase_if(names, [this](const std::string& name) { return !Find(name)->isVariant; });
    return names;
}

std::vector<std::string> BundleManifest::GetDirectDependencies(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->dependencies : std::vector<std::string>();
}

// `reached` is both the queue and the record of what was seen, so shared and circular dependencies
// are added once and the loop ends. If a needs b and c, and b needs a, it grows from a to a, b, c,
// and the result is b, c.
std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> reached{std::string(name)};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& dependency : GetDirectDependencies(reached[i])) {
            if (std::ranges::count(reached, dependency) == 0) {
                reached.push_back(dependency);
            }
        }
    }
    // The first element is the bundle that was asked about, not a dependency.
    return {reached.begin() + 1, reached.end()};
}

Hash128 BundleManifest::GetHash(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? Hash128::Parse(entry->hash) : Hash128();
}

void BundleManifest::AddBundle(const Path& folder, const BundleFile& bundle, std::vector<std::string> dependencies) {
    // Encoded once, so that the hash belongs to exactly the bytes in the file.
    const std::string bytes = bundle.Encode();
    Files::Replace(folder / bundle.name, bytes);
    const bool isVariant = bundle.name.find('.') != std::string::npos;
    m_bundles.push_back({bundle.name, Hash128::Of(bytes).ToString(), std::move(dependencies), isVariant});
}

void BundleManifest::Save(const Path& folder, const std::string& name) const {
    const std::string json = Writer().WriteOwned(this).Dump();
    Files::Replace(folder / name, BundleFile{name, {{std::string(ASSET_NAME) + ".json", json}}}.Encode());
}

void BundleManifest::OnLoaded() {
    for (const Entry& entry : m_bundles) {
        if (!Files::IsSafeRelativePath(entry.name)) {
            throw ContentError("\"" + entry.name + "\" is no name for a bundle");
        }
    }
}

const BundleManifest::Entry* BundleManifest::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_bundles, name, &Entry::name);
    return found == m_bundles.end() ? nullptr : &*found;
}

}  // namespace Engine
