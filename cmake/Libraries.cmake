# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(CLIENT REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz fontconfig icu-uc icu-i18n pugixml spdlog libcurl libcrypto)
add_library(client_libraries INTERFACE)
target_link_libraries(client_libraries INTERFACE PkgConfig::CLIENT box2d Threads::Threads)

pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 openssl)
add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE PkgConfig::SERVER SQLiteCpp Threads::Threads)
