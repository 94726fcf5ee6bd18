# What both arm64 projects beside this file (project/ and cli_project/) set
# up alike: the language level of the main project, an optimised build with
# debug information, the source tree they build from, and the warnings
# target its folders link.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_BUILD_TYPE RelWithDebInfo)

get_filename_component(_quorvel_default_source "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(QUORVEL_SOURCE_DIR "${_quorvel_default_source}" CACHE PATH "The Quorvel source tree")

add_library(quorvel_warnings INTERFACE)
target_compile_options(quorvel_warnings INTERFACE -Wall -Wextra)
