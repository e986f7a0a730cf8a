#pragma once

#include <deque>

#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Utilities {

struct LoadInfo {
    std::string Path;
    Callback<void(const std::shared_ptr<Asset>&)> CompletedEvent;
    const std::type_info* Type = &typeid(Asset);
};

/// Loads large resources one at a time, in the order in which they were asked for.
class LoadManager : public MonoSingleton<LoadManager> {
public:
    /// Calls back in a later frame. A file that is missing or cannot be read, or an empty path, is logged with its
    /// name and ends the run with a failure, for the story cannot go on without it.
    template <class T = Asset>
    void Load(std::string path, Callback<void(const std::shared_ptr<T>&)> onLoaded) {
        const auto deliver = [onLoaded](const std::shared_ptr<Asset>& asset) {
            onLoaded(std::static_pointer_cast<T>(asset));
        };
        m_queue.push_back({std::move(path), deliver, &typeid(T)});
        Next();
    }

    /// Starts on the queue, unless it is being served.
    void Next();

    /// Ends the run for a file of the story that is missing or cannot be read: `reason` starts with its name.
    static void StopForBrokenFile(const std::string& reason);

private:
    Routine ServeQueue();
    Routine Serve(LoadInfo info);

    std::deque<LoadInfo> m_queue;
    bool m_isBusy = false;
};

}  // namespace Marlo::Utilities
