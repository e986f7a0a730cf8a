set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave members out on purpose, and g++ 12 sees overlaps in std::string that are not there.
add_compile_options(-pthread -Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
# Each segment on pages of its own: otherwise this linker may put a thread-local block that takes no room at the end of
# a page that no segment maps, and begin the part that is made read-only after relocation there, so that the loader
# cannot protect it and the program does not start ("cannot apply additional memory protection after relocation").
add_link_options(-pthread -fuse-ld=mold -Wl,-z,separate-loadable-segments)

option(MARLO_SANITIZE "Build with ASan and UBSan" OFF)
option(MARLO_FUZZ "Build the fuzzers of outside bytes too; needs MARLO_SANITIZE" OFF)
if(MARLO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# These settings let ccache work with precompiled headers, and share its cache between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
