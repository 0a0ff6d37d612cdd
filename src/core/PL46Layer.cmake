# pl46_core_layer(NAME SOURCES file... [DEPENDS layer...])
# Declares the core layer NAME (folder NAME/, library pl46_NAME) and what it
# may use; the include check is derived from the same list.
set(PL46_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

function(pl46_core_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    set(target pl46_${name})
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src/core)
    target_link_libraries(${target} PUBLIC pl46_options)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)

    # The layers this one may include: itself and everything below its dependencies.
    set(allowed ${name})
    foreach(dep IN LISTS arg_DEPENDS)
        if(NOT TARGET pl46_${dep})
            message(FATAL_ERROR "core layer ${name} names ${dep}, which is not below it")
        endif()
        target_link_libraries(${target} PUBLIC pl46_${dep})
        get_property(below GLOBAL PROPERTY PL46_LAYER_ALLOWED_${dep})
        list(APPEND allowed ${below})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY PL46_LAYER_ALLOWED_${name} ${allowed})
    set_property(GLOBAL APPEND PROPERTY PL46_CORE_LAYERS ${target})

    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(files ${arg_SOURCES} ${headers})
    list(TRANSFORM files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DLAYER=${name}" "-DALLOWED=${allowed}" "-DFILES=${files}"
                "-DSTAMP=${stamp}" -P ${PL46_LAYER_CHECK}
        DEPENDS ${files} ${PL46_LAYER_CHECK}
        COMMENT "Checking that core layer ${name} includes only the layers it links"
        VERBATIM)
    add_custom_target(${target}_layer_check DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer_check)

    # A symbol taken from a layer above fails this link.
    if(NOT WIN32 AND NOT APPLE AND NOT PL46_SANITIZE)
        add_library(${target}_link_check SHARED $<TARGET_OBJECTS:${target}>)
        target_link_libraries(${target}_link_check PRIVATE Threads::Threads)
        foreach(dep IN LISTS arg_DEPENDS)
            target_link_libraries(${target}_link_check PRIVATE pl46_${dep})
        endforeach()
        target_link_options(${target}_link_check PRIVATE -Wl,--no-undefined)
    endif()
endfunction()
