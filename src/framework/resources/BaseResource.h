#pragma once

#include <map>

#include "framework/util/EnumHelper.h"

namespace Orvin {

/// The base of a set of shipped templates: one for each member of `T`, found under `m_root` by the member's name.
template <NamedEnum T>
class BaseResource : public Object {
public:
    void Load() {
        Clear();
        for (const T type : EnumHelper::GetValues<T>()) {
            Add(type, Resources::Load<Template>(PathOf(type)));
        }
    }

    Routine LoadAsync(Action callback) {
        Clear();
        for (const T type : EnumHelper::GetValues<T>()) {
            const std::shared_ptr<ResourceRequest> request = Resources::LoadInBackground<Template>(PathOf(type));
            co_await request;
            request->LogError();
            Add(type, request->Result<Template>());
        }
        callback();
        co_await NextFrame();
    }

    std::shared_ptr<Template> Get(T type) const { return m_prefabs.contains(type) ? m_prefabs.at(type) : nullptr; }
    void Clear() { m_prefabs.clear(); }

protected:
    std::string m_root;
    std::map<T, std::shared_ptr<Template>> m_prefabs;

private:
    std::string PathOf(T type) const { return m_root + "/" + EnumName(type); }

    void Add(T type, std::shared_ptr<Template> source) {
        if (!m_prefabs.emplace(type, std::move(source)).second) {
            throw std::invalid_argument("Two members share the value of " + EnumName(type));
        }
    }
};

}  // namespace Orvin
