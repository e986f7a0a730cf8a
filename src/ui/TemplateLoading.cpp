#include "ui/TemplateLoading.h"

#include <algorithm>

namespace Marlo::UI {
namespace {

constexpr std::string_view TEMPLATE_ENDING = ".template.json";

/// Walks the templates from one, each once: a template that places itself ends the walk there, as its load says.
class PlacedFirst {
public:
    void Add(const std::string& path) {
        if (std::ranges::find(m_seen, path) != m_seen.end()) {
            return;
        }
        m_seen.push_back(path);
        const std::optional<Path> file = Resources::FindFile(path + std::string(TEMPLATE_ENDING));
        const std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
        if (const std::optional<Json> description = text ? Json::TryParse(*text) : std::nullopt) {
            AddNamedIn(*description);
            Order.push_back(path);
        }
    }

    std::vector<std::string> Order;

private:
    /// Every template that a description names, at any depth: its own, its children's and its overrides'.
    void AddNamedIn(const Json& description) {
        if (description.IsArray()) {
            std::ranges::for_each(description.AsArray(), [this](const Json& item) { AddNamedIn(item); });
        } else if (description.IsObject()) {
            for (const auto& [key, value] : description.AsObject()) {
                if (key == "template" && value.IsString()) {
                    Add(value.AsString());
                } else {
                    AddNamedIn(value);
                }
            }
        }
    }

    std::vector<std::string> m_seen;
};

}  // namespace

std::vector<std::string> TemplatesPlacedFirst(const std::string& path) {
    PlacedFirst walk;
    walk.Add(path);
    return walk.Order;
}

}  // namespace Marlo::UI
