set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_definitions(GLM_FORCE_CTOR_INIT QUILLMOOR_VERSION="${PROJECT_VERSION}")
add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  -Wno-deprecated-declarations # Debian 12's own std::stable_sort sets it off.
  -ffp-contract=off # The same battle from the same seed, whatever the processor.
  "SHELL:-Xclang -fno-pch-timestamp") # Lets ccache keep the precompiled header.
add_link_options(-fuse-ld=mold)
# At launch the loader looks up every symbol that the libraries need in each loaded library in turn, in the order in
# which the program names them, and most of those lookups end in the C and C++ runtimes, OpenSSL, GLib or SQLite.
# Named first, they are found first, which takes about a tenth off the instructions of starting the game.
add_link_options(LINKER:--push-state,--no-as-needed -lstdc++ -lm -lc -lcrypto -lglib-2.0 -lsqlite3 LINKER:--pop-state)

find_program(CCACHE ccache)
if(CCACHE)
  # A header changed while a file compiles keeps that result out of the cache, which builds beside one another share;
  # taking it would pair the new header with an object built from the old one.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Collects every .cpp file below the folders, so that adding one edits no list.
function(quillmoor_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
