# Precompiles the engine's common headers, and any given after the optimisation flag.
function(marlo_precompile name optimisation)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_include_directories(${name} PUBLIC src)
    target_compile_options(${name} PUBLIC ${optimisation})
    target_link_libraries(${name} PUBLIC PkgConfig::Format)
    target_precompile_headers(${name} PRIVATE
        <engine/Engine.h> <deque> <numeric> <set> <span> <unordered_map> <unordered_set> ${ARGN})
endfunction()

function(marlo_use_precompiled target precompiled)
    target_include_directories(${target} PRIVATE src)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${precompiled},INTERFACE_COMPILE_OPTIONS>)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# Sets `out` to the given file, or to the .cpp files under the given folder.
function(marlo_sources out place)
    if(place MATCHES "\\.cpp$")
        file(GLOB sources CONFIGURE_DEPENDS ${place})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${place}/*.cpp)
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# An object library, because the linker would drop from an archive the components that only content names.
function(marlo_library name folder)
    marlo_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    marlo_use_precompiled(${name} precompiled)
endfunction()

# A program made of the sources at `place` and the libraries given after it.
function(marlo_program name place)
    marlo_sources(sources ${place})
    add_executable(${name} ${sources})
    marlo_use_precompiled(${name} precompiled)
    target_include_directories(${name} PRIVATE tools)
    target_link_libraries(${name} PRIVATE ${ARGN} PkgConfig::Format)
endfunction()
