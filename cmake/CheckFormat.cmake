# Fails when a C++ file of the project differs from what .clang-format makes of it.
# Usage: cmake -DROOT=<source dir> -DCLANG_FORMAT=<program> -P CheckFormat.cmake
file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/core/*.h ${ROOT}/core/*.cpp ${ROOT}/documents/*.h ${ROOT}/documents/*.cpp
  ${ROOT}/workstation/*.h ${ROOT}/workstation/*.cpp ${ROOT}/shared/*.h ${ROOT}/shared/*.cpp
  ${ROOT}/client/*.h ${ROOT}/client/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE report)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${report}")
  list(TRANSFORM lines REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted" "")
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n  " msg)
  message(FATAL_ERROR "Not formatted (run clang-format -i on them):\n  ${msg}")
endif()
