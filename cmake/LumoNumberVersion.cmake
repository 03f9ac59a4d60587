# The version is set once, by project() in the root CMakeLists.txt. The public header
# include/LumoNumberVersion.h repeats it for programs compiled against the library; the
# configuration stops when the two disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/LumoNumberVersion.h _lumo_version_lines
     REGEX "^#define LUMONUMBER_VERSION_(MAJOR|MINOR|PATCH|STRING) ")
foreach(_part MAJOR MINOR PATCH STRING)
    set(_lumo_header_${_part} "")
    foreach(_line IN LISTS _lumo_version_lines)
        if(_line MATCHES "^#define LUMONUMBER_VERSION_${_part} +\"?([0-9.]+)\"?$")
            set(_lumo_header_${_part} ${CMAKE_MATCH_1})
        endif()
    endforeach()
endforeach()
set(_lumo_header_version "${_lumo_header_MAJOR}.${_lumo_header_MINOR}.${_lumo_header_PATCH}")
if(NOT _lumo_header_version STREQUAL PROJECT_VERSION OR
   NOT _lumo_header_STRING STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "include/LumoNumberVersion.h says ${_lumo_header_version} "
                        "(\"${_lumo_header_STRING}\"), the project is ${PROJECT_VERSION}: "
                        "set the macros to the project's version")
endif()

# The SONAME changes whenever the binary interface may: with every minor version while the major
# version is 0 (liblumonumber.so.0.2), with the major version from 1 on (liblumonumber.so.1).
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(LUMONUMBER_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
else()
    set(LUMONUMBER_SOVERSION ${PROJECT_VERSION_MAJOR})
endif()
