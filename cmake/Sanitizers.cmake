# QUORVEL_SANITIZE=ON: every target of the build (libraries, the program, the
# browser library, tests and benchmarks) is compiled and linked with
# AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer,
# stopping at the first finding. Qt and the system libraries are not
# instrumented; leaks inside them are suppressed in sanitizers/lsan.supp, each
# with its reason.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "QUORVEL_SANITIZE needs GCC or Clang")
endif()

# GCC leaves converting an out-of-range double to an integer out of
# "undefined"; amounts reach doubles from any text, so it is checked too.
set(sanitizers address,undefined,float-cast-overflow)
add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=${sanitizers})
# The instrumentation misleads GCC's flow analysis into false "may be used
# uninitialized" warnings inside libstdc++ (<regex>); the normal build keeps
# that warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-maybe-uninitialized)
endif()

# The run-time settings go into every executable, so that they hold however
# a program of this build is started.
add_library(quorvel_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizers/runtime_options.cpp)
target_compile_definitions(quorvel_sanitizer_options PRIVATE
  QUORVEL_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/sanitizers/lsan.supp")
link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:quorvel_sanitizer_options>")

# Qt WebEngine (Chromium, not instrumented) frees some of its own objects
# with a size other than the one they were made with (88 bytes made, 24
# freed): the allocator reports a new-delete-type-mismatch inside
# libQt6WebEngineCore, under ~WebContentsAdapter, whenever a web page closes. ASan has no suppression for that kind of report, only this switch,
# so the tests that drive the real web engine turn that one check off and keep
# every other.
set(QUORVEL_SANITIZE_WEB_ENGINE_ENVIRONMENT "ASAN_OPTIONS=new_delete_type_mismatch=0")
# A test that links the engine into the program draws pages with OpenGL: the
# engine's in-process GPU thread loads Mesa's software driver (swrast_dri.so)
# and unloads it before the process ends, leaving a few blocks that the
# leak check at exit can no longer place in any library, so no suppression can
# name them. Such a test runs with every ASan and UBSan check but that one.
# (The program itself loads the engine later, draws in software and keeps the
# leak check.)
set(QUORVEL_SANITIZE_WEB_ENGINE_GL_ENVIRONMENT "ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0")
