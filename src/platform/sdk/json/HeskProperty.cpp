#include "platform/sdk/json/HeskProperty.h"

#include "platform/sdk/json/HeskEntity.h"

namespace Marlo::Hesk {

bool HeskProperty::TakesKey(std::string_view key, const HeskEntity& owner) const {
    if (FindAnnotation(typeid(JsonKeyIgnoreAttribute)) || FindAnnotation(typeid(JsonKeyInIgnoreAttribute))) {
        return false;
    }
    const AnnotationKind kinds[] = {typeid(JsonKeyAttribute), typeid(JsonKeyInAttribute),
                                    owner.getCustomAttributeJsonKey(), owner.getCustomAttributeJsonKeyIn()};
    std::vector<std::string> names{m_name};
    for (const AnnotationKind& kind : kinds) {
        if (const HeskText list = FindAnnotation(kind)) {
            std::ranges::move(StringHelper::Split(*list, '|'), std::back_inserter(names));
        }
    }
    return std::ranges::any_of(names, [key](const std::string& name) { return EqualsIgnoringCase(name, key); });
}

HeskText HeskProperty::OutputKey(const HeskEntity& owner, AnnotationKind outputKind) const {
    if (FindAnnotation(typeid(JsonKeyIgnoreAttribute)) || FindAnnotation(typeid(JsonKeyOutIgnoreAttribute))) {
        return std::nullopt;
    }
    const AnnotationKind kinds[] = {outputKind, owner.getCustomAttributeJsonKeyOut(), owner.getCustomAttributeJsonKey(),
                                    typeid(JsonKeyOutAttribute), typeid(JsonKeyAttribute)};
    for (const AnnotationKind& kind : kinds) {
        if (const HeskText list = FindAnnotation(kind); !IsNullOrEmpty(list)) {
            return list->substr(0, list->find('|'));
        }
    }
    return m_name;
}

HeskText HeskProperty::FindAnnotation(AnnotationKind kind) const {
    for (const auto& [type, key] : m_annotations) {
        if (type == kind) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace Marlo::Hesk
