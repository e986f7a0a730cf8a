#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/physics/ColliderBase.h"

namespace Engine {

/// Finds which colliders overlap, once a frame, and reports what has changed.
class ContactSystem : public System {
public:
    void OnPhase(Phase phase) override;
    /// Reports the exits of a collider that is being disabled.
    void EndContactsOf(const ColliderBase& collider);

private:
    struct Contact {
        Ref<ColliderBase> first;
        Ref<ColliderBase> second;
        bool isTrigger = false;

        bool operator==(const Contact& other) const;
    };
    struct Candidate {
        ColliderBase* shape;
        ColliderBase* representative;
        const SceneObject* body;
        Rect bounds;
    };

    void FindOverlaps();
    void TestPair(const Candidate& first, const Candidate& second);
    template <class Predicate>
    void EndContactsIf(Predicate hasEnded);
    static void Report(const Contact& contact, ContactStage stage);
    static void Tell(ColliderBase& own, ColliderBase& other, ContactStage stage, bool isTrigger);

    std::vector<Contact> m_contacts;  ///< Entered and not yet left.
    std::vector<Contact> m_overlaps;  ///< Found in this frame.
    std::vector<Candidate> m_candidates;
};

}  // namespace Engine
