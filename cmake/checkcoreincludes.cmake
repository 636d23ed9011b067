# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every source and header of the core, and every header of the platform
# seam, includes only C++ standard library headers in angle brackets and, in quotes, only
# other core headers or the seam's headers ("platform/<name>.h").
# Run as: cmake -DSOURCE_ROOT=<src folder> -DSTAMP=<file to touch> -P checkcoreincludes.cmake
cmake_minimum_required(VERSION 3.25)

set(standardHeaders
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
    chrono cinttypes climits clocale cmath compare complex concepts condition_variable
    coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar
    cwchar cwctype deque exception execution filesystem format forward_list fstream functional
    future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list
    locale map memory memory_resource mutex new numbers numeric optional ostream queue random
    ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
    sstream stack stdexcept stop_token streambuf string string_view syncstream system_error
    thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
    variant vector version)

file(GLOB_RECURSE coreFiles "${SOURCE_ROOT}/core/*.h" "${SOURCE_ROOT}/core/*.cpp")
file(GLOB seamHeaders "${SOURCE_ROOT}/platform/*.h")
set(coreNames "")
foreach(file IN LISTS coreFiles)
    get_filename_component(name "${file}" NAME)
    list(APPEND coreNames "${name}")
endforeach()

set(problems "")
foreach(file IN LISTS coreFiles seamHeaders)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "<([^>]+)>")
            if(NOT CMAKE_MATCH_1 IN_LIST standardHeaders)
                list(APPEND problems "${file}: <${CMAKE_MATCH_1}> is not a C++ standard library header")
            endif()
        elseif(line MATCHES "\"([^\"]+)\"")
            set(header "${CMAKE_MATCH_1}")
            if(header MATCHES "^platform/[a-z]+\\.h$" AND EXISTS "${SOURCE_ROOT}/${header}")
                continue()
            endif()
            if(NOT file IN_LIST seamHeaders AND header IN_LIST coreNames)
                continue()
            endif()
            list(APPEND problems "${file}: \"${header}\" is neither a core header nor a platform seam header")
        else()
            list(APPEND problems "${file}: cannot read \"${line}\"")
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The core must include only the C++ library and the platform seam:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
