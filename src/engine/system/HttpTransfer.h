#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/system/HttpQuery.h"

namespace Engine {

/// What came back.
struct HttpReply {
    int Status = 0;  ///< 0 when no server answered.
    std::string Body;
    std::string ConnectionError;  ///< Empty when the whole reply arrived, whatever its status.
    bool IsTooLarge = false;      ///< It was refused for its size.
};

/// One exchange, shared between the main thread and the transport's thread.
/// The transport alone touches `Reply` until it sets `IsFinished`.
struct HttpTransfer {
    static constexpr int OK_STATUS = 200;
    static constexpr int FIRST_REDIRECT_STATUS = 300;
    static constexpr int FIRST_ERROR_STATUS = 400;

    HttpQuery Query;
    HttpReply Reply;
    std::atomic<std::int64_t> ReceivedBytes = 0;
    std::atomic<std::int64_t> ExpectedBytes = 0;  ///< 0 while unknown.
    std::atomic<bool> IsAborted = false;
    std::atomic<bool> IsFinished = false;
};

}  // namespace Engine
