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
    # The objects go to whoever links the layer, by way of an interface target, so that a program
    # that links a layer directly gets them once.
    set(objects ${target}_objects)
    add_library(${objects} OBJECT ${sources})
    target_include_directories(${objects} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${objects} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
    add_dependencies(${objects} check_includes)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${objects} $<TARGET_OBJECTS:${objects}> ${arg_LIBRARIES})
endfunction()

add_custom_target(check_includes
    COMMAND ${PROJECT_SOURCE_DIR}/tools/scripts/check-includes
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking that includes point one way")
