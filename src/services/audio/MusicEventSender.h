#pragma once

#include <string>
#include <vector>

namespace Marlo {

/// Lists the moments that a scene or a puzzle offers to its `MusicAction`.
class IMusicEventSender {
public:
    virtual ~IMusicEventSender() = default;
    virtual std::vector<std::string> GetMusicEvents() const = 0;
};

}  // namespace Marlo
