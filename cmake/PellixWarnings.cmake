# Compiler warnings and sanitizers for every target of the project.
add_library(pellix_warnings INTERFACE)
target_compile_options(pellix_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor)
if(PELLIX_WERROR)
  target_compile_options(pellix_warnings INTERFACE -Werror)
endif()
if(PELLIX_SANITIZE)
  target_compile_options(pellix_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pellix_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(PELLIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PELLIX_FUZZ needs clang (libFuzzer)")
  endif()
  # Coverage for the fuzzer in every library; the harnesses link libFuzzer.
  target_compile_options(pellix_warnings INTERFACE -fsanitize=fuzzer-no-link)
endif()
