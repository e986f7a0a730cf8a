#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "framework/Orvin.h"

namespace Orvin {

/// All shipped sprites under one path, by name.
class SpriteResource {
public:
    explicit SpriteResource(std::string root) : m_root(std::move(root)) {}

    /// Throws at a second sprite of the same name, and keeps those before it.
    void Load() {
        Clear();
        for (const std::shared_ptr<Sprite>& sprite : Resources::LoadAll<Sprite>(m_root)) {
            if (!m_prefabs.emplace(sprite->Name(), sprite).second) {
                throw std::invalid_argument("Two sprites are named " + sprite->Name());
            }
        }
    }

    std::shared_ptr<Sprite> Get(const std::string& name) const {
        return m_prefabs.contains(name) ? m_prefabs.at(name) : nullptr;
    }
    std::shared_ptr<Sprite> Get(int id) const { return Get(std::to_string(id)); }
    void Clear() { m_prefabs.clear(); }

private:
    std::string m_root;
    std::map<std::string, std::shared_ptr<Sprite>> m_prefabs;
};

}  // namespace Orvin
