#pragma once

#include <glib.h>

#include <stdexcept>
#include <string>

namespace Bake {

/// Turns the error of a GLib call into an exception, and frees it.
inline void ThrowIfSet(GError* error) {
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

}  // namespace Bake
