# Checks the manual pages made at build time: pl46's holds a subsection for
# each command and lists the commands' options; radiosim's lists its options.
# Run as: cmake -DMAN_DIR=<dir> -P CheckManPages.cmake

# Fails unless `page` lists each of the long options given after it.
function(expect_options page)
    file(READ ${MAN_DIR}/${page} text)
    foreach(option ${ARGN})
        # The page writes a dash as \-.
        string(REPLACE "-" "\\\\-" escaped "--${option}")
        if(NOT text MATCHES "\n\\.TP\n[^\n]*${escaped}")
            message(FATAL_ERROR "${page} does not list --${option}")
        endif()
    endforeach()
endfunction()

file(READ ${MAN_DIR}/pl46.1 pl46)
foreach(command check new show set diff export import report upload download ports)
    if(NOT pl46 MATCHES "\n\\.SS \"pl46 ${command}[ :]")
        message(FATAL_ERROR "pl46.1 has no subsection for '${command}'")
    endif()
endforeach()
expect_options(pl46.1 output type pdf paper port baud kli30 force dry-run verify json help-all
               version)
expect_options(radiosim.1 image clone-mode pull-cable-write corrupt-write product-number baud
               version)
