# The layers, enforced by the build. Every folder is one library, and a target's include path
# holds only the folders it may use: each folder is reached through an include root of its own
# in the build tree that holds that folder alone (a symbolic link named as the folder). So
# `#include "catalogue/catalogue.h"` is found by the targets that link the catalogue, and by no
# other: a core file that includes a window's header, or Qt's, does not compile. The windows
# (app/, preferences/, info/, res/, shared/) see the platform layer's backend-neutral headers
# only: Qt is a private dependency of the Qt backend, and the backends' own folders (platform/qt/,
# platform/win32/) are left out of the platform's root, so a window that includes Qt or a
# backend does not compile either.

# Sets `out` to the include root of `folder` (a folder of the source tree). With EXCEPT, the
# root holds the folder's entries but the subfolders named after it: a link each, refreshed
# when the folder's entries change.
function(ambrel_include_root folder out)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT")
  string(REPLACE "/" "-" name ${folder})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT arg_EXCEPT)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    set(${out} ${root} PARENT_SCOPE)
    return()
  endif()
  # A link to the whole folder from an earlier configuration would let the entries below
  # land in the source tree.
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
  file(REMOVE_RECURSE ${link})
  file(MAKE_DIRECTORY ${link})
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_SOURCE_DIR}/${folder}/*)
  foreach(entry ${entries})
    if(NOT entry IN_LIST arg_EXCEPT)
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder}/${entry} ${link}/${entry} SYMBOLIC)
    endif()
  endforeach()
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
