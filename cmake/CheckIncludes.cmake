# Fails when a source file includes what its folder may not: a Qt header in a
# standard-C++ folder, a project header from a folder above or beside it, a
# project header in angle brackets, or any file in a folder without a rule.
# Usage: cmake -DROOT=<source dir> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
#
# Each rule: a folder (with everything below it), its kind, and the folders
# whose headers it may include besides its own. The most specific folder that
# matches a file decides. Kinds: std (standard C++, no Qt), qt, and fixtures
# (files that are test data, never compiled: not read). Every folder that
# holds a source file needs a rule; a new folder gets its row here.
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
  "client|qt|platform core shared client"
  "tests|qt|platform core documents shared workstation client"
  "tests/data|fixtures|"
  "bench|qt|platform core documents shared workstation client")

set(folders "")
set(skipped "")
set(tops "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 kind)
  list(APPEND folders ${folder})
  if(kind STREQUAL "fixtures")
    list(APPEND skipped ${folder})
  endif()
  string(REGEX MATCH "^[^/]*" top "${folder}")
  list(APPEND tops ${top})
endforeach()
list(REMOVE_DUPLICATES tops)

# The source files below ROOT. Hidden folders (.git), build trees (a folder
# with a CMakeCache.txt) and fixture folders are not entered.
set(files "")
set(pending "${ROOT}")
while(pending)
  list(POP_FRONT pending dir)
  file(GLOB entries LIST_DIRECTORIES true "${dir}/*")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    file(RELATIVE_PATH rel "${ROOT}" "${entry}")
    if(name MATCHES "^\\.")
      continue()
    elseif(IS_DIRECTORY "${entry}")
      if(NOT IS_SYMLINK "${entry}" AND NOT EXISTS "${entry}/CMakeCache.txt" AND NOT rel IN_LIST skipped)
        list(APPEND pending "${entry}")
      endif()
    elseif(name MATCHES "\\.(h|hh|hpp|c|cc|cpp|cxx)$")
      list(APPEND files "${rel}")
    endif()
  endforeach()
endwhile()
list(SORT files)

set(offenders "")
foreach(rel IN LISTS files)
  # A file belongs to the most specific rule whose folder holds it.
  set(owner "")
  set(owner_rule "")
  foreach(rule IN LISTS rules)
    string(REGEX MATCH "^[^|]*" folder "${rule}")
    string(LENGTH "${folder}" len)
    string(LENGTH "${owner}" owner_len)
    if(rel MATCHES "^${folder}/" AND len GREATER owner_len)
      set(owner ${folder})
      set(owner_rule "${rule}")
    endif()
  endforeach()
  if(NOT owner)
    get_filename_component(dir "${rel}" DIRECTORY)
    if(NOT dir)
      set(dir ".")
    endif()
    list(APPEND offenders "${rel}: no rule for its folder ${dir}/ (add one to cmake/CheckIncludes.cmake)")
    continue()
  endif()
  string(REPLACE "|" ";" parts "${owner_rule}")
  list(GET parts 1 kind)
  list(GET parts 2 allowed)
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND allowed ${owner})

  file(STRINGS "${ROOT}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(STRIP "${line}" line)
    if(line MATCHES "<([^>]+)>")
      set(target "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[^/]*" top "${target}")
      if(target MATCHES "/" AND top IN_LIST tops)
        list(APPEND offenders "${rel}: a project header in angle brackets: ${line}")
      elseif(kind STREQUAL "std" AND target MATCHES "^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*)$")
        list(APPEND offenders "${rel}: Qt in a standard-C++ folder: ${line}")
      endif()
    elseif(line MATCHES "\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      # Only project headers (a path with a folder) are checked; generated
      # headers such as ui_*.h and headers beside the file have none.
      if(target MATCHES "(^|/)\\.\\.?(/|$)")
        list(APPEND offenders "${rel}: a relative path: ${line}")
      elseif(target MATCHES "/")
        set(ok FALSE)
        foreach(a IN LISTS allowed)
          if(target MATCHES "^${a}/")
            set(ok TRUE)
          endif()
        endforeach()
        if(NOT ok)
          list(APPEND offenders "${rel}: ${owner}/ may not include ${target}")
        endif()
      endif()
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " msg)
  message(FATAL_ERROR "Includes against the layer rules:\n  ${msg}")
endif()
