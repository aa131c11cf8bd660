# All of them come from Debian; scripts/packages lists what to install.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer librsvg-2.0 freetype2 harfbuzz)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Net REQUIRED IMPORTED_TARGET openssl)

# Linked into the programs themselves rather than loaded: a shared copy costs the pages that its loading touches (its
# relocations, its symbol tables and the code around what runs), where a program keeps only the parts that it calls.
# Nothing else in the game's process loads these, so no shared copy comes in by another way.
function(add_static_library name header archive)
    find_path(${name}_INCLUDE_DIR ${header} REQUIRED)
    find_library(${name}_ARCHIVE ${archive} REQUIRED)
    add_library(${name} STATIC IMPORTED)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${${name}_ARCHIVE}
        INTERFACE_INCLUDE_DIRECTORIES ${${name}_INCLUDE_DIR} INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
add_static_library(pugixml_static pugixml.hpp libpugixml.a)
add_static_library(nettle_static nettle/sha2.h libnettle.a)
# SQLite stays shared: Debian counts a copy inside a program as an embedded library.
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
add_library(Data INTERFACE)
target_link_libraries(Data INTERFACE PkgConfig::Sqlite pugixml_static PkgConfig::Zlib)
# fmt and spdlog from their headers alone, in every program.
add_library(Format INTERFACE)
target_link_libraries(Format INTERFACE fmt::fmt-header-only)
add_library(Log INTERFACE)
target_compile_definitions(Log INTERFACE SPDLOG_FMT_EXTERNAL)
target_link_libraries(Log INTERFACE Format Threads::Threads)
