# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# An optimised build on Debian takes the distribution's hardening flags from dpkg-buildflags, with
# every hardening feature on: fortified libc calls (-D_FORTIFY_SOURCE=2), the stack protector,
# format checks, and a read-only relocation table bound at start (-z relro -z now), so the .deb
# the release build packs is built as a Debian package would be. The optimisation level stays the
# build type's, and debug information and path mapping are left out (CPack strips the binary;
# the build folder is no part of the package). Sanitizer and fuzz builds and unoptimised builds
# leave the flags off: fortification needs optimisation and gets in the sanitizers' way.
find_program(FUSEFIELD_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
set(hardening_default OFF)
if(FUSEFIELD_DPKG_BUILDFLAGS_PROGRAM AND NOT FUSEFIELD_SANITIZE AND NOT FUSEFIELD_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT CMAKE_BUILD_TYPE STREQUAL "")
  set(hardening_default ON)
endif()
option(FUSEFIELD_HARDENING "Build with dpkg-buildflags' hardening flags" ${hardening_default})

# The flags of one kind, without the ones the build chooses itself.
function(fusefield_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${FUSEFIELD_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${text}")
  list(FILTER flags EXCLUDE REGEX "^(-g[0-9]*|-O[0-9sgz]*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(FUSEFIELD_HARDENING)
  if(NOT FUSEFIELD_DPKG_BUILDFLAGS_PROGRAM)
    message(FATAL_ERROR "FUSEFIELD_HARDENING needs dpkg-buildflags (package dpkg-dev)")
  endif()
  fusefield_dpkg_buildflags(CPPFLAGS hardening_cppflags)
  fusefield_dpkg_buildflags(CXXFLAGS hardening_cxxflags)
  fusefield_dpkg_buildflags(LDFLAGS hardening_ldflags)
  add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
  add_link_options(${hardening_ldflags})
  list(JOIN hardening_cppflags " " shown_cpp)
  list(JOIN hardening_cxxflags " " shown_cxx)
  list(JOIN hardening_ldflags " " shown_ld)
  message(STATUS "Hardening flags from dpkg-buildflags: ${shown_cpp} ${shown_cxx}; linker: ${shown_ld}")
endif()
