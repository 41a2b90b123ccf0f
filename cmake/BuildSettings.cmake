# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}" "$ORIGIN")

# Programs look for their data in ../share/tarvenor, in the build tree as in an installation.
set(ZUSNMP_SHARE_DIR ${PROJECT_BINARY_DIR}/share/tarvenor)

set(ZUSNMP_SANITIZERS "" CACHE STRING "Value of -fsanitize=, for example address,undefined")
option(ZUSNMP_CHECK_HEADERS "Compile each header alone as well, which shows what it fails to include" OFF)
# The presets, and so CI, turn warnings into errors; a packager's build with another compiler or other flags
# should not fail on a warning that those flags bring.
option(ZUSNMP_WERROR "Treat compiler warnings as errors" OFF)

# -fPIC also for programs, so that one precompiled header serves every target.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -fPIC)
if(ZUSNMP_WERROR)
    add_compile_options(-Werror)
endif()
add_compile_definitions(QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(CMAKE_UNITY_BUILD)
    # GCC takes the included sources for headers, in which an unnamed namespace would be a mistake.
    add_compile_options(-Wno-subobject-linkage)
endif()

if(ZUSNMP_SANITIZERS)
    add_compile_options(-fsanitize=${ZUSNMP_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZUSNMP_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
