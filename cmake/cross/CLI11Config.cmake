# CLI11 for the cross build. It is headers only, so a copy of the build
# machine's headers serves the target; CLI11's own package would add all of
# /usr/include, whose C library headers are the build machine's.
if(NOT TARGET CLI11::CLI11)
    set(pl46_cli11_include ${CMAKE_BINARY_DIR}/cli11/include)
    file(COPY /usr/include/CLI DESTINATION ${pl46_cli11_include})
    add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
    set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${pl46_cli11_include})
endif()
