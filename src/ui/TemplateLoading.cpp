#include "ui/TemplateLoading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Marlo::UI {
namespace {

constexpr std::string_view TEMPLATE_ENDING = ".template.json";
constexpr std::array<std::string_view, 2> PICTURE_ENDINGS = {".png", ".jpg"};

/// Walks the templates from one, each once: a template that places itself ends the walk there, as its load says.
class PlacedFirst {
public:
    explicit PlacedFirst(std::vector<Path> folders) : m_folders(std::move(folders)) {}

    void Add(const std::string& path) {
        if (std::ranges::find(m_seen, path) != m_seen.end()) {
            return;
        }
        m_seen.push_back(path);
        const std::optional<Path> file = Find(path + std::string(TEMPLATE_ENDING));
        const std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
        if (const std::optional<Json> description = text ? Json::TryParse(*text) : std::nullopt) {
            AddNamedIn(*description);
            Order.push_back({path, false});
        }
    }

    std::vector<ContentToRead> Order;

private:
    /// Every template that a description names, at any depth: its own, its children's and its overrides'.
    void AddNamedIn(const Json& description) {
        if (description.IsArray()) {
            std::ranges::for_each(description.AsArray(), [this](const Json& item) { AddNamedIn(item); });
        } else if (description.IsObject()) {
            for (const auto& [key, value] : description.AsObject()) {
                if (key == "template" && value.IsString()) {
                    Add(value.AsString());
                } else if (value.IsString() && NamesPicture(value.AsString()) && !IsListed(value.AsString())) {
                    Order.push_back({value.AsString(), true});
                } else {
                    AddNamedIn(value);
                }
            }
        }
    }

    std::optional<Path> Find(const std::string& relativePath) const {
        return Resources::FindFileIn(m_folders, relativePath);
    }

    /// A value that names a shipped picture, as a sprite field does; an object's path starts with a slash.
    bool NamesPicture(const std::string& value) const {
        if (value.find('/') == std::string::npos || value.starts_with('/')) {
            return false;
        }
        return std::ranges::any_of(
            PICTURE_ENDINGS, [&](std::string_view ending) { return Find(value + std::string(ending)).has_value(); });
    }

    bool IsListed(const std::string& path) const {
        return std::ranges::any_of(Order, [&](const ContentToRead& item) { return item.Path == path; });
    }

    std::vector<Path> m_folders;
    std::vector<std::string> m_seen;
};

}  // namespace

std::vector<ContentToRead> TemplatesPlacedFirst(const std::string& path, std::vector<Path> folders) {
    PlacedFirst walk(std::move(folders));
    walk.Add(path);
    return walk.Order;
}

}  // namespace Marlo::UI
