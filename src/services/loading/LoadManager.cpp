#include "services/loading/LoadManager.h"

namespace Marlo::Utilities {

REGISTER_TYPE(LoadManager, Component);

void LoadManager::Next() {
    if (!m_isBusy) {
        StartRoutine(ServeQueue());
    }
}

Routine LoadManager::ServeQueue() {
    m_isBusy = true;
    for (; !m_queue.empty(); m_queue.pop_front()) {
        co_await Serve(m_queue.front());
    }
    m_isBusy = false;
}

Routine LoadManager::Serve(LoadInfo info) {
    if (info.Path.empty()) {
        // A requester that named no file waits for it all the same, so its step could never end.
        Log::Error(
            "下載路徑錯誤: {}a file without a name was asked for, and the story cannot go on without it, so it stops",
            info.Path);
        Runtime::RequestQuit(EXIT_FAILURE);
        co_return;
    }
    const std::shared_ptr<ResourceRequest> request = Resources::LoadInBackground(info.Path, *info.Type);
    while (!request->IsDone()) {
        co_await EndOfFrame();
    }
    if (request->Result()) {
        RunLogged(this, [&] { info.CompletedEvent(request->Result()); });
        co_return;
    }
    // What is loaded here is a screen, a puzzle or a cinema of the story, which cannot go on without it.
    StopForBrokenFile(request->Error().empty() ? info.Path + ": the file is missing" : request->Error());
}

void LoadManager::StopForBrokenFile(const std::string& reason) {
    Log::Error("下載失敗: {}. The game's files are damaged, and it stops; installing it again mends them.", reason);
    Runtime::RequestQuit(EXIT_FAILURE);
}

}  // namespace Marlo::Utilities
