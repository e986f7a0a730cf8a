#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float PROGRESS_WHEN_BUILT = 0.9f;
/// How far a scene that waits for its activation goes in one frame: a component reading its fields, or fetching one
/// thing, is a step, and the frame's share ends early after a step that loads a new asset. Counting steps and loads
/// rather than time gives a replay the same frames on any machine.
constexpr int STEPS_PER_FRAME = 16;
constexpr std::size_t NEW_ASSETS_PER_FRAME = 1;

std::string FileOf(std::string_view name) { return fmt::format("Scenes/{}.scene.json", name); }

Path Locate(std::string_view name) {
    const std::optional<Path> file = Resources::FindFile(FileOf(name));
    if (!file) {
        throw ContentError(fmt::format("There is no scene \"{}\"", name));
    }
    return *file;
}

Json ReadDescription(std::string_view name) {
    Json description;
    Reader(FileOf(name)).At({}, [&] { description = Json::Parse(Files::Read(Locate(name)).value_or("")); });
    return description;
}

/// What a load may still do in this frame.
class Share {
public:
    static Share Whole() { return Share(true); }
    static Share OfFrame() { return Share(false); }

    /// Whether one more step fits, which it then takes.
    bool Take() {
        if (!m_isWhole &&
            (m_steps == STEPS_PER_FRAME || Resources::LoadedCount() >= m_assetsAtStart + NEW_ASSETS_PER_FRAME)) {
            return false;
        }
        ++m_steps;
        return true;
    }

private:
    explicit Share(bool isWhole) : m_isWhole(isWhole), m_assetsAtStart(Resources::LoadedCount()) {}

    bool m_isWhole;
    int m_steps = 0;
    std::size_t m_assetsAtStart;
};

}  // namespace

/// Takes scenes through their steps in and out of the world.
class SceneLoader : public System {
public:
    static SceneLoader& Get() { return Runtime::Service<SceneLoader>(); }

    /// `holder` is null when the scene is still to be built.
    std::shared_ptr<SceneRequest> Begin(std::string_view name, SceneMode mode, std::unique_ptr<SceneObject> holder) {
        m_loads.push_back({std::string(name), mode, std::move(holder), std::make_shared<SceneRequest>()});
        return m_loads.back().request;
    }

    bool IsLoading(std::string_view name) const {
        return std::ranges::any_of(m_loads, [&](const Load& load) { return load.name == name && !load.IsOver(); });
    }

    std::shared_ptr<SceneRequest> Unload(std::string_view name) {
        const auto pending =
            std::ranges::find_if(m_loads, [&](const Load& load) { return load.name == name && !load.IsOver(); });
        const auto& scenes = World::Get().SceneHolders();
        const auto loaded = std::find_if(scenes.begin() + 1, scenes.end(), [&](const auto& scene) {
            return scene->Name() == name && !scene->IsDoomed();
        });
        if (loaded != scenes.end()) {
            (*loaded)->Destroy();
        } else if (pending != m_loads.end()) {
            pending->request->m_isDone = true;
        } else {
            return nullptr;
        }
        auto request = std::make_shared<SceneRequest>();
        Runtime::Post([request] { Complete(*request); });
        return request;
    }

    void Cancel(const SceneRequest& request) {
        if (Load* pending = Find(request)) {
            pending->request->m_isDone = true;
        }
    }

    void FinishBuilding(const SceneRequest& request) {
        if (Load* pending = Find(request)) {
            Share whole = Share::Whole();
            if (!pending->holder) {
                Build(*pending, whole);
            }
            // Now rather than in the frame that shows it, which has the room's first draw to make.
            Fetch(*pending, whole);
        }
    }

    void OnPhase(Phase phase) override {
        if (phase == Phase::Background) {
            // A deque keeps each load in place while the hooks that it runs begin others.
            for (std::size_t i = 0, count = m_loads.size(); i < count; ++i) {
                Advance(m_loads[i]);
            }
            std::erase_if(m_loads, [](const Load& load) { return load.IsOver(); });
        } else if (phase == Phase::Triggers) {  // The first phase after the start hooks.
            for (const auto& [holder, request] : std::exchange(m_starting, {})) {
                if (holder && !holder->IsDoomed()) {
                    Complete(*request);
                }
                request->m_isDone = true;
            }
        }
    }

    void OnShutdown() override {
        m_loads.clear();
        m_starting.clear();
    }

    Event<const std::string&> Loaded;

private:
    struct Load {
        std::string name;
        SceneMode mode;
        std::unique_ptr<SceneObject> holder;  ///< Once it is built.
        std::shared_ptr<SceneRequest> request;
        std::unique_ptr<SceneBuild> build;  ///< While a load in the background builds it.
        std::vector<Component*> unfetched;  ///< What is built in the background and has not fetched yet, last first.
        /// What it will show and has not sent to the device yet, last first; listed once it has fetched all.
        std::optional<std::vector<std::weak_ptr<Texture>>> unsent;
        bool isActivated = false;

        bool IsOver() const { return isActivated || request->IsDone(); }
    };

    Load* Find(const SceneRequest& request) {
        const auto pending = std::ranges::find_if(
            m_loads, [&](const Load& load) { return load.request.get() == &request && !load.IsOver(); });
        return pending != m_loads.end() ? &*pending : nullptr;
    }

    static void Complete(SceneRequest& request) {
        request.m_progress = 1;
        request.m_isDone = true;
        RunLogged(nullptr, [&] { request.Completed.Invoke(); });
    }

