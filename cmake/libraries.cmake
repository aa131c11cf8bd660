# All of them come from Debian; scripts/packages lists what to install.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer librsvg-2.0 freetype2 harfbuzz)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET sqlite3 zlib pugixml)
pkg_check_modules(Net REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Hashes REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(Log REQUIRED IMPORTED_TARGET spdlog)
