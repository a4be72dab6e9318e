# Fails when a source file includes what its folder may not: a Qt header in a
# standard-C++ folder, a project header from a folder above or beside it, a
# project header in angle brackets (in a source file, or as a form's custom
# widget header), an include through a macro, a project file
# below a folder the check does not enter, another window's header in a window
# file, or any file in a folder without a rule.
# Usage: cmake -DROOT=<source dir> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
#
# Each rule: a folder (with everything below it; written "folder/*", only the
# files directly in it), its kind, and the folders whose headers it may include
# besides its own. The most specific folder that matches a file decides. Kinds: std (standard C++, no Qt), qt, windows (Qt,
# and its window files include no other window's header) and fixtures (files
# that are test data, never compiled: not read). Every folder that holds a
# source file needs a rule; a new folder gets its row here.
set(rules
  "platform/text|std|"
  "platform/ui|qt|platform/text"
  "core|std|platform/text"
  "documents|std|platform/text core"
  "shared/model|std|platform/text core"
  "shared|windows|platform core shared/model"
  "workstation/model|std|platform/text core documents shared/model"
  "workstation/forms|windows|platform core documents shared workstation/model"
  "workstation/tools|std|platform/text core workstation/model"
  "workstation/*|qt|platform core documents shared workstation"
  "client/model|std|platform/text core shared/model"
  "client/forms|windows|platform core shared client/model"
  "client/*|qt|platform core shared client"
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
  string(REGEX REPLACE "/\\*$" "" folder "${folder}")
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
    elseif(name MATCHES "\\.(h|hh|hpp|c|cc|cpp|cxx|ui)$")
      list(APPEND files "${rel}")
    endif()
  endforeach()
endwhile()
list(SORT files)

set(offenders "")
set(checked "")
foreach(rel IN LISTS files)
  # A file belongs to the most specific rule whose folder holds it.
  set(owner "")
  set(owner_rule "")
  foreach(rule IN LISTS rules)
    string(REGEX MATCH "^[^|]*" folder "${rule}")
    # "folder/*": the files directly in the folder, none of its subfolders.
    set(below "/")
    if(folder MATCHES "/\\*$")
      string(REGEX REPLACE "/\\*$" "" folder "${folder}")
      set(below "/[^/]+$")
    endif()
    string(LENGTH "${folder}" len)
    string(LENGTH "${owner}" owner_len)
    if(rel MATCHES "^${folder}${below}" AND len GREATER owner_len)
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
  list(APPEND checked "${rel}")
  set("owner_${rel}" "${owner}")
  set("rule_${rel}" "${owner_rule}")
endforeach()

# Window classes: the classes of the windows folders that derive from Form,
# QDialog or QMainWindow, directly or through another window class. A window
# file is a header that declares one, or a source file beside such a header
# or whose first project include (its own header) is one; it may include the
# header of its window's base class, and no other window's header: the wiring
# files alone know the windows.
set(window_classes Form QDialog QMainWindow)
# The wiring files: they create the windows and connect them, so they alone
# include every window's header.
set(wiring_files workstation/forms/forms.cpp workstation/forms/answer_companions.cpp client/forms/k_forms.cpp
    shared/answer_entry_start.cpp)
set(declarations "")
foreach(rel IN LISTS checked)
  string(REPLACE "|" ";" parts "${rule_${rel}}")
  list(GET parts 1 kind)
  if(kind STREQUAL "windows" AND rel MATCHES "\\.h$")
    file(STRINGS "${ROOT}/${rel}" classes
         REGEX "^class[ \t]+[A-Za-z_0-9]+[ \t]*(final[ \t]*)?:[ \t]*public[ \t]+[A-Za-z_0-9:]+")
    foreach(line IN LISTS classes)
      string(REGEX REPLACE "^class[ \t]+([A-Za-z_0-9]+).*:[ \t]*public[ \t]+([A-Za-z_0-9:]+).*$" "\\1;\\2" pair
                           "${line}")
      list(GET pair 0 class)
      list(GET pair 1 base)
      string(REGEX REPLACE "^.*::" "" base "${base}")
      list(APPEND declarations "${rel}|${class}|${base}")
    endforeach()
  endif()
endforeach()
set(grown TRUE)
while(grown)
  set(grown FALSE)
  foreach(declaration IN LISTS declarations)
    string(REPLACE "|" ";" parts "${declaration}")
    list(GET parts 1 class)
    list(GET parts 2 base)
    if(base IN_LIST window_classes AND NOT class IN_LIST window_classes)
      list(APPEND window_classes ${class})
      set(grown TRUE)
    endif()
  endforeach()
endwhile()
set(window_headers "")
foreach(declaration IN LISTS declarations)
  string(REPLACE "|" ";" parts "${declaration}")
  list(GET parts 0 header)
  list(GET parts 1 class)
  if(class IN_LIST window_classes)
    list(APPEND window_headers "${header}")
    list(APPEND "classes_${header}" ${class})
  endif()
endforeach()
list(REMOVE_DUPLICATES window_headers)
# The headers a window header may include: those that declare its base classes.
foreach(declaration IN LISTS declarations)
  string(REPLACE "|" ";" parts "${declaration}")
  list(GET parts 0 header)
  list(GET parts 2 base)
  foreach(other IN LISTS declarations)
    string(REPLACE "|" ";" other_parts "${other}")
    list(GET other_parts 0 other_header)
    list(GET other_parts 1 other_class)
    if(other_class STREQUAL base)
      list(APPEND "bases_${header}" "${other_header}")
    endif()
  endforeach()
endforeach()

foreach(rel IN LISTS checked)
  set(owner "${owner_${rel}}")
  string(REPLACE "|" ";" parts "${rule_${rel}}")
  list(GET parts 1 kind)
  list(GET parts 2 allowed)
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND allowed ${owner})
  if(rel MATCHES "\\.ui$")
    # A form's custom widget headers and includes: its generated ui_*.h
    # includes them.
    file(STRINGS "${ROOT}/${rel}" headers REGEX "<(header|include)[^>]*>[^<]*<")
    set(includes "")
    foreach(header IN LISTS headers)
      string(REGEX MATCH "<(header|include)([^>]*)>([^<]*)<" header "${header}")
      string(STRIP "${CMAKE_MATCH_3}" name)
      if(CMAKE_MATCH_2 MATCHES "location=\"global\"|global=\"true\"")
        list(APPEND includes "#include <${name}>")
      else()
        list(APPEND includes "#include \"${name}\"")
      endif()
    endforeach()
  else()
    file(STRINGS "${ROOT}/${rel}" includes REGEX "^[ \t]*#[ \t]*include")
  endif()
  string(REGEX REPLACE "\\.[a-z]+$" ".h" own_header "${rel}")
  # A header in a windows folder that declares no window (a helper, the
  # wiring's declarations) includes no window's header: a window file could
  # otherwise reach another window through it.
  set(helper_header FALSE)
  if(kind STREQUAL "windows" AND rel MATCHES "\\.h$" AND NOT rel IN_LIST window_headers)
    set(helper_header TRUE)
  endif()
  if(NOT own_header IN_LIST window_headers AND rel MATCHES "\\.(c|cc|cpp|cxx)$")
    string(REGEX MATCH "#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"" first "${includes}")
    string(REGEX REPLACE "^.*\"([^\"]+)\"$" "\\1" own_header "${first}")
    # A source of a windows folder that is no window's (its own header or
    # its first include declares none) is a helper, unless it is one of the
    # wiring files, which alone may include every window's header.
    if(kind STREQUAL "windows" AND NOT own_header IN_LIST window_headers AND NOT rel IN_LIST wiring_files)
      set(helper_header TRUE)
    endif()
  endif()
  if(NOT kind STREQUAL "windows" OR NOT own_header IN_LIST window_headers)
    set(own_header "")
  endif()
  foreach(line IN LISTS includes)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^#[ \t]*include[ \t]*[<\"]")
      # A name the check cannot read: a macro, or a form it does not know.
      list(APPEND offenders "${rel}: an include through a macro: ${line}")
    elseif(line MATCHES "<([^>]+)>")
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
        elseif(EXISTS "${ROOT}/${target}" AND NOT target IN_LIST files)
          # Below a hidden, linked, build or fixture folder, which the check
          # does not enter: what that file includes would go unchecked.
          list(APPEND offenders "${rel}: includes a file the check does not read: ${target}")
        elseif(own_header AND target IN_LIST window_headers AND NOT target STREQUAL own_header
               AND NOT target IN_LIST "bases_${own_header}")
          list(APPEND offenders "${rel}: a window file includes another window's header ${target}")
        elseif(helper_header AND target IN_LIST window_headers AND rel MATCHES "\\.h$")
          list(APPEND offenders "${rel}: a header that declares no window includes a window's header ${target}")
        elseif(helper_header AND target IN_LIST window_headers)
          list(APPEND offenders "${rel}: a file that is neither a window's nor the wiring includes a window's header ${target}")
        endif()
      endif()
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " msg)
  message(FATAL_ERROR "Includes against the layer rules:\n  ${msg}")
endif()