    void Advance(Load& load) {
        if (load.IsOver()) {
            return;
        }
        // A scene that may appear is built whole, and one that waits for that goes on by a share of each frame.
        Share share = load.request->IsActivationAllowed() ? Share::Whole() : Share::OfFrame();
        if (!load.holder) {
            Build(load, share);
            return;  // A frame after the build, so that what is fetched spreads over the next frames.
        }
        Fetch(load, share);
        if (!load.unfetched.empty()) {
            return;
        }
        if (load.request->IsActivationAllowed()) {
            Activate(load);
        } else {
            SendPictures(load);
        }
    }

    /// Goes on with what a built load's components fetch by `share`.
    static void Fetch(Load& load, Share& share) {
        while (!load.unfetched.empty() && share.Take()) {
            Component* component = load.unfetched.back();
            bool isFetched = true;
            RunLogged(component, [&] { isFetched = component->OnBuilt(); });
            if (isFetched) {
                load.unfetched.pop_back();
            }
        }
    }

    /// Sends a share of what a fetched scene will show to the device, so that the frame that first shows it need
    /// upload nothing. Counting pixels, not time, keeps a replay's frames alike on any machine.
    static void SendPictures(Load& load) {
        if (!load.unsent) {
            const std::vector<std::shared_ptr<Texture>> pictures = load.holder->ShownPictures();
            load.unsent.emplace(pictures.rbegin(), pictures.rend());
        }
        const std::int64_t sentBefore = GpuTexture::AllUploadedPixels();
        while (!load.unsent->empty()) {
            const std::int64_t share = Scenes::PIXELS_SENT_PER_FRAME - (GpuTexture::AllUploadedPixels() - sentBefore);
            if (share <= 0) {
                return;
            }
            const std::shared_ptr<Texture> picture = load.unsent->back().lock();
            bool isSent = true;
            RunLogged(nullptr, [&] { isSent = !picture || !picture->SendToDevice(share); });
            if (isSent) {
                load.unsent->pop_back();
            }
        }
    }

    /// Goes on with a load's build by `share`; once its components have all read their fields, it is built.
    static void Build(Load& load, Share share) {
        try {
            if (!load.build && share.Take()) {
                load.build = std::make_unique<SceneBuild>(ReadDescription(load.name), FileOf(load.name), load.name);
            }
            while (load.build && !load.build->IsRead() && share.Take()) {
                load.build->ReadNext();
            }
        } catch (const std::exception& error) {
            load.request->m_error = error.what();
            load.request->m_isDone = true;
            load.build = nullptr;
            return;
        }
        if (load.build && load.build->IsRead()) {
            load.holder = std::exchange(load.build, nullptr)->Take();
            load.unfetched = load.holder->GetComponentsInChildren<Component>(Inactive::Include);
            std::ranges::reverse(load.unfetched);
            load.request->m_progress = PROGRESS_WHEN_BUILT;
        }
    }

    void Activate(Load& load) {
        if (load.mode == SceneMode::Single) {
            for (const std::string& other : Scenes::LoadedNames()) {
                Unload(other);
            }
        }
        load.isActivated = true;
        m_starting.emplace_back(load.holder.get(), load.request);
        World::Get().AddScene(std::move(load.holder));
        RunLogged(nullptr, [&] { Loaded.Invoke(load.name); });
    }

    std::deque<Load> m_loads;
    std::vector<std::pair<Ref<SceneObject>, std::shared_ptr<SceneRequest>>> m_starting;
};

namespace Scenes {

bool Exists(std::string_view name) { return Resources::FindFile(FileOf(name)).has_value(); }

std::unique_ptr<SceneObject> Build(std::string_view name) {
    return ObjectBuilder::BuildScene(ReadDescription(name), FileOf(name), std::string(name));
}

void Load(std::string_view name, SceneMode mode) { SceneLoader::Get().Begin(name, mode, Build(name)); }

std::shared_ptr<SceneRequest> LoadInBackground(std::string_view name, SceneMode mode) {
    Locate(name);
    return SceneLoader::Get().Begin(name, mode, nullptr);
}

std::shared_ptr<SceneRequest> Unload(std::string_view name) { return SceneLoader::Get().Unload(name); }

void Cancel(const SceneRequest& request) { SceneLoader::Get().Cancel(request); }

void FinishBuilding(const SceneRequest& request) { SceneLoader::Get().FinishBuilding(request); }

bool IsLoaded(std::string_view name) { return std::ranges::count(LoadedNames(), name) > 0; }

bool IsLoading(std::string_view name) { return SceneLoader::Get().IsLoading(name); }

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : World::Get().SceneHolders()) {
        if (!scene->Name().empty() && !scene->IsDoomed()) {
            names.push_back(scene->Name());
        }
    }
    return names;
}

Event<const std::string&>& Loaded() { return SceneLoader::Get().Loaded; }

std::vector<SceneObject*> Roots(std::string_view name) {
    const SceneObject* holder = World::Get().FindScene(name);
    return holder ? holder->Children() : std::vector<SceneObject*>();
}

std::vector<SceneObject*> AllRoots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : World::Get().SceneHolders()) {
        roots.insert(roots.end(), scene->Children().begin(), scene->Children().end());
    }
    return roots;
}

void KeepAcrossLoads(SceneObject& object) {
    if (object.Parent()) {
        KeepAcrossLoads(*object.Parent());
    } else {
        object.SetParent(World::Get().FindScene(""), Keep::Local);
    }
}

SceneObject* Find(std::string_view path, Inactive inactive) {
    for (const auto& scene : World::Get().SceneHolders()) {
        for (SceneObject* object : scene->FindAllEndingWith(path)) {
            if (object->IsActive() || inactive == Inactive::Include) {
                return object;
            }
        }
    }
    return nullptr;
}

void NotifyPause(bool isPaused) { World::Get().NotifyPause(isPaused); }

void NotifyFocus(bool hasFocus) { World::Get().NotifyFocus(hasFocus); }

}  // namespace Scenes
}  // namespace Engine
