# Language level, warnings, sanitizers, and the faster tools where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Exported symbols give the error log's stack traces their names.
set(CMAKE_ENABLE_EXPORTS ON)

# Designated initializers leave members out on purpose, and g++ 12 reports overlapping copies inside
# std::string's own code.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(PIPELOOM_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(PIPELOOM_SANITIZE)
  # Instrumented code makes g++ see uninitialized values that are not there.
  add_compile_options(-fsanitize=${PIPELOOM_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=${PIPELOOM_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
