#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

/// A fresh headless run on a simulated clock, with empty folders for data and for assets of the test's own,
/// which are found before the shipped ones. Any error logged and not taken by `TakeErrors` fails the test.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr int FRAMES_PER_SECOND = 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts another on the same folders, as a new process would. `adjust` may change its options.
    void Restart(const std::function<void(RuntimeOptions&)>& adjust = {});

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false if it does not within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = 30);

    /// `file` has its ending: "Things/Box.template.json".
    void WriteAsset(std::string_view file, std::string_view bytes) const;
    /// Instantiates a template given as JSON text, under its own name.
    static SceneObject& Make(std::string_view json, SceneObject* parent = nullptr);

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Every line logged so far, at any level.
    const std::vector<std::string>& LogLines() const { return m_lines; }
    /// A folder that is removed after the test; the data folder and the test's assets lie in it.
    const Path& TempFolder() const { return m_folder; }

private:
    void OnLog(LogLevel level, std::string_view message);

    Path m_folder;
    std::optional<Runtime> m_runtime;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

/// Megabytes of this process in main memory, as the system counts them.
double ResidentMegabytes();
/// Bytes that the allocator has handed out and not had back, on every thread.
std::int64_t HeapInUse();

}  // namespace Engine
