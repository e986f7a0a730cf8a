/*
 * Runs ffmpeg as a child process and pipes raw bytes to its standard input. The constructor starts
 * it, Write blocks until the pipe has taken all the bytes, and Finish must come last.
 */
#include "bake/Encoder.h"

#include <gio/gio.h>

#include <csignal>

#include "bake/GlibError.h"

namespace Bake {

Encoder::Encoder(const std::vector<std::string>& arguments) : m_process(nullptr, &g_object_unref) {
    std::signal(SIGPIPE, SIG_IGN);  // An encoder that gives up must fail its job, not end the bake.
    std::vector<const char*> command = {"ffmpeg", "-loglevel", "error", "-y"};
    for (const std::string& argument : arguments) {
        command.push_back(argument.c_str());
    }
    // The argument list has no length, so GLib reads it up to this null.
    command.push_back(nullptr);
    GError* error = nullptr;
    m_process.reset(g_subprocess_newv(command.data(), G_SUBPROCESS_FLAGS_STDIN_PIPE, &error));
    ThrowIfSet(error);
}

void Encoder::Write(std::span<const std::byte> bytes) {
    GError* error = nullptr;
    g_output_stream_write_all(g_subprocess_get_stdin_pipe(m_process.get()), bytes.data(), bytes.size(), nullptr,
                              nullptr, &error);
    ThrowIfSet(error);
}

void Encoder::Finish() {
    GError* error = nullptr;
    // Closing the pipe tells ffmpeg that the input has ended; without that the wait would not
    // return. A nonzero exit status sets the error too.
    if (g_output_stream_close(g_subprocess_get_stdin_pipe(m_process.get()), nullptr, &error)) {
        g_subprocess_wait_check(m_process.get(), nullptr, &error);
    }
    ThrowIfSet(error);
}

}  // namespace Bake
