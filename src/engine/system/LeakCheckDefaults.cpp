// What the leak checker leaves out in every program of the game, in a build under the address sanitizer. These are
// libraries of the device that keep memory of their own until the process ends, and nothing of ours can free it.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return
        // The desktop's message bus library, which the window system opens, keeps a buffer.
        "leak:libdbus-1.so\n"
        // The software GL driver keeps a few of its own buffers past the context's end.
        "leak:swrast_dri.so\n";
}

#endif
