# The few shapes of target that the project has. Each takes every .cpp file below the calling folder.

function(add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_module(name [PUBLIC targets...] [PRIVATE targets...]): a library, included as "<folder>/File.h".
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 USES "" "" "PUBLIC;PRIVATE")
    folder_sources(sources)
    add_library(${name} STATIC ${sources})
    get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    target_include_directories(${name} PUBLIC ${parent})
    target_link_libraries(${name} PUBLIC ${USES_PUBLIC} PRIVATE ${USES_PRIVATE})
endfunction()

# add_tests(name targets...): a GoogleTest program whose cases ctest runs one by one.
function(add_tests name)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    add_dependencies(${name} content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()

# add_packed_content(name [overlays...]): a target that packs content/ into <build>/<name>. A file in an overlay
# folder replaces or joins those of content/, so a test's fixture holds only what differs.
function(add_packed_content name)
    set(folders ${PROJECT_SOURCE_DIR}/content)
    foreach(overlay IN LISTS ARGN)
        get_filename_component(overlay ${overlay} ABSOLUTE)
        list(APPEND folders ${overlay})
    endforeach()
    list(TRANSFORM folders APPEND /* OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # The list is itself an input, so that deleting a source packs again.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.sources)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}" @ONLY)

    set(output ${PROJECT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${output}/.packed
        COMMAND pack --out ${output} ${folders}
        COMMAND ${CMAKE_COMMAND} -E touch ${output}/.packed
        DEPENDS pack ${listing} ${sources}
        COMMENT "Packing ${name}" VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${output}/.packed)
    if(ARGN)
        add_dependencies(${name} content) # Lets it render the art they share, once.
    endif()
endfunction()
