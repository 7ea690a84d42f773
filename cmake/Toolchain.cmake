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
# which the program names them, and most of those lookups end in the C and C++ runtimes, GLib or SQLite. Named first,
# they are found first, which takes about a tenth off the instructions of starting the game.
set(quillmoor_first_libraries LINKER:--push-state,--no-as-needed -lstdc++ -lm -lc -lglib-2.0 -lsqlite3
                              LINKER:--pop-state)
# Only a program's own order counts: a library that named them as well would take the linker about 30 million
# instructions to read them in each of its links, and the network module would bring GLib and SQLite along.
add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${quillmoor_first_libraries}>")
# The game's programs then name those of the libraries that they bring along which bind the most symbols of their own
# at launch, as libraries built to bind at once do, in that order. One that is not found here is left to its place.
set(quillmoor_early_libraries)
foreach(file librsvg-2.so.2 libinstpatch-1.0.so.2 libgio-2.0.so.0 libasound.so.2 libSDL2-2.0.so.0 libdb-5.3.so
             libfluidsynth.so.3 libdbus-1.so.3 libsystemd.so.0 libmount.so.1 libpulse.so.0 libreadline.so.8
             libcairo.so.2)
  find_library(early_${file} ${file})
  if(early_${file})
    string(APPEND quillmoor_early_libraries " ${early_${file}}")
  endif()
endforeach()

find_program(CCACHE ccache)
if(CCACHE)
  # A header changed while a file compiles keeps that result out of the cache, which builds beside one another share;
  # taking it would pair the new header with an object built from the old one. The hashes of the headers and of the
  # precompiled one are kept by their files' inode and times, so that a file that misses the cache does not hash them
  # all again.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CCACHE})
endif()

# Collects every .cpp file below the folders, so that adding one edits no list.
function(quillmoor_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Those of the files that quillmoor_sources found that lie below one of its folders.
function(quillmoor_sources_below result folder)
  set(found ${ARGN})
  list(FILTER found INCLUDE REGEX "^${folder}/")
  set(${result} ${found} PARENT_SCOPE)
endfunction()
