find_package(GTest REQUIRED)
include(GoogleTest)
# The tests call cpp-httplib, pugixml and OpenGL ES themselves, which a shared engine keeps to itself.
pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib pugixml glesv2)

quillmoor_sources(test_sources tests)
quillmoor_program(quillmoor-tests SOURCES ${test_sources} LIBRARIES driver GTest::gmock PkgConfig::TEST_LIBRARIES)
target_include_directories(quillmoor-tests PRIVATE tests)
target_compile_definitions(quillmoor-tests PRIVATE QUILLMOOR_JOURNEYS="${PROJECT_SOURCE_DIR}/tests/journeys")
target_precompile_headers(quillmoor-tests PRIVATE tests/Precompiled.h)
# Some tests start the server's and the driver's own programs, which must be as new as the tests.
add_dependencies(quillmoor-tests quillmoor-server quillmoor-drive)
# A test file is compiled alone even in a unity build, so that a failing test points at its own file.
set_target_properties(quillmoor-tests PROPERTIES UNITY_BUILD OFF)

# Each test runs in a process of its own.
gtest_discover_tests(quillmoor-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# And all of them again, many to a process, in orders shuffled by a fixed seed, so that a test that leaves something
# behind for a later one fails here. In one process that would take some ten minutes on one core, so the suites
# are dealt into two shares that run side by side, each suite whole, since its own tests are the likeliest to touch
# the same state. A test then meets only the suites of its share, so they are dealt three times, by three seeds. In
# one process, a suite that leaves something behind runs before a given other suite with a chance of 1/2; here, with a
# chance of 1/4 in each dealing (the two meet in a share, then in that order), so 1 - (3/4)³ = 37/64 in all, and the
# tests of a suite meet in three orders. More shares would let fewer suites meet; fewer would make the longest share
# outlast all the tests that run one to a process beside it on 15 cores. Another seed: cmake
# -DQUILLMOOR_SHUFFLE_SEED=N; gtest prints the one in use. The shares are the longest tests, so they start first.
set(QUILLMOOR_SHUFFLE_SEED 16 CACHE STRING "The seed of the first shuffled dealing of the suites into shares")
set(QUILLMOOR_SHUFFLE_SHARES 2 CACHE STRING "Into how many processes each shuffled run of all tests is dealt")
set(QUILLMOOR_SHUFFLE_DEALINGS 3 CACHE STRING "How many times the suites are dealt into shares, each by its own seed")
math(EXPR last_dealing "${QUILLMOOR_SHUFFLE_DEALINGS} - 1")
foreach(dealing RANGE ${last_dealing})
  math(EXPR seed "${QUILLMOOR_SHUFFLE_SEED} + ${dealing}")
  foreach(share RANGE 1 ${QUILLMOOR_SHUFFLE_SHARES})
    set(name Shuffled.Seed${seed}.Share${share}of${QUILLMOOR_SHUFFLE_SHARES})
    add_test(NAME ${name} COMMAND quillmoor-tests --suite-share=${share}/${QUILLMOOR_SHUFFLE_SHARES} --gtest_shuffle
                                  --gtest_random_seed=${seed} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 3600 COST 1000000)
  endforeach()
endforeach()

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
