find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

quillmoor_sources(test_sources tests)
quillmoor_program(quillmoor-tests SOURCES ${test_sources} LIBRARIES driver GTest::gmock PkgConfig::HTTPLIB)
target_include_directories(quillmoor-tests PRIVATE tests)
target_compile_definitions(quillmoor-tests PRIVATE QUILLMOOR_JOURNEYS="${PROJECT_SOURCE_DIR}/tests/journeys")
target_precompile_headers(quillmoor-tests PRIVATE tests/Precompiled.h)
add_dependencies(quillmoor-tests quillmoor-server)

# Each test runs in a process of its own.
gtest_discover_tests(quillmoor-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# And all of them in one process, in an order shuffled by a fixed seed, so that a test that leaves something behind
# for the next fails here. Another seed: cmake -DQUILLMOOR_SHUFFLE_SEED=N; gtest prints the one in use. It is the
# longest test, so it starts first.
set(QUILLMOOR_SHUFFLE_SEED 16 CACHE STRING "The seed of the shuffled run of all tests in one process")
add_test(NAME AllTestsInOneProcess
         COMMAND quillmoor-tests --gtest_shuffle --gtest_random_seed=${QUILLMOOR_SHUFFLE_SEED} --gtest_brief=1)
set_tests_properties(AllTestsInOneProcess PROPERTIES TIMEOUT 3600 COST 1000000)

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.play)
foreach(script ${journeys})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME Journey.${name} COMMAND quillmoor-drive ${script})
endforeach()

add_test(NAME CollectTextsTest COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/tools/collect_texts_test.py)

add_test(NAME RealWindow COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24"
         ${PROJECT_SOURCE_DIR}/tests/app/real-window.sh ${PROJECT_BINARY_DIR})

# That test has the JSON library read every shipped file as a second opinion on the game's own reader; unoptimised,
# the library alone takes most of a second there.
set_source_files_properties(tests/engine/core/JsonAgreementTest.cpp
                            PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
