# Installs the manual pages, the shell completion and the package documentation, and describes
# the Debian package that `cpack -G DEB` (or the `package` target) makes from this build.
# Included at the end of the top-level CMakeLists.txt, once every program target exists.

# The programs a user starts; each one built is installed with its manual page man/NAME.1.
set(ZT5307_PROGRAMS zt5307 zt5307-radiosim zt5307-batch)

# Manual pages are installed compressed, as Debian does (no name or time stamp in the gzip
# header, so the same page gives the same bytes).
find_program(ZT5307_GZIP gzip REQUIRED)
set(ZT5307_MAN_PAGES)
foreach(program ${ZT5307_PROGRAMS})
  set(page ${PROJECT_SOURCE_DIR}/man/${program}.1)
  if(TARGET ${program} AND EXISTS ${page})
    set(compressed ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E copy ${page} ${PROJECT_BINARY_DIR}/man/${program}.1
      COMMAND ${ZT5307_GZIP} -n -9 -f ${PROJECT_BINARY_DIR}/man/${program}.1
      DEPENDS ${page}
      COMMENT "Compressing the manual page ${program}(1)"
      VERBATIM)
    list(APPEND ZT5307_MAN_PAGES ${compressed})
  endif()
endforeach()
add_custom_target(zt5307-man-pages ALL DEPENDS ${ZT5307_MAN_PAGES})
install(FILES ${ZT5307_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# bash loads a command's completion on first use from this folder.
if(TARGET zt5307-batch)
  install(FILES ${PROJECT_SOURCE_DIR}/share/bash-completion/zt5307-batch
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

# Debian package version: the upstream version and the package revision.
set(ZT5307_PACKAGE_RELEASE 1)
set(ZT5307_PACKAGE_MAINTAINER "zt5307 maintainers <zt5307@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(ZT5307_DEBIAN_VERSION ${PROJECT_VERSION}-${ZT5307_PACKAGE_RELEASE})

# The licence terms, with the programs however they are installed.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian change log, which only the package carries (see CPACK_PRE_BUILD_SCRIPTS below).
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
               ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${ZT5307_GZIP} -n -9 -k -f ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  VERBATIM)
add_custom_target(zt5307-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)

# The package installs below /usr whatever CMAKE_INSTALL_PREFIX this build has: the programs
# find their data folder relative to themselves (bin/../share/zt5307), so the prefix compiled
# in as a fallback does not matter.
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(WARNING "CMAKE_INSTALL_DATADIR is absolute: installed programs will look for their data in ${ZT5307_DATA_DIR} only")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zt5307)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZT5307_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory editor and cloning program for the TV-H385VS radio")
set(CPACK_PACKAGE_DESCRIPTION [=[
A full-screen, keyboard-driven editor for the memory of the TV-H385VS marine
MF/HF transceiver: load a clone file or read the radio's memory over a serial
cable, edit channels, frequency ranges, modes and settings on six screens,
check that everything is legal, then write it back to the radio or save it.

The package also holds zt5307-radiosim, which plays the radio on a
pseudo-terminal for practice without a radio, and, when built,
zt5307-batch, which checks, compares, exports, imports and clones memory
images from the command line.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZT5307_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZT5307_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The change log and lintian's overrides, which only the package carries.
configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
               ${PROJECT_BINARY_DIR}/packaging/lintian/zt5307 COPYONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian-files.cmake)
set(CPACK_ZT5307_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_ZT5307_BINARY_DIR ${PROJECT_BINARY_DIR})
# The run-time dependencies are those of the binaries (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
