/*
 * Runs all tests with the log's printed level set to errors.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
