# Fails when a source file includes what its folder may not: a Qt header in a
# standard-C++ folder, or a project header from a folder above or beside it.
# Usage: cmake -DROOT=<source dir> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
#
# Each rule: a folder (with everything below it), whether it is standard C++,
# and the folders whose headers it may include besides its own. The most
# specific folder that matches a file decides.
set(rules
  "platform/text|std|"
  "platform/ui|qt|platform/text"
  "core|std|platform/text"
  "documents|std|platform/text core"
  "shared/model|std|platform/text core"
  "shared|qt|platform core shared/model"
  "workstation/model|std|platform/text core documents shared/model"
  "workstation/forms|qt|platform core documents shared workstation/model"
  "workstation/tools|std|platform/text core workstation/model"
  "workstation|qt|platform core documents shared workstation"
  "client/model|std|platform/text core shared/model"
  "client/forms|qt|platform core shared client/model"
  "client|qt|platform core shared client")

set(offenders "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 kind)
  list(GET parts 2 allowed)
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND allowed ${folder})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    # A file belongs to the most specific rule: skip it here when a longer
    # folder of the table holds it.
    set(owner "")
    foreach(other IN LISTS rules)
      string(REGEX MATCH "^[^|]*" other_folder "${other}")
      string(LENGTH "${other_folder}" len)
      string(LENGTH "${owner}" owner_len)
      if(rel MATCHES "^${other_folder}/" AND len GREATER owner_len)
        set(owner ${other_folder})
      endif()
    endforeach()
    if(NOT owner STREQUAL folder)
      continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "<(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>]*)>" AND kind STREQUAL "std")
        list(APPEND offenders "${rel}: Qt in a standard-C++ folder: ${line}")
      elseif(line MATCHES "\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        # Only project headers (a path with a folder) are checked; generated
        # headers such as ui_*.h have none.
        if(target MATCHES "/")
          set(ok FALSE)
          foreach(a IN LISTS allowed)
            if(target MATCHES "^${a}/")
              set(ok TRUE)
            endif()
          endforeach()
          if(NOT ok)
            list(APPEND offenders "${rel}: ${folder}/ may not include ${target}")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " msg)
  message(FATAL_ERROR "Includes against the direction of the layers:\n  ${msg}")
endif()
