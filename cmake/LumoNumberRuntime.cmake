# LUMONUMBER_CXX_RUNTIME_LIBRARIES: the libraries of the C++ runtime that the C++ compiler adds
# to every link by itself (libstdc++ or libc++, and the math library they use). A program that
# links the static lumonumber with the C compiler needs them named; the exported target and
# lumonumber.pc name them. Empty for compilers that bring their runtime another way (MSVC).
set(LUMONUMBER_CXX_RUNTIME_LIBRARIES "")
foreach(_library IN LISTS CMAKE_CXX_IMPLICIT_LINK_LIBRARIES)
    if(_library MATCHES "^(stdc\\+\\+|c\\+\\+|c\\+\\+abi|m)$")
        list(APPEND LUMONUMBER_CXX_RUNTIME_LIBRARIES ${_library})
    endif()
endforeach()
list(REMOVE_DUPLICATES LUMONUMBER_CXX_RUNTIME_LIBRARIES)

# Installed programs find the installed shared library through a run path relative to their own
# folder ($ORIGIN/../lib), so that the prefix can be moved. None where the library goes to a
# folder that the loader searches anyway (/usr/lib/<arch>), nor on Windows, where the DLL sits
# beside the program.
function(lumonumber_set_install_rpath target)
    if(NOT BUILD_SHARED_LIBS OR WIN32)
        return()
    endif()
    if(APPLE)
        set(_origin "@loader_path")
    else()
        set(_origin "$ORIGIN")
    endif()
    list(FIND CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" _system)
    if(_system GREATER -1)
        return()
    endif()
    file(RELATIVE_PATH _libdir_from_bindir "${CMAKE_INSTALL_FULL_BINDIR}"
         "${CMAKE_INSTALL_FULL_LIBDIR}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${_origin}/${_libdir_from_bindir}")
endfunction()
