file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)

# All sources below a folder. It is an object library, so that files which only register something are linked too.
function(fernhollow_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(fernhollow_program name)
  cmake_parse_arguments(program "" "" "SOURCES;LAYERS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${program_SOURCES})
  if(NOT sources)
    return()
  endif()

  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${program_LAYERS})
endfunction()
