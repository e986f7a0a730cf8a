/*
 * Provides the component with which the tests observe the engine: its hooks append to one journal
 * shared by all probes, so the order across objects is kept.
 */
#pragma once

#include "support/EngineTest.h"

namespace Engine {

// Cross is 4 and not 1, so a written value differs from the position in the list.
enum class Mood { Calm, Cross = 4 };
REFLECT_ENUM(Mood, Calm, Cross)

/// Writes its hooks into a journal, and has one field of each kind that content links up.
class Probe : public Component {
public:
    struct Journal {
        std::vector<std::string> lines;
    };

    static std::vector<std::string> TakeJournal() { return std::exchange(Runtime::Service<Journal>().lines, {}); }
    static void Reflect(TypeBuilder<Probe>& type);

    // The + binds first, so += extends a temporary: "A" and "start" give "A.start".
    void Note(std::string_view what) { Runtime::Service<Journal>().lines.push_back(Owner().Name() + "." += what); }

    Ref<Probe> other;
    Mood mood = Mood::Calm;
    ContentEvent<> onRing;
    ContentEvent<std::string> onSay;
    Action whenUpdating;

protected:
    // The suffix records whether other was already linked.
    void OnCreate() override { Note(other ? "create+" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { whenUpdating(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Log::Info("quit with {}", Scenes::AllRoots().size()); }
};

}  // namespace Engine
