#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Engine.h"

/// What every fuzzer shares: one headless run of the engine, made before the first input, with an empty data folder
/// and the shipped assets, that prints no log. The data folder is emptied before each input.
namespace Fuzzing {

/// Throws when the bytes are not one reader's outside bytes; a fault is a crash, a sanitizer's report or any other
/// exception.
void Test(std::string_view bytes);

/// A few sound inputs to start from. `MARLO_FUZZ_SEEDS=DIR` writes them there, as files of a corpus.
std::vector<std::string> Seeds();

/// Ends the run and starts another on the same folders, as a new process would.
void Restart();

/// Fails the input with a message, so that the fuzzer keeps it.
[[noreturn]] void Fail(std::string_view message);

}  // namespace Fuzzing
