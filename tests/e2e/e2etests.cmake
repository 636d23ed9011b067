# SPDX-License-Identifier: GPL-3.0-or-later
# quintavo_add_e2e_tests(PREFIX ENVIRONMENT): each test_*.sh script of the calling folder
# as one test named PREFIX + the script's name, run with ENVIRONMENT (a list of
# NAME=VALUE). A script that exits with 77 could not run here and is reported skipped.
# Those named test_jclic_* start the real JClic, which allows one player per machine, so
# they never run side by side. Those named test_slowshare_* time a program on a slow or
# stalled share against limits of a second or less, so each runs alone, with the machine
# to itself; each bounds its own waits, and a minute and a half ends it (three minutes the
# drag's, which makes up to three tries of about 20 s). Those named test_*_stand_ins run
# stand-ins only, never a program built here, so the build with sanitizers leaves them out.
function(quintavo_add_e2e_tests prefix environment)
    file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.sh)
    foreach(script IN LISTS scripts)
        get_filename_component(name ${script} NAME_WE)
        if(QUINTAVO_SANITIZE AND name MATCHES "_stand_ins$")
            continue()
        endif()
        add_test(NAME ${prefix}${name} COMMAND bash ${script})
        set_tests_properties(${prefix}${name} PROPERTIES
            TIMEOUT 300
            SKIP_RETURN_CODE 77
            ENVIRONMENT "${environment}")
        if(name MATCHES "^test_slowshare_")
            set_tests_properties(${prefix}${name} PROPERTIES TIMEOUT 90 RUN_SERIAL TRUE)
        endif()
        if(name STREQUAL "test_slowshare_drag")
            set_tests_properties(${prefix}${name} PROPERTIES TIMEOUT 180)
        endif()
        if(name MATCHES "^test_jclic_")
            set_tests_properties(${prefix}${name} PROPERTIES RESOURCE_LOCK jclic_player)
        endif()
    endforeach()
endfunction()
