# Checks the manual pages made at build time: pl46's holds a subsection for
# each command and lists the commands' options; pl46-radiosim's lists its
# options; each page has the hand-written sections and formats without a
# single troff warning at a terminal's width.
# Run as: cmake -DMAN_DIR=<dir> -DGROFF=<groff> -P CheckManPages.cmake
cmake_minimum_required(VERSION 3.25)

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
expect_options(pl46.1 output type pdf paper port baud kli30 force dry-run verify format skip-invalid
               json help-all version)
expect_options(pl46-radiosim.1 image clone-mode pull-cable-write corrupt-write product-number baud
               version)
expect_options(PL46Win.1 help version)

file(GLOB pages RELATIVE ${MAN_DIR} ${MAN_DIR}/*.1)
foreach(page pl46.1 pl46-radiosim.1 PL46Win.1)
    if(NOT page IN_LIST pages)
        message(FATAL_ERROR "no manual page ${page} in ${MAN_DIR}")
    endif()
endforeach()

# The sections written by hand, which help2man took in.
foreach(section EXAMPLES FILES ENVIRONMENT "EXIT STATUS")
    if(NOT pl46 MATCHES "\n\\.SH \"?${section}\"?\n")
        message(FATAL_ERROR "pl46.1 has no ${section} section")
    endif()
endforeach()

# As man shows a page on an 80-column terminal, with every warning on.
foreach(page ${pages})
    execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z -rLL=78n ${MAN_DIR}/${page}
                    RESULT_VARIABLE status ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "${page} does not format cleanly:\n${warnings}")
    endif()
endforeach()

# "-" for standard input and output is in the commands' help.
foreach(phrase "standard input" "standard output")
    if(NOT pl46 MATCHES "\\\\-'?: ${phrase}")
        message(FATAL_ERROR "pl46.1 does not say that - names ${phrase}")
    endif()
endforeach()
