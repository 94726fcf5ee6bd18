# Cross-building the whole program for arm64 (aarch64) against Debian's
# multiarch packages of this machine: the arm64 libraries and their -dev
# files sit beside the native ones, under /usr/lib/aarch64-linux-gnu, after
#   dpkg --add-architecture arm64 && apt-get install qt6-base-dev:arm64 ...
# (scripts/quorvel.sh package arm64 installs them). The standard-library-only
# fee tests use aarch64-linux-gnu.cmake beside this file, which needs no
# arm64 packages at all.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch has no /usr of its own for arm64: the root is this machine's, and
# the library architecture picks the arm64 folders inside it.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config would otherwise read the native .pc files (xcb, xlsxwriter) and
# hand the linker amd64 libraries.
find_program(QUORVEL_ARM64_PKG_CONFIG aarch64-linux-gnu-pkg-config REQUIRED)
set(PKG_CONFIG_EXECUTABLE "${QUORVEL_ARM64_PKG_CONFIG}" CACHE FILEPATH "pkg-config for arm64")

# moc, rcc and uic are this machine's, from the native Qt packages.
set(QT_HOST_PATH /usr)

# Programs built here and run during the build (the icon renderer) or by
# ctest run under qemu-user; the arm64 loader and libraries are found in
# this machine's root, where multiarch put them.
find_program(QUORVEL_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUORVEL_QEMU_AARCH64};-L;/")
