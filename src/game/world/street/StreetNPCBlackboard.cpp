/*
 * Turns the key and value lists into maps and answers lookups from them, with one shared check for
 * a missing Init or an unknown key.
 */
#include "game/world/street/StreetNPCBlackboard.h"

#include <stdexcept>

namespace Marlo::Panoramics {

namespace {

// The maps point into the vectors, so Init must run again after a list is changed or the
// blackboard is copied. A key that is already present is not replaced: of two entries with the
// same key, the first wins.
template <class T>
std::map<std::string, const T*> IndexOf(const std::vector<BlackboardEntry<T>>& entries) {
    std::map<std::string, const T*> index;
    for (const BlackboardEntry<T>& entry : entries) {
        index.emplace(entry.Key, &entry.Value);
    }
    return index;
}

}  // namespace

void StreetNPCBlackboard::Init() {
    m_contentsMap = IndexOf(Contents);
    m_contentsMapStr = IndexOf(ContentsStr);
    m_contentsMapEvent = IndexOf(ContentsEvent);
    m_isInitialized = true;
}

template <class T>
const T& StreetNPCBlackboard::Find(const Index<T>& index, const std::string& key) const {
    if (!m_isInitialized) {
        throw std::logic_error("Blackboard not initialized");
    }
    if (!index.contains(key)) {
        throw std::invalid_argument("The blackboard has nothing under " + key);
    }
    return *index.at(key);
}

Component* StreetNPCBlackboard::GetComponent(const std::string& key) const { return Find(m_contentsMap, key); }

std::string StreetNPCBlackboard::GetString(const std::string& key) const {
    // An empty key is accepted only once Init has run; before that it goes on to Find, which
    // throws as it does for other keys.
    return key.empty() && m_isInitialized ? "" : Find(m_contentsMapStr, key);
}

const ContentEvent<>& StreetNPCBlackboard::GetEvent(const std::string& key) const {
    return Find(m_contentsMapEvent, key);
}

void StreetNPCBlackboard::Reflect(TypeBuilder<StreetNPCBlackboard>& type) {
    type.Field("Contents", &StreetNPCBlackboard::Contents)
        .Field("ContentsStr", &StreetNPCBlackboard::ContentsStr)
        .Field("ContentsEvent", &StreetNPCBlackboard::ContentsEvent);
}

}  // namespace Marlo::Panoramics
