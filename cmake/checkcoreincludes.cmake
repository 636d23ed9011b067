# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a layer includes what lies above or beside it:
# - every source and header of the core, and every header of the platform seam, includes
#   only C++ standard library headers in angle brackets and, in quotes, only other core
#   headers by their layer path ("core/<layer>/<name>.h") or the seam's headers
#   ("platform/<name>.h");
# - the Qt front end (src/qt) includes no system header: in angle brackets only the C++
#   library and Qt, the platform only through its seam headers;
# - the user-interface layers (src/qt/ui, src/win32/ui) include no header of their
#   application (src/qt/app, src/win32/app), and no platform header but the seam's.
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
            if(NOT file IN_LIST seamHeaders AND header MATCHES "^core/[a-z]+/[a-z]+\\.h$"
                    AND EXISTS "${SOURCE_ROOT}/${header}")
                continue()
            endif()
            list(APPEND problems "${file}: \"${header}\" is neither a core header nor a platform seam header")
        else()
            list(APPEND problems "${file}: cannot read \"${line}\"")
        endif()
    endforeach()
endforeach()

# A front end reaches the platform layer through the seam alone, never through the
# headers private to one platform, by their layer path ("platform/posix/<name>.h",
# "platform/win32/<name>.h") or by the platform folder's own ("posix/<name>.h",
# "win32/<name>.h"); the Qt front end includes in angle brackets only the C++ library and
# Qt.
file(GLOB_RECURSE frontEndFiles "${SOURCE_ROOT}/qt/*.h" "${SOURCE_ROOT}/qt/*.cpp" "${SOURCE_ROOT}/win32/*.h"
    "${SOURCE_ROOT}/win32/*.cpp")
foreach(file IN LISTS frontEndFiles)
    set(isQt FALSE)
    if(file MATCHES "^${SOURCE_ROOT}/qt/")
        set(isQt TRUE)
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"([^\"]+)\"")
            set(header "${CMAKE_MATCH_1}")
            if(header MATCHES "(^|/)platform/(posix|win32)/" OR header MATCHES "^(posix|win32)/")
                list(APPEND problems "${file}: \"${header}\" is private to the platform layer")
            endif()
        elseif(isQt AND line MATCHES "<([^>]+)>")
            set(header "${CMAKE_MATCH_1}")
            if(NOT header IN_LIST standardHeaders AND NOT header MATCHES "^Q[A-Za-z]*$")
                list(APPEND problems "${file}: <${header}> is a system header: reach the system through the platform seam")
            endif()
        endif()
    endforeach()
endforeach()

# A user-interface layer includes nothing of the application above it.
foreach(frontEnd IN ITEMS qt win32)
    file(GLOB_RECURSE appFiles "${SOURCE_ROOT}/${frontEnd}/app/*.h")
    set(appNames "")
    foreach(file IN LISTS appFiles)
        get_filename_component(name "${file}" NAME)
        list(APPEND appNames "${name}")
    endforeach()
    file(GLOB_RECURSE uiFiles "${SOURCE_ROOT}/${frontEnd}/ui/*.h" "${SOURCE_ROOT}/${frontEnd}/ui/*.cpp")
    foreach(file IN LISTS uiFiles)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"([^\"]+)\"" header "${line}")
            get_filename_component(name "${CMAKE_MATCH_1}" NAME)
            if(name IN_LIST appNames)
                list(APPEND problems "${file}: ${header} belongs to the application, above the user interface")
            endif()
        endforeach()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "A layer includes what lies above or beside it:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
