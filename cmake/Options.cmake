# Compile options shared by every target of the project.
add_library(skateline_options INTERFACE)
target_compile_options(skateline_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
  # Level generation must reproduce bit for bit: no contraction into fused multiply-add, no fast-math.
  -ffp-contract=off -fno-fast-math)
if(SKATELINE_WERROR)
  target_compile_options(skateline_options INTERFACE -Werror)
endif()
# g++ 12 at -O3 reports standard-library string copies as overflows that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(skateline_options INTERFACE -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict
                                                     -Wno-array-bounds)
endif()
if(SKATELINE_SANITIZE)
  target_compile_options(skateline_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(skateline_options INTERFACE -fsanitize=address,undefined)
  # With clang the same objects carry the fuzzer's coverage: the fuzz targets link in this build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(skateline_options INTERFACE -fsanitize=fuzzer-no-link)
  endif()
endif()
if(SKATELINE_FUZZ)
  # Coverage for the fuzzer in every library; the fuzzer's main joins only the targets.
  target_compile_options(skateline_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
  target_link_options(skateline_options INTERFACE -fsanitize=address,undefined)
endif()
# clang 14 cannot emit the function-type check in coroutines ("Cannot represent a difference
# across sections"); g++ has no such check, so both sanitizer builds check the same.
if((SKATELINE_SANITIZE OR SKATELINE_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(skateline_options INTERFACE -fno-sanitize=function)
endif()
if(SKATELINE_SHIPPING)
  target_compile_definitions(skateline_options INTERFACE SKATELINE_SHIPPING=1)
endif()
target_compile_definitions(skateline_options INTERFACE
  GLM_ENABLE_EXPERIMENTAL
  SKATELINE_VERSION="${PROJECT_VERSION}"
  SKATELINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# One batch per folder: a file joins only the files of its own subsystem, so a new file elsewhere
# never changes which names a batch must keep apart.
function(skateline_unity_by_folder target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(_source ${ARGN})
    get_filename_component(_folder ${_source} DIRECTORY)
    file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${_folder})
    string(MAKE_C_IDENTIFIER "${_folder}" _group)
    set_source_files_properties(${_source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${_group})
  endforeach()
endfunction()

# Every layer globs its own folder: a new file pair joins its layer without editing a list.
function(skateline_layer name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE skateline_options)
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC skateline_options)
  if(SKATELINE_UNITY)
    skateline_unity_by_folder(${name} ${_sources})
  endif()
endfunction()
