/*
 * Compares the collider pairs that overlap in this frame with the contacts kept from earlier
 * frames, and tells both sides of a pair that it enters, stays or exits. Pairs are narrowed by
 * bounds first and by shape second. Listeners run in the middle of the pass and may disable
 * colliders, so the list of contacts is updated before an enter or exit is reported.
 */
#include "engine/input/physics/ContactSystem.h"

#include "engine/core/Log.h"
#include "engine/input/EnabledList.h"

namespace Engine {
namespace {

template <class T>
bool Holds(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Neither the order of the two nor isTrigger counts, so a pair whose trigger setting changes goes
// on as the same contact.
bool ContactSystem::Contact::operator==(const Contact& other) const {
    return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}

void ContactSystem::OnPhase(Phase phase) {
    if (phase != Phase::Triggers) {
        return;
    }
    FindOverlaps();
    // Exits go first, so that whoever moves from one zone to the next ends up in the new one.
    EndContactsIf([this](const Contact& contact) { return !Holds(m_overlaps, contact); });
    for (const Contact& contact : m_overlaps) {
        // The overlaps were found before this loop called any listener, so a collider may have
        // been disabled since; such a pair must not enter.
        if (Holds(m_contacts, contact)) {
            Report(contact, ContactStage::Stay);
        } else if (contact.first->IsActiveAndEnabled() && contact.second->IsActiveAndEnabled()) {
            // Kept before the report: if a listener disables one of the two, EndContactsOf must
            // find the contact to report its exit.
            m_contacts.push_back(contact);
            Report(contact, ContactStage::Enter);
        }
    }
}

void ContactSystem::EndContactsOf(const ColliderBase& collider) {
    if (!Runtime::IsQuitting()) {
        EndContactsIf(
            [&](const Contact& contact) { return contact.first == &collider || contact.second == &collider; });
    }
}

/// One at a time, because a listener may disable further colliders.
template <class Predicate>
void ContactSystem::EndContactsIf(Predicate hasEnded) {
    for (auto found = std::ranges::find_if(m_contacts, hasEnded); found != m_contacts.end();
         found = std::ranges::find_if(m_contacts, hasEnded)) {
        // Copied and erased before the report, so that a nested call cannot report the same exit
        // again. The search then starts afresh, as a listener's changes to m_contacts would
        // invalidate the iterator.
        const Contact contact = *found;
        m_contacts.erase(found);
        Report(contact, ContactStage::Exit);
    }
}

void ContactSystem::FindOverlaps() {
    m_overlaps.clear();
    m_candidates.clear();
    for (ColliderBase* collider : EnabledList<ColliderBase>::Items()) {
        m_candidates.push_back(
            {collider, &collider->Representative(), collider->BodyObject(), collider->WorldBounds()});
    }
    for (auto first = m_candidates.begin(); first != m_candidates.end(); ++first) {
        for (auto second = first + 1; second != m_candidates.end(); ++second) {
            if (first->bounds.Overlaps(second->bounds)) {
                TestPair(*first, *second);
            }
        }
    }
}

void ContactSystem::TestPair(const Candidate& first, const Candidate& second) {
    const bool isTrigger = first.representative->IsTrigger() || second.representative->IsTrigger() ||
                           first.shape->IsTrigger() || second.shape->IsTrigger();
    // Shapes of one body never meet. Two shapes without a body meet only if a trigger is involved
    // and their owners differ.
    const bool canMeet =
        first.body != second.body || (!first.body && isTrigger && &first.shape->Owner() != &second.shape->Owner());
    const Contact contact{first.representative, second.representative, isTrigger};
    // Several shapes may share a representative, so a pair that is already listed skips the shape
    // test and is reported once.
    if (canMeet && !Holds(m_overlaps, contact) && first.shape->Overlaps(*second.shape)) {
        m_overlaps.push_back(contact);
    }
}

void ContactSystem::Report(const Contact& contact, ContactStage stage) {
    if (contact.first && contact.second) {
        Tell(*contact.first, *contact.second, stage, contact.isTrigger);
        Tell(*contact.second, *contact.first, stage, contact.isTrigger);
    }
}

void ContactSystem::Tell(ColliderBase& own, ColliderBase& other, ContactStage stage, bool isTrigger) {
    const auto tellObject = [&](SceneObject& object) {
        // The size is read anew each round, because a listener may add or remove components.
        for (std::size_t index = 0; index < object.Components().size() && object.IsActive(); ++index) {
            Component& listener = *object.Components()[index];
            RunLogged(&listener, [&] { own.Notify(listener, other, stage, isTrigger); });
        }
    };
    SceneObject& body = own.HitObject();
    tellObject(own.Owner());
    // An object that is its own body would otherwise be told twice.
    if (&body != &own.Owner()) {
        tellObject(body);
    }
}

}  // namespace Engine
