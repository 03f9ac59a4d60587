# The manual page, the documents, and the packages made with CPack: a Debian package
# (cpack -G DEB, for a build configured with -DCMAKE_INSTALL_PREFIX=/usr) and a zip of the Windows
# build (cpack -G ZIP). Both hold what `cmake --install` installs.

set(LUMONUMBER_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/lumonumber)

# lumonum's manual page, where docs/lumonum.1 exists, compressed as manual pages are installed.
set(_lumo_manpage ${PROJECT_SOURCE_DIR}/docs/lumonum.1)
if(TARGET lumonum AND NOT WIN32 AND EXISTS ${_lumo_manpage})
    find_program(LUMONUMBER_GZIP gzip)
    if(LUMONUMBER_GZIP)
        add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/lumonum.1.gz
            COMMAND ${LUMONUMBER_GZIP} -9 -n -c ${_lumo_manpage} > lumonum.1.gz
            DEPENDS ${_lumo_manpage}
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
            VERBATIM)
        add_custom_target(lumonumber_manpage ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/lumonum.1.gz)
        install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lumonum.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        install(FILES ${_lumo_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endif()

# The documents; the copyright notice too, where Debian looks for it.
set(_lumo_docs README.md README.ja.md CHANGELOG.md docs/PERFORMANCE.md docs/performance.svg)
if(TARGET lumonum)
    list(APPEND _lumo_docs docs/lumonum.md)
endif()
foreach(_doc IN LISTS _lumo_docs)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${_doc})
        install(FILES ${PROJECT_SOURCE_DIR}/${_doc} DESTINATION ${LUMONUMBER_INSTALL_DOCDIR})
    endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/packaging/copyright
    DESTINATION ${LUMONUMBER_INSTALL_DOCDIR})

if(NOT LUMONUMBER_MASTER_PROJECT)
    return()
endif()

set(CPACK_PACKAGE_NAME lumonumber)
set(CPACK_PACKAGE_VENDOR "The LumoNumber developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "CLumoNumber, a signed decimal fixed-point number of at most
18 significant digits: it computes money exactly, truncates beyond and
rounds only when asked, and renders amounts as Japanese business screens
and forms show them, in Shift_JIS. With a strict parser, the conversions
between Shift_JIS and UTF-8, a C interface and the command-line tool
lumonum.")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    else()
        set(CPACK_SYSTEM_NAME win32)
    endif()
else()
    set(CPACK_GENERATOR DEB)
endif()

# Debian: one package with the shared library (its SONAME recorded in a shlibs file, and the
# ldconfig trigger), headers, CMake package, pkg-config file, lumonum and its manual page, and the
# documents; its dependencies come from dpkg-shlibdeps (dpkg-dev).
set(LUMONUMBER_DEBIAN_MAINTAINER "LumoNumber developers <lumonumber@users.noreply.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMONUMBER_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/packaging/triggers)
# The control files get Debian's modes (0644, scripts 0755), not the source file's: a tree
# unpacked from `git archive` (0664) or checked out under umask 002 would give them group write.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packaging/DebianPackageFiles.cmake)

# The date of the release in the Debian changelog, RFC 2822, from CHANGELOG.md's heading of this
# version ("## [0.2.0] - 2026-12-25"); today's date (or SOURCE_DATE_EPOCH's) while it has none.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md _lumo_release_heading
     REGEX "^## \\[${PROJECT_VERSION}\\] - [0-9]+-[0-9]+-[0-9]+")
if(_lumo_release_heading MATCHES "- ([0-9]+)-0*([0-9]+)-0*([0-9]+)")
    set(_year ${CMAKE_MATCH_1})
    set(_month ${CMAKE_MATCH_2})
    set(_day ${CMAKE_MATCH_3})
else()
    string(TIMESTAMP _year "%Y" UTC)
    string(TIMESTAMP _month "%m" UTC)
    string(TIMESTAMP _day "%d" UTC)
    math(EXPR _month "${_month} + 0")
    math(EXPR _day "${_day} + 0")
endif()
# The day of the week by Sakamoto's method (0 is Sunday).
set(_month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR _index "${_month} - 1")
list(GET _month_offsets ${_index} _offset)
set(_y ${_year})
if(_month LESS 3)
    math(EXPR _y "${_y} - 1")
endif()
math(EXPR _weekday "(${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400 + ${_offset} + ${_day}) % 7")
set(_weekday_names Sun Mon Tue Wed Thu Fri Sat)
set(_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _weekday_names ${_weekday} _weekday_name)
list(GET _month_names ${_index} _month_name)
if(_day LESS 10)
    set(_day "0${_day}")
endif()
set(CPACK_LUMONUMBER_RELEASE_DATE "${_weekday_name}, ${_day} ${_month_name} ${_year} 00:00:00 +0000")

include(CPack)
