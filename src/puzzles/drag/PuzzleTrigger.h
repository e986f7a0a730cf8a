#pragma once

#include "services/input/HitTrigger.h"
#include "services/util/Parameter.h"

namespace Marlo::Puzzles {

class PuzzleDragableItem;

/// An event that carries a `Parameter`. An operation that content binds to it gets the `FloatParam`.
class PuzzleEvent : public Event<const Parameter&> {
public:
    void Invoke(const Parameter& parameter) const {
        m_content.Invoke(parameter.FloatParam);
        Event::Invoke(parameter);
    }

    void ReadJson(const Json& json, Reader& reader) { m_content.ReadJson(json, reader); }
    Json WriteJson(Writer& writer) const { return m_content.WriteJson(writer); }

private:
    ContentEvent<float> m_content;
};

/// A place where items of one kind can be dropped.
class PuzzleTrigger : public HitTrigger {
public:
    std::string TargetItemTag;
    // The `PuzzleDragHandler` above listens to these.
    Event<PuzzleDragableItem*, PuzzleTrigger&> SetActiveTriggerEvent;
    Event<PuzzleTrigger&> ResetActiveTriggerEvent;

    ContentEvent<>& OnTriggerEvent() { return m_onTrigger; }
    /// The right item was dropped here.
    void OnTrigger() { m_onTrigger.Invoke(); }
    void OnTrigger(const Parameter& parameter) { m_onTriggerParam.Invoke(parameter); }
    void TriggerEnter(Collider2D* other);
    void TriggerExit(Collider2D* other);

    static void Reflect(TypeBuilder<PuzzleTrigger>& type);

protected:
    void OnCreate() override;

private:
    ContentEvent<> m_onTrigger;
    PuzzleEvent m_onTriggerParam;
};

}  // namespace Marlo::Puzzles
