#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Files.h"

namespace Engine {

/// Has the ffmpeg program write a media file from the inputs and options given, and returns its bytes.
inline std::string Encode(const std::string& arguments, const Path& file) {
    const std::string command = "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("Failed: " + command);
    }
    return Files::Read(file).value();
}

}  // namespace Engine
