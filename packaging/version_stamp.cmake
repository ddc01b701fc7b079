# The version and the checkout's commit, refreshed on every build.
find_package(Git QUIET)
set(_version_cpp ${CMAKE_CURRENT_BINARY_DIR}/version_info.cpp)
add_custom_target(lagoonetta_version
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DOUT=${_version_cpp} -DVERSION=${PROJECT_VERSION}
          -DGIT=${GIT_EXECUTABLE} -P ${CMAKE_CURRENT_LIST_DIR}/write_version.cmake
  BYPRODUCTS ${_version_cpp}
  COMMENT "Reading the version"
  VERBATIM)
# lagoonetta_version_stamp(PROGRAM...): the programs that print it.
function(lagoonetta_version_stamp)
  foreach(_program IN LISTS ARGN)
    target_sources(${_program} PRIVATE ${_version_cpp})
    add_dependencies(${_program} lagoonetta_version)
  endforeach()
endfunction()

