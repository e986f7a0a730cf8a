include(GoogleTest)

marlo_precompile(precompiled-tests -O0 <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled-tests PRIVATE PkgConfig::Testing)

marlo_sources(sources tests/support)
add_library(test-support OBJECT ${sources})
marlo_use_precompiled(test-support precompiled-tests)
target_include_directories(test-support PUBLIC tests)
target_link_libraries(test-support PUBLIC PkgConfig::Testing PkgConfig::Format)

# One program for each folder of tests, linked with the libraries given after it.
function(marlo_tests folder)
    marlo_sources(sources tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(test-${folder} ${sources})
    marlo_use_precompiled(test-${folder} precompiled-tests)
    target_link_libraries(test-${folder} PRIVATE test-support ${ARGN})
    gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
endfunction()

marlo_tests(engine engine)
marlo_tests(framework engine framework)
marlo_tests(services engine framework services)
marlo_tests(recognition engine framework services recognition letter-page)
marlo_tests(bake bakers ${WHOLE_GAME})
foreach(folder IN LISTS GAMEPLAY ITEMS sdkdemo)
    marlo_tests(${folder} ${WHOLE_GAME})
endforeach()

# Every script directly in tests/walkthroughs is a test; its subfolders hold the pieces that they include.
file(GLOB scripts CONFIGURE_DEPENDS tests/walkthroughs/*.replay)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME walkthroughs/${name} COMMAND marlo-replay ${script} --shots ${PROJECT_BINARY_DIR}/shots/${name})
    set_tests_properties(walkthroughs/${name} PROPERTIES TIMEOUT 1800)
endforeach()
# Two of them again at a phone's size, where a place that a script gives in pixels would be wrong.
foreach(name IN ITEMS menu notebook)
    add_test(NAME walkthroughs/${name}-phone
             COMMAND marlo-replay ${PROJECT_SOURCE_DIR}/tests/walkthroughs/${name}.replay --size 2340x1080
                     --shots ${PROJECT_BINARY_DIR}/shots/${name}-phone)
    set_tests_properties(walkthroughs/${name}-phone PROPERTIES TIMEOUT 1800)
endforeach()

# The replay tool itself: one script that passes, and some that must fail in the right words.
set(replay marlo-replay --assets ${PROJECT_SOURCE_DIR}/tests/replay/assets --shots ${PROJECT_BINARY_DIR}/shots/replay)
add_test(NAME replay/bench COMMAND ${replay} ${PROJECT_SOURCE_DIR}/tests/replay/bench.replay --monkey 1 --frames 600)
function(marlo_failing_script name message)
    add_test(NAME replay/${name} COMMAND ${replay} ${PROJECT_SOURCE_DIR}/tests/replay/broken/${name}.replay)
    set_tests_properties(replay/${name} PROPERTIES PASS_REGULAR_EXPRESSION ${message})
endfunction()
marlo_failing_script(timeout "timeout.replay:3.*state reads Shut.*failure.png")
marlo_failing_script(missing "missing.replay:2.*is no active object")
marlo_failing_script(unlogged "was expected and never came")
marlo_failing_script(syntax "syntax.replay:2.*is not expected here")
marlo_failing_script(circular "includes itself")

# The leak check at exit, while a library loaded at run time, as the GL driver is, has a thread-local block where the
# checker's reading of the C library's layout goes wrong.
if(MARLO_SANITIZE)
    add_library(thread-local-library MODULE tests/leakcheck/ThreadLocalLibrary.cpp)
    add_executable(leak-check-driver-tls tests/leakcheck/DriverThreadLocals.cpp src/engine/system/LeakCheckDefaults.cpp)
    add_test(NAME leakcheck/driver-thread-locals
             COMMAND leak-check-driver-tls $<TARGET_FILE:thread-local-library>)
    set_tests_properties(leakcheck/driver-thread-locals PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# A real window under a virtual display, clicked by a real mouse.
add_test(NAME window/real-mouse
         COMMAND ${PROJECT_SOURCE_DIR}/tests/window/real-mouse.sh ${PROJECT_BINARY_DIR}/bin
                 ${PROJECT_SOURCE_DIR}/tests/replay/assets)
set_tests_properties(window/real-mouse PROPERTIES TIMEOUT 120)
# The same, the window filling a larger display that no window manager looks after.
add_test(NAME window/full-screen
         COMMAND ${PROJECT_SOURCE_DIR}/tests/window/real-mouse.sh ${PROJECT_BINARY_DIR}/bin
                 ${PROJECT_SOURCE_DIR}/tests/replay/assets --fullscreen)
set_tests_properties(window/full-screen PROPERTIES TIMEOUT 120)

# A shipped file broken at run time ends the game with a failure and the file's name, instead of a hang.
add_test(NAME app/broken-template COMMAND ${PROJECT_SOURCE_DIR}/tests/app/broken-template.sh ${PROJECT_BINARY_DIR}/bin)
set_tests_properties(app/broken-template PROPERTIES TIMEOUT 120)
# A second copy of the game on a data folder in use, one after a copy killed on it, and a machine with no data folder.
add_test(NAME app/data-folder COMMAND ${PROJECT_SOURCE_DIR}/tests/app/data-folder.sh ${PROJECT_BINARY_DIR}/bin)
set_tests_properties(app/data-folder PROPERTIES TIMEOUT 180)
# A painting whose picture cannot be written is told, and the story goes on, where the puzzle once never closed.
add_test(NAME app/unwritten-painting COMMAND ${PROJECT_SOURCE_DIR}/tests/app/unwritten-painting.sh ${PROJECT_BINARY_DIR}/bin
                                             ${PROJECT_BINARY_DIR}/shots/unwritten-painting)
set_tests_properties(app/unwritten-painting PROPERTIES TIMEOUT 300)
# A screen on which nothing moves, in a window on the real clock, costs the process almost nothing. The bounds are
# those of the game as shipped: under the sanitizers every frame does several times its work, so they are left out.
if(NOT MARLO_SANITIZE)
    add_test(NAME idle/still COMMAND marlo-replay --real-time ${PROJECT_SOURCE_DIR}/tests/idle/still.replay
                                     --shots ${PROJECT_BINARY_DIR}/shots/idle)
    # So does a room in which nothing moves.
    add_test(NAME idle/room COMMAND marlo-replay --real-time ${PROJECT_SOURCE_DIR}/tests/idle/room.replay
                                    --shots ${PROJECT_BINARY_DIR}/shots/idle-room)
    # The menu, whose gulls fly, under half a core.
    add_test(NAME idle/menu COMMAND marlo-replay --real-time ${PROJECT_SOURCE_DIR}/tests/idle/menu.replay
                                    --shots ${PROJECT_BINARY_DIR}/shots/idle-menu)
endif()

# Short, seeded samples of the long runs that docs/replay.md names: the game killed at two places of the stories,
# and the monkey in two chapters.
add_test(NAME endurance/kill-sample COMMAND ${PROJECT_SOURCE_DIR}/tools/endurance/kill-every-step --sample 2 7)
add_test(NAME endurance/monkey-sample COMMAND ${PROJECT_SOURCE_DIR}/tools/endurance/monkey-chapters 20000 7 3 8)
set_tests_properties(endurance/kill-sample endurance/monkey-sample PROPERTIES
    ENVIRONMENT "BUILD=${PROJECT_BINARY_DIR};JOBS=2" TIMEOUT 900)
# The first bits of a chapter-2 save, each flipped, must be read whole or kept aside and told.
add_test(NAME endurance/flip-sample COMMAND ${PROJECT_SOURCE_DIR}/tools/endurance/flip-every-bit)
set_tests_properties(endurance/flip-sample PROPERTIES ENVIRONMENT "BUILD=${PROJECT_BINARY_DIR};JOBS=2;BYTES=4" TIMEOUT 300)
# Twenty rounds of home and Continue, which must not make the game hold more memory.
add_test(NAME endurance/home-rounds COMMAND marlo-replay ${PROJECT_SOURCE_DIR}/tests/walkthroughs/long/home-rounds.replay
                                            --shots ${PROJECT_BINARY_DIR}/shots/home-rounds)

# A data folder that the game cannot write in is a usage error at start, in one line.
add_test(NAME app/data-dir-empty COMMAND sh -c "\"$0\" --data-dir ''; echo exit $?" $<TARGET_FILE:marlo>)
add_test(NAME app/data-dir-file COMMAND marlo --data-dir ${PROJECT_SOURCE_DIR}/CMakeLists.txt)
set_tests_properties(app/data-dir-empty PROPERTIES PASS_REGULAR_EXPRESSION "--data-dir: expected a folder.*exit 105")
set_tests_properties(app/data-dir-file PROPERTIES PASS_REGULAR_EXPRESSION "--data-dir: .*CMakeLists.txt\" is not a folder")
