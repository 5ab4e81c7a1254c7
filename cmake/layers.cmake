# pipeloom_layer(<target> <folder> [BELOW <target>])
#
# One layer of src/ as a library. Its include path holds a link to its own folder and nothing else, so it
# sees only itself and the layers below: an include that points upward does not compile.
function(pipeloom_layer target folder)
  cmake_parse_arguments(arg "" BELOW "" ${ARGN})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${target})

  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${include_dir})
  target_link_libraries(${target} PUBLIC ${arg_BELOW})
endfunction()
