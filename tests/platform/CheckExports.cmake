# Checks the export table of the shared library against exports.txt.
#   cmake -DLIBRARY=<file> -DFORMAT=pe|elf -DDUMP=<objdump or nm> -DCXXFILT=<c++filt>
#         -DEXPECTED=<exports.txt> -P CheckExports.cmake
# PE (a Windows DLL): the names of `objdump -p`'s export table, and the DLLs it imports, which
# must all be Windows' own (the compiler's runtime is linked in statically). ELF: the defined
# dynamic symbols of `nm -D`. In both, nothing of the internal namespace lumo::detail may be
# exported.
cmake_minimum_required(VERSION 3.20)

foreach(_variable LIBRARY FORMAT DUMP CXXFILT EXPECTED)
    if(NOT DEFINED ${_variable})
        message(FATAL_ERROR "CheckExports.cmake needs -D${_variable}=...")
    endif()
endforeach()

if(FORMAT STREQUAL "pe")
    execute_process(COMMAND ${DUMP} -p ${LIBRARY} OUTPUT_VARIABLE _dump RESULT_VARIABLE _result)
else()
    execute_process(COMMAND ${DUMP} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE _dump
                    RESULT_VARIABLE _result)
endif()
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${DUMP} failed on ${LIBRARY}")
endif()

string(REPLACE ";" "\\;" _dump "${_dump}")
string(REPLACE "\n" ";" _lines "${_dump}")
set(_symbols)
set(_imports)
set(_in_table OFF)
foreach(_line IN LISTS _lines)
    if(FORMAT STREQUAL "pe")
        if(_line MATCHES "DLL Name: (.+)$")
            list(APPEND _imports "${CMAKE_MATCH_1}")
        elseif(_line MATCHES "\\[Ordinal/Name Pointer\\] Table")
            set(_in_table ON)
        elseif(_in_table AND _line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
            list(APPEND _symbols "${CMAKE_MATCH_1}")
        elseif(_in_table AND _line STREQUAL "")
            set(_in_table OFF)
        endif()
    elseif(_line MATCHES "^[0-9a-fA-F]+ [TWVi] (.+)$")
        list(APPEND _symbols "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(LENGTH _symbols _count)
if(_count EQUAL 0)
    message(FATAL_ERROR "no exported symbol found in ${LIBRARY}")
endif()

string(REPLACE ";" "\n" _mangled "${_symbols}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/exports-mangled.txt "${_mangled}\n")
# -n: the names carry no extra leading underscore, whatever the target's default.
execute_process(COMMAND ${CXXFILT} -n INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/exports-mangled.txt
                OUTPUT_VARIABLE _demangled RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${CXXFILT} failed")
endif()
string(REPLACE "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >"
               "std::string" _demangled "${_demangled}")
string(REPLACE "std::basic_string_view<char, std::char_traits<char> >" "std::string_view"
               _demangled "${_demangled}")
string(REPLACE "std::basic_ostream<char, std::char_traits<char> >" "std::ostream" _demangled
               "${_demangled}")
string(REPLACE "[abi:cxx11]" "" _demangled "${_demangled}")
# size_t after a buffer pointer, whichever unsigned type the target makes it.
string(REGEX REPLACE "char\\*, unsigned (int|long long|long)\\)" "char*, std::size_t)"
                     _demangled "${_demangled}")
string(REPLACE "\n" ";" _exported "${_demangled}")

file(STRINGS ${EXPECTED} _expected REGEX "^[^#]")
set(_missing)
foreach(_name IN LISTS _expected)
    list(FIND _exported "${_name}" _index)
    if(_index EQUAL -1)
        list(APPEND _missing "${_name}")
    endif()
endforeach()

set(_internal)
foreach(_name IN LISTS _exported)
    if(_name MATCHES "lumo::detail::")
        list(APPEND _internal "${_name}")
    endif()
endforeach()

set(_foreign)
foreach(_dll IN LISTS _imports)
    string(TOLOWER "${_dll}" _lower)
    if(NOT _lower MATCHES "^(kernel32|msvcrt|ucrtbase|user32|advapi32|ntdll)\\.dll$" AND
       NOT _lower MATCHES "^api-ms-win-")
        list(APPEND _foreign "${_dll}")
    endif()
endforeach()

list(LENGTH _expected _expected_count)
message(STATUS "${LIBRARY}: ${_count} exports, ${_expected_count} expected")
if(_imports)
    message(STATUS "imports: ${_imports}")
endif()
if(_missing OR _internal OR _foreign)
    string(REPLACE ";" "\n  " _missing "${_missing}")
    string(REPLACE ";" "\n  " _internal "${_internal}")
    message(FATAL_ERROR "missing exports:\n  ${_missing}\n"
                        "internal names exported:\n  ${_internal}\n"
                        "runtime DLLs imported: ${_foreign}")
endif()
