#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

struct _GSubprocess;

namespace Bake {

/// An `ffmpeg` process that is fed raw samples or frames. Each operation throws when it fails.
class Encoder {
public:
    /// The arguments name "-" as an input.
    explicit Encoder(const std::vector<std::string>& arguments);

    void Write(std::span<const std::byte> bytes);

    /// Waits until the file is whole.
    void Finish();

private:
    std::unique_ptr<_GSubprocess, void (*)(void*)> m_process;
};

}  // namespace Bake
