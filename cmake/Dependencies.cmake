find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer glesv2 librsvg-2.0 pangocairo pangoft2 fontconfig box2d pugixml sqlite3 libsodium libzstd)
pkg_check_modules(HTTP_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET libpq openssl)
find_package(Boost 1.74 REQUIRED) # Beast and Asio, which are headers only.
