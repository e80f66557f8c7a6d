# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Qt's moc runs for the targets that need it and for no others. Once every folder has been read,
# each target whose own sources declare a Q_OBJECT, Q_GADGET or Q_NAMESPACE gets AUTOMOC, unless
# its CMakeLists.txt chose already. A source counts with the header of the same name beside it,
# as AUTOMOC pairs them. Plain C++ targets (the board, the rules, their tests) and Qt targets
# without such a class get no moc step at all.

# Whether one of TARGET's sources (or the header paired with it) needs moc: sets OUT.
function(_fusefield_needs_moc target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|h|hpp)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE file)
    list(APPEND files ${file})
    if(file MATCHES "\\.(cpp|cc)$")
      string(REGEX REPLACE "\\.(cpp|cc)$" ".h" header ${file})
      list(APPEND files ${header})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  foreach(file IN LISTS files)
    if(EXISTS ${file})
      file(STRINGS ${file} found REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
      if(found)
        set(${out} ON PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# Every target defined in DIR and the folders below it: sets OUT.
function(_fusefield_all_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _fusefield_all_targets(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(fusefield_automoc_where_needed)
  _fusefield_all_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_property(chosen TARGET ${target} PROPERTY AUTOMOC SET)
    if(chosen OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _fusefield_needs_moc(${target} moc)
    set_target_properties(${target} PROPERTIES AUTOMOC ${moc})
  endforeach()
endfunction()

# Runs when the top folder has been read, after every add_subdirectory.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fusefield_automoc_where_needed)
