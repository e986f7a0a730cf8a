#include "engine/core/Runtime.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// A stall, or a pause of the whole program, moves the clocks by no more than this many seconds.
constexpr double LONGEST_FRAME = 1.0 / 3;

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    if (current) {
        throw std::logic_error("Only one Runtime can exist at a time");
    }
    if (m_options.assetFolders.empty()) {
        m_options.assetFolders.push_back(Files::DefaultAssetsFolder());
    }
    current = this;
    // These come first, so that they outlive every service that uses them.
    Time::Frame();
    Service<Scheduler>();
    Service<World>();
}

Runtime::~Runtime() {
    m_isQuitting = true;
    Service<World>().Quit();
    m_posted.clear();
    for (std::size_t i = 0; i < m_systems.size(); ++i) {
        RunLogged(m_systems[i], [&] { m_systems[i]->OnShutdown(); });
    }
    DestroyServices();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("The engine is used without a Runtime");
    }
    return *current;
}

void Runtime::Frame() {
    Time::Advance(m_options.fixedStep ? *m_options.fixedStep : MeasureFrame());
    for (const Action& action : std::exchange(m_posted, {})) {
        RunLogged(nullptr, action);
    }
    for (int phase = 0; phase <= static_cast<int>(Phase::Destroy); ++phase) {
        for (std::size_t i = 0; i < m_systems.size(); ++i) {  // A phase may bring new systems to life.
            RunLogged(m_systems[i], [&] { m_systems[i]->OnPhase(static_cast<Phase>(phase)); });
        }
    }
}

void Runtime::Post(Action action) { Current().m_posted.push_back(std::move(action)); }

std::size_t Runtime::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

Runtime::HolderBase* Runtime::Lookup(std::size_t slot) {
    return current && slot < current->m_slots.size() ? current->m_slots[slot].get() : nullptr;
}

void Runtime::Adopt(std::size_t slot, std::unique_ptr<HolderBase> holder, System* system) {
    m_slots.resize(std::max(m_slots.size(), slot + 1));
    m_slots[slot] = std::move(holder);
    (system ? m_systemSlots : m_plainSlots).push_back(slot);
    if (system) {
        m_systems.push_back(system);
    }
}

void Runtime::DestroyServices() {
    // A destructor may use a service and so make it anew, which is why the lists are read afresh each time.
    while (!m_plainSlots.empty() || !m_systemSlots.empty()) {
        std::vector<std::size_t>& slots = m_plainSlots.empty() ? m_systemSlots : m_plainSlots;
        const std::unique_ptr<HolderBase> ending = std::move(m_slots[slots.back()]);
        slots.pop_back();
    }
}

double Runtime::MeasureFrame() {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const double last = std::exchange(m_lastFrameAt, now).value_or(now);
    return std::min(now - last, LONGEST_FRAME);
}

}  // namespace Engine
