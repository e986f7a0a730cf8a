/*
 * Stamps traced text with the local time, appends it to the shared TraceList and hands the stamped
 * line to the log. The picture overload sends its title through the same helper and then adds the
 * texture as an entry of its own, so one picture takes two entries.
 */
#include "platform/sdk/trace/TraceList.h"

#include "engine/render/Texture.h"
#include "engine/system/Screen.h"
#include "platform/sdk/trace/DemoUtil.h"

namespace Marlo::Hesk::Demo {

namespace {

/// Gives the line as it was stamped.
std::string AddLine(const std::string& text) {
    using namespace std::chrono;
    const std::tm now = HeskUtil::LocalTime();
    // What is left after the whole seconds, cut to milliseconds: 7.0456 s leaves 45, printed as
    // 045.
    const auto fraction = duration_cast<milliseconds>(Time::Wall().time_since_epoch() % seconds(1));
    const std::string line =
        fmt::format("[{:02}:{:02}:{:02}.{:03}] {}", now.tm_hour, now.tm_min, now.tm_sec, fraction.count(), text);
    TraceList::Get()._msgList.emplace_back(line);
    TraceList::Get()._msgListPosition.y += static_cast<float>(Screen::Height());
    return line;
}

}  // namespace

void Trace(const std::string& text) {
    if (!text.empty()) {
        DemoUtil::Log(AddLine(text));
    }
}

void Trace(const std::string& title, const std::shared_ptr<Texture>& texture) {
    if (texture) {
        // The description goes to the log alone; the list gets the stamped title and, after it,
        // the texture itself.
        DemoUtil::Log(AddLine(title) + " " + texture->Describe());
        TraceList::Get()._msgList.emplace_back(texture);
    }
}

}  // namespace Marlo::Hesk::Demo
