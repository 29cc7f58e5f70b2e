# Pieces of the Windows build: the programs' version resource and icon, and GoogleTest built
# for Windows from Debian's source package.
enable_language(RC)
# The programs at the top of the build folder: build-windows/ambrel-convert.exe.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The release programs go without the debug sections the static runtime brings along (about half
# of each program); the Linux package strips its own when it is built.
add_link_options($<$<CONFIG:Release>:-s>)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# The program icon, from the PNG pictures the Linux build installs.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ambrel_icon_sizes 16 24 32 48 64 128 256)
list(TRANSFORM ambrel_icon_sizes REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/res/images/app-icon-\\1.png"
     OUTPUT_VARIABLE ambrel_icon_pictures)
set(AMBREL_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows/app-icon.ico)
add_custom_command(OUTPUT ${AMBREL_WINDOWS_ICON}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/png-to-ico.py ${AMBREL_WINDOWS_ICON} ${ambrel_icon_pictures}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/png-to-ico.py ${ambrel_icon_pictures} VERBATIM)
add_custom_target(ambrel_windows_icon DEPENDS ${AMBREL_WINDOWS_ICON})

# Gives the program `target` its version resource (5.1.0, the product, the maker) and the icon.
# With NO_ICON the icon comes with the windows' pictures (res/windows/pictures.rc.in): the
# pictures of a program's icons are numbered per resource script, so all icons of a program
# stand in one script.
function(ambrel_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "NO_ICON" "" "")
  set(ambrel_rc_name ${target})
  set(ambrel_rc_file ${target}.exe)
  set(ambrel_rc_description ${description})
  if(arg_NO_ICON)
    set(ambrel_rc_icon_line "")
  else()
    set(ambrel_rc_icon_line "128 ICON \"${AMBREL_WINDOWS_ICON}\"")
  endif()
  # The version texts in every language the catalogues speak (dist/windows/descriptions.txt).
  set(ambrel_rc_languages ${CMAKE_BINARY_DIR}/windows/${target}-languages.rc)
  set(descriptions ${CMAKE_SOURCE_DIR}/dist/windows/descriptions.txt)
  add_custom_command(OUTPUT ${ambrel_rc_languages}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/windows-languages.py version ${AMBREL_PO_DIR} ${descriptions}
            ${target} ${target} ${target}.exe ${PROJECT_VERSION} ${ambrel_rc_languages}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/windows-languages.py ${descriptions} ${AMBREL_PO_DIR}/LINGUAS ${ambrel_po_files}
    VERBATIM)
  add_custom_target(${target}_version_languages DEPENDS ${ambrel_rc_languages})
  set(rc ${CMAKE_BINARY_DIR}/windows/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/program-resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} ambrel_windows_icon ${target}_version_languages)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${AMBREL_WINDOWS_ICON};${ambrel_rc_languages}")
endfunction()

# GoogleTest from Debian's source package (googletest), built with the tests for Windows.
set(AMBREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the Windows tests")
# The test programs list their tests under Wine when CTest starts, in the stage's warmed-up
# prefix, never while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
macro(ambrel_googletest_for_windows)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${AMBREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endmacro()

set(AMBREL_LINUX_COMPANION "" CACHE FILEPATH
    "The Linux ambrel-convert, for the test that compares the two companions' batch output")
