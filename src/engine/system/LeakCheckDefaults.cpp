// How the leak checker runs in every program of the game, in a build under the address sanitizer.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __asan_default_options();
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __asan_default_options() {
    // The checker follows the thread-local storage that the C library allocates for libraries loaded at run time, as
    // the GL driver's compiler is, by reading what it takes for the C library's header in front of each block: a
    // layout that this C library no longer has. Where a block starts 16 bytes into a page, it reads the allocator's
    // own header there instead, and the check at exit crashes scanning from an address such as 0x4090. Those blocks
    // are the dynamic linker's allocations, which the checker counts as reachable anyway, so they are not followed.
    return "intercept_tls_get_addr=0";
}

// Libraries of the device that keep memory of their own until the process ends, and nothing of ours can free it.
extern "C" const char* __lsan_default_suppressions() {
    return
        // The desktop's message bus library, which the window system opens, keeps a buffer.
        "leak:libdbus-1.so\n"
        // The software GL driver keeps a few of its own buffers past the context's end.
        "leak:swrast_dri.so\n";
}

#endif
