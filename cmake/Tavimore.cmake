# Shared build settings and helpers for every target of the project.

set(TAVIMORE_WARNINGS -Wall -Wextra)
if(TAVIMORE_WERROR)
  list(APPEND TAVIMORE_WARNINGS -Werror)
endif()

# No fast-math anywhere: replays depend on exact IEEE arithmetic.
set(TAVIMORE_CXX_FLAGS ${TAVIMORE_WARNINGS} -fno-fast-math -ffp-contract=off)

# lld links the large sanitizer test programs several times faster than ld.bfd.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TAVIMORE_HAS_LLD)
if(TAVIMORE_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(TAVIMORE_SANITIZE)
  set(TAVIMORE_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${TAVIMORE_SAN_FLAGS})
  add_link_options(${TAVIMORE_SAN_FLAGS})
endif()

# A project library: every .cpp below the given folders (relative to src/).
# Classes register themselves with the class registry from static objects in
# their .cpp files, so project libraries are always linked whole (see
# tavimore_link) and no registration is dropped by the linker.
function(tavimore_add_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${TAVIMORE_CXX_FLAGS})
  add_dependencies(${name} tavimore_layers)
  tavimore_use_pch(${name} tavimore_pch)
endfunction()

# Precompiled standard headers (and GoogleTest's for the tests): a third of a
# typical file's compile time is parsing them. Each set is compiled once and
# reused by every target with the same flags; CMAKE_DISABLE_PRECOMPILE_HEADERS
# turns them off (a file must still include what it uses).
set(TAVIMORE_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory>
    <optional> <set> <sstream> <string> <string_view> <utility> <variant> <vector>)
function(tavimore_pch_provider name)
  cmake_parse_arguments(P "" "" "HEADERS;DEFINITIONS;LIBS" ${ARGN})
  if(NOT EXISTS "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(WRITE "${PROJECT_BINARY_DIR}/${name}.cpp" "// The file its precompiled headers are made for.\n")
  endif()
  add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
  target_compile_options(${name} PRIVATE ${TAVIMORE_CXX_FLAGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  if(P_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${P_DEFINITIONS})
  endif()
  if(P_LIBS)
    target_link_libraries(${name} PRIVATE ${P_LIBS})
  endif()
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()
function(tavimore_use_pch target provider)
  if(TARGET ${provider} AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${provider})
  endif()
endfunction()

# Fails the build when an include of src/ crosses a layer upward (the layers
# are listed in cmake/CheckLayers.cmake). Every project library waits for it;
# it runs again whenever a source file changes.
function(tavimore_check_layers)
  set(src "${PROJECT_SOURCE_DIR}/src")
  set(stamp "${PROJECT_BINARY_DIR}/layers.checked")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src}/*.h" "${src}/*.cpp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${src}" "-DSTAMP=${stamp}"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake"
    DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake"
    COMMENT "Checking that no include crosses a layer upward"
    VERBATIM)
  add_custom_target(tavimore_layers ALL DEPENDS "${stamp}")
endfunction()

# Links project libraries whole-archive (consistently everywhere, which CMake requires).
function(tavimore_link target scope)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# A GoogleTest executable from every .cpp below the given folders of tests/,
# registered with CTest test by test.
function(tavimore_add_test_suite name)
  cmake_parse_arguments(T "" "" "DIRS;LIBS;PROPERTIES" ${ARGN})
  find_package(GTest REQUIRED)
  set(sources)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${TAVIMORE_CXX_FLAGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  # Tests read our asset files from the source tree, whatever the working folder.
  target_compile_definitions(${name} PRIVATE TAVIMORE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
                             TAVIMORE_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  tavimore_link(${name} PRIVATE ${T_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  tavimore_use_pch(${name} tavimore_pch_tests)
  include(GoogleTest)
  if(T_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${T_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A Google Benchmark executable from every .cpp below the given folders of bench/.
function(tavimore_add_benchmark name)
  cmake_parse_arguments(B "" "" "DIRS;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  set(sources)
  foreach(dir IN LISTS B_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${TAVIMORE_CXX_FLAGS})
  tavimore_link(${name} PRIVATE ${B_LIBS})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main)
  tavimore_use_pch(${name} tavimore_pch)
endfunction()
