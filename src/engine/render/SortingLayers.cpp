/*
 * Turns layer names into sorting values and back by their place in one list, which a runtime
 * service holds for all lookups. An id is that place counted from "Default".
 */
#include "engine/render/SortingLayers.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// The resource that lists the layers.
class SortingLayerList : public Asset {
public:
    std::vector<std::string> Names{std::string(SortingLayers::DEFAULT_NAME)};

    std::optional<int> IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(Names, name);
        // With duplicate names the first place counts, so a later one's id is never found by name.
        return found != Names.end() ? std::optional<int>(found - Names.begin()) : std::nullopt;
    }

    void OnLoaded() override {
        // `Find` and `NameOf` dereference the place of "Default" unchecked, so a list without it
        // has to fail here.
        if (!IndexOf(SortingLayers::DEFAULT_NAME)) {
            throw std::runtime_error("the layer \"Default\" is missing");
        }
    }

    static void Reflect(TypeBuilder<SortingLayerList>& type) { type.Field("names", &SortingLayerList::Names); }
};

REGISTER_TYPE(SortingLayerList, Asset);

namespace SortingLayers {
namespace {

struct Loaded {
    std::shared_ptr<SortingLayerList> List = Resources::Load<SortingLayerList>("Settings/SortingLayers");
};

const SortingLayerList& Layers() {
    auto& list = Runtime::Service<Loaded>().List;
    if (!list) {
        // When the resource gives no list, one holding just "Default" is stored in the service,
        // and later calls get the same one.
        list = std::make_shared<SortingLayerList>();
    }
    return *list;
}

}  // namespace

std::optional<int> Find(std::string_view name) {
    const auto index = Layers().IndexOf(name);
    // In a list of Back, Default, Front, "Back" gives 0 - 1 = -1 and "Front" 2 - 1 = 1.
    return index ? std::optional(*index - *Layers().IndexOf(DEFAULT_NAME)) : std::nullopt;
}

int IdOf(std::string_view name) {
    const auto id = Find(name);
    if (!id) {
        // A reader adds the file and the place to an error of this kind.
        throw JsonError(fmt::format("there is no sorting layer \"{}\"", name));
    }
    return *id;
}

std::string NameOf(int id) {
    const int index = id + *Layers().IndexOf(DEFAULT_NAME);
    return index >= 0 && index < std::ssize(Layers().Names) ? Layers().Names[index] : std::string();
}

}  // namespace SortingLayers
}  // namespace Engine
