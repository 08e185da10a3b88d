# Warnings, sanitizers and fuzzing for the whole build.
#
# DAD370_WERROR   warnings fail the build. Our own CI and development builds turn
#                 it on; it stays off by default so that a user's or a
#                 distributor's build never fails on a compiler's false positive.
# DAD370_SANITIZE builds everything with AddressSanitizer and
#                 UndefinedBehaviorSanitizer; any report ends the program.
# DAD370_FUZZ     adds the libFuzzer targets of fuzz/ (clang only), with both
#                 sanitizers.
option(DAD370_WERROR "Treat compiler warnings as errors" OFF)
option(DAD370_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DAD370_FUZZ "Build the libFuzzer targets (clang)" OFF)

add_compile_options(-Wall -Wextra -Wpedantic)
if(DAD370_WERROR)
  add_compile_options(-Werror)
endif()

if(DAD370_SANITIZE OR DAD370_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

if(DAD370_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DAD370_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  # Every library gets the coverage the fuzzer steers by; only the targets
  # themselves link libFuzzer's main (see fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
