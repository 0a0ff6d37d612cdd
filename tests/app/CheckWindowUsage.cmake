# PL46Win --help and --version print and exit 0 with no display to open, and
# the window itself does need one, so the check truly ran without a display.
# Run as: cmake -DPROGRAM=<PL46Win> -DVERSION=<version> -P CheckWindowUsage.cmake

function(run_without_display)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    set(status "${status}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run_without_display(--version)
if(NOT status EQUAL 0 OR NOT out STREQUAL "PL46Win ${VERSION}\n")
    message(FATAL_ERROR "--version: exit ${status}, printed '${out}' '${err}'")
endif()

foreach(option --help -h)
    run_without_display(${option})
    if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: PL46Win \\[FILE\\]\n"
       OR NOT out MATCHES "PL46Win /m\n")
        message(FATAL_ERROR "${option}: exit ${status}, printed '${out}' '${err}'")
    endif()
endforeach()

# A file named "--help" after "--" is a file to open: the window is wanted.
run_without_display(-- --help)
if(status EQUAL 0)
    message(FATAL_ERROR "PL46Win started without a display: this check proves nothing")
endif()
