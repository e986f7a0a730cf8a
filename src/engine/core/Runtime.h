#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/Math.h"

namespace Engine {

/// The steps of a frame, in the order in which they run.
enum class Phase {
    Background,  ///< Finished loads, web requests, video notices and posted calls are delivered.
    Start,
    Triggers,
    Input,
    Update,
    Routines,
    Tweens,
    Animators,
    Particles,
    LateUpdate,
    Layout,
    Render,
    Gui,
    EndOfFrame,
    Present,  ///< The picture and the frame's sound leave the engine.
    Destroy,
};

/// A service that takes part in the frame. Systems are destroyed after all plain services, so the textures
/// and clips that the game still holds are released while their devices exist.
class System : public Object {
public:
    virtual void OnPhase(Phase) {}
    /// The run is ending and the scene is gone: let go of callbacks and assets.
    virtual void OnShutdown() {}
};

struct RuntimeOptions {
    Path dataFolder;                 ///< Empty: the user's data folder.
    std::vector<Path> assetFolders;  ///< Searched in order. Empty: `Files::DefaultAssetsFolder`.
    IVec2 screenSize{1280, 720};     ///< What the game sees for the whole run.
    bool isFullScreen = false;
    bool isHeadless = true;           ///< No window and no sound card.
    std::optional<double> fixedStep;  ///< Simulates the clocks with frames of this many seconds.
    std::optional<std::uint32_t> seed;
};

/// One run of the engine. All state hangs off it, so destroying it resets the engine and the game.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Runs the quit hooks, destroys the scene, then the services.
    ~Runtime();

    /// Throws when no run exists.
    static Runtime& Current();
    static const RuntimeOptions& Options() { return Current().m_options; }

    /// The run's one `T`, made on first use. This is where state goes that would otherwise be static.
    template <class T>
    static T& Service() {
        if (T* existing = ExistingService<T>()) {
            return *existing;
        }
        auto holder = std::make_unique<Holder<T>>();
        T& service = holder->service;
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>) {
            system = &service;
        }
        Current().Adopt(SlotOf<T>(), std::move(holder), system);
        return service;
    }

    /// Null before the service's first use and after its end; safe to call from a destructor.
    template <class T>
    static T* ExistingService() {
        HolderBase* holder = Lookup(SlotOf<T>());
        return holder ? &static_cast<Holder<T>*>(holder)->service : nullptr;
    }

    /// Advances the clocks and runs every phase once.
    void Frame();

    /// Calls `action` in the Background phase of the next frame. Main thread only.
    static void Post(Action action);

    /// Asks the main loop to end after this frame. A run that cannot go on gives a non-zero exit code, and the first
    /// such code stays.
    static void RequestQuit(int exitCode = 0) {
        Runtime& runtime = Current();
        runtime.m_isQuitRequested = true;
        runtime.m_exitCode = runtime.m_exitCode != 0 ? runtime.m_exitCode : exitCode;
    }
    static bool IsQuitRequested() { return Current().m_isQuitRequested; }
    /// What the program should exit with.
    static int ExitCode() { return Current().m_exitCode; }
    /// True from the quit hooks on, while everything is being torn down.
    static bool IsQuitting() { return Current().m_isQuitting; }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        T service{};
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    static HolderBase* Lookup(std::size_t slot);
    void Adopt(std::size_t slot, std::unique_ptr<HolderBase> holder, System* system);
    void DestroyServices();
    double MeasureFrame();

    RuntimeOptions m_options;
    std::vector<std::unique_ptr<HolderBase>> m_slots;
    std::vector<std::size_t> m_plainSlots;   ///< In order of creation.
    std::vector<std::size_t> m_systemSlots;  ///< In order of creation.
    std::vector<System*> m_systems;
    std::vector<Action> m_posted;
    std::optional<double> m_lastFrameAt;
    bool m_isQuitRequested = false;
    int m_exitCode = 0;
    bool m_isQuitting = false;
};

}  // namespace Engine
