# A library of every source file under FOLDER. It can include its own headers and those of the libraries that it USES,
# and no others: each library is reached through a link in an include folder of its own.
function(vellmoor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()

    set(window ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET arg_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY ${window}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER} ${window}/${arg_FOLDER} SYMBOLIC)

    add_library(vellmoor_${name} STATIC ${sources})
    target_include_directories(vellmoor_${name} PUBLIC ${window})
    target_link_libraries(vellmoor_${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# The GoogleTest files in tests/NAME, as the program NAME_tests. Its tests run with the environment in the list
# NAME_environment, if there is one.
function(vellmoor_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*Test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} vellmoor_folders GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${${name}_environment}")
endfunction()
