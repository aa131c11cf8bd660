if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 frees the temporaries of a co_await expression twice. Build with clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wno-missing-field-initializers)
# libstdc++ 12 calls a deprecated function of its own inside std::stable_sort, and clang 19 blames the caller.
add_compile_options(-Wno-deprecated-declarations)
# Prices and incomes must come out the same on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=lld-19)
# Relative relocations packed as bitmaps: some 49,000 of them are 1.2 MB as plain entries, which the loader reads at
# every start.
add_link_options(LINKER:-z,pack-relative-relocs)

option(TILLSIDE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(TILLSIDE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    # Functions that compile to the same code, such as many a template's instances, are kept once, unless something
    # takes the address of one (the compiler marks those). The sanitizers' own libraries lack those marks, and the
    # linker would warn of each of their files.
    add_link_options(LINKER:--icf=safe)
endif()

# Only the fuzz preset: libFuzzer follows the coverage of all the game's code, and the fuzz targets get built.
option(TILLSIDE_FUZZ "Build the fuzz targets, with coverage for libFuzzer" OFF)
if(TILLSIDE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
