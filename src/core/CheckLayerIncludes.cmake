cmake_minimum_required(VERSION 3.25)
# Fails when a file of core layer LAYER includes a header of a layer outside
# ALLOWED; on success touches STAMP.
foreach(file IN LISTS FILES)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z0-9_]+)/.*" "\\1" used "${line}")
        if(NOT used IN_LIST ALLOWED)
            message(FATAL_ERROR "${file}: core layer '${LAYER}' includes '${used}/', "
                                "which it does not link (it may use: ${ALLOWED})")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
