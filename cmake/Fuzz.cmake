# The fuzzers of the readers of outside bytes: one program for each file of tools/fuzz but Fuzzing.cpp, under ASan
# and UBSan, with libFuzzer's engine. Only the readers' own sources are instrumented for coverage, so every other
# object is the same as in the sanitize preset. tools/fuzz/run builds and runs them.
set(READERS
    src/engine/core/Json.cpp src/engine/core/Reader.cpp src/engine/core/TypeInfo.cpp src/engine/core/Utf8.cpp
    src/engine/core/EnumInfo.cpp src/engine/core/Files.cpp
    src/engine/assets/Resources.cpp src/engine/assets/bundles/Bundle.cpp src/engine/assets/bundles/BundleFile.cpp
    src/engine/assets/bundles/BundleManifest.cpp src/engine/assets/bundles/Hash128.cpp
    src/framework/csv/CsvReader.cpp src/framework/csv/CsvParser.cpp src/framework/util/StringHelper.cpp
    src/services/files/NrbfReader.cpp src/services/files/NrbfWriter.cpp src/services/files/ObjectGraph.cpp
    src/recognition/SVMTrainedModelBinaryFile.cpp src/recognition/SVMTrainedModelBinary.cpp)
file(GLOB save_readers CONFIGURE_DEPENDS src/services/save/*.cpp src/platform/sdk/json/*.cpp
     src/platform/sdk/bridge/HeskInvoker.cpp)
set_source_files_properties(${READERS} ${save_readers} PROPERTIES COMPILE_OPTIONS "-fsanitize-coverage=trace-pc,trace-cmp")

# libFuzzer would refuse the kind of coverage that g++ gives; Fuzzing.cpp counts it instead.
file(GLOB engines /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
if(NOT engines)
    message(FATAL_ERROR "The fuzzers need libFuzzer: apt-get install libclang-rt-14-dev")
endif()
list(GET engines -1 engine)
set(fuzzer ${PROJECT_BINARY_DIR}/libfuzzer.a)
add_custom_command(OUTPUT ${fuzzer} DEPENDS ${engine}
    COMMAND objcopy --weaken-symbol=__sanitizer_cov_trace_pc ${engine} ${fuzzer})
add_custom_target(fuzzer-engine DEPENDS ${fuzzer})

file(GLOB harnesses CONFIGURE_DEPENDS tools/fuzz/*.cpp)
list(REMOVE_ITEM harnesses ${PROJECT_SOURCE_DIR}/tools/fuzz/Fuzzing.cpp)
foreach(harness IN LISTS harnesses)
    cmake_path(GET harness STEM reader)
    string(TOLOWER ${reader} name)
    marlo_program(fuzz-${name} ${harness} ${WHOLE_GAME})
    target_sources(fuzz-${name} PRIVATE tools/fuzz/Fuzzing.cpp)
    target_link_libraries(fuzz-${name} PRIVATE ${fuzzer})
    add_dependencies(fuzz-${name} fuzzer-engine)
endforeach()
