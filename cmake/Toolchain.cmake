# Compiler, linker and cache settings that every target shares.

option(DUSKRING_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave fields to their defaults on purpose, and g++ 12 raises false -Wrestrict alarms
# inside std::string.
add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

if(DUSKRING_SANITIZE)
    # Files that are compiled as one look like headers to the compiler, which then warns of their private types.
    add_compile_options(-Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized -Wno-subobject-linkage -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and this sloppiness let clones share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
