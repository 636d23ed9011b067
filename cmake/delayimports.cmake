# SPDX-License-Identifier: GPL-3.0-or-later
# quintavo_delay_imports(TARGET DLL...): TARGET, an interface library through which a
# Windows program calls the functions of the system DLLs named (by their import
# libraries' names: user32, gdi32...), each DLL then loading at the first call of one of
# its functions instead of as the program starts. The import libraries are made from the
# toolchain's own, with every function they name, and made again only when the
# toolchain's are newer: a configure that remade them would relink every Windows program,
# even while its tests run (the signing test packages from the build folder).
function(quintavo_delay_imports target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/delayimports)
    file(MAKE_DIRECTORY ${folder})
    set(libraries)
    foreach(dll IN LISTS ARGN)
        find_library(QUINTAVO_IMPORTS_${dll} NAMES lib${dll}.a REQUIRED NO_CACHE)
        set(library ${folder}/lib${dll}_delayed.a)
        if(NOT EXISTS ${library} OR ${QUINTAVO_IMPORTS_${dll}} IS_NEWER_THAN ${library})
            execute_process(COMMAND ${CMAKE_NM} ${QUINTAVO_IMPORTS_${dll}} OUTPUT_VARIABLE symbols
                            COMMAND_ERROR_IS_FATAL ANY)
            string(REGEX MATCHALL " I __imp_[^\r\n]+" imports "${symbols}")
            list(TRANSFORM imports REPLACE " I __imp_" "")
            list(REMOVE_DUPLICATES imports)
            list(JOIN imports "\n" exports)
            file(WRITE ${folder}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
            execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${dll}.def --output-delaylib ${library}
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
        list(APPEND libraries ${library})
    endforeach()
    add_library(${target} INTERFACE)
    # The loader the delayed calls go through.
    target_link_libraries(${target} INTERFACE ${libraries} delayimp)
endfunction()
