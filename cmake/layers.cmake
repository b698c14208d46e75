# zindora_layer(NAME folder... [EXCLUDE regex] [USES target...] [LIBRARIES target...])
#
# Makes the target zindora_NAME from every source below the folders. A layer is an object library
# that hands its objects to whoever links it: components register themselves, and an archive would
# drop the ones that only templates name.
function(zindora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "USES;LIBRARIES")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()

    set(target zindora_${name})
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES} INTERFACE $<TARGET_OBJECTS:${target}>)
    add_dependencies(${target} check_includes)
endfunction()

add_custom_target(check_includes
    COMMAND ${PROJECT_SOURCE_DIR}/tools/scripts/check-includes
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking that includes point one way")
