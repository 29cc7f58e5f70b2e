# The layers, enforced by the build. Every folder is one library, and a target's include path
# holds only the folders it may use: each folder is reached through an include root of its own
# in the build tree that holds that folder alone (a symbolic link named as the folder). So
# `#include "catalogue/catalogue.h"` is found by the targets that link the catalogue, and by no
# other: a core file that includes a window's header, or Qt's, does not compile.

# Sets `out` to the include root of `folder` (a folder of the source tree).
function(ambrel_include_root folder out)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The library `target` of the current folder, from the sources that follow (headers only when
# none follow); it and the targets that link it see the folder's headers.
function(ambrel_folder_library target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  ambrel_include_root(${folder} root)
  if(ARGN)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${root})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
  endif()
endfunction()
