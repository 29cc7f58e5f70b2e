# The Windows distribution, built with the programs: the installer (NSIS, makensis from Debian)
# and the portable zip, both at the top of the build folder:
#   ambrel-unit-converter-5.1.0-setup.exe, ambrel-unit-converter-5.1.0-windows-x64.zip
find_program(AMBREL_MAKENSIS makensis REQUIRED)
find_program(AMBREL_ZIP zip REQUIRED)
set(ambrel_dist_name ambrel-unit-converter-${PROJECT_VERSION})
set(AMBREL_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/${ambrel_dist_name}-setup.exe)
set(AMBREL_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/${ambrel_dist_name}-windows-x64.zip)
set(ambrel_dist_files ${CMAKE_BINARY_DIR}/windows/dist)

# The licence and the README as Windows text (CRLF), under the names the folder shows.
add_custom_command(OUTPUT ${ambrel_dist_files}/LICENSE.txt ${ambrel_dist_files}/README.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ambrel_dist_files}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/LICENSE -DOUT=${ambrel_dist_files}/LICENSE.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/dist/windows/README.txt -DOUT=${ambrel_dist_files}/README.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/dist/windows/README.txt
          ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  VERBATIM)

add_custom_command(OUTPUT ${AMBREL_WINDOWS_SETUP}
  COMMAND ${AMBREL_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DPROGRAMS=${CMAKE_BINARY_DIR}
          -DLICENSE_FILE=${ambrel_dist_files}/LICENSE.txt -DREADME_FILE=${ambrel_dist_files}/README.txt
          -DICON=${AMBREL_WINDOWS_ICON} -DOUTFILE=${AMBREL_WINDOWS_SETUP}
          ${CMAKE_SOURCE_DIR}/dist/windows/installer.nsi
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/windows/installer.nsi UnitConverter ambrel-convert
          ${ambrel_dist_files}/LICENSE.txt ${ambrel_dist_files}/README.txt ${AMBREL_WINDOWS_ICON}
  VERBATIM)

# The zip holds one folder named after the release, with the same four files.
add_custom_command(OUTPUT ${AMBREL_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ambrel_dist_files}/${ambrel_dist_name} ${AMBREL_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ambrel_dist_files}/${ambrel_dist_name}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:UnitConverter> $<TARGET_FILE:ambrel-convert>
          ${ambrel_dist_files}/LICENSE.txt ${ambrel_dist_files}/README.txt ${ambrel_dist_files}/${ambrel_dist_name}
  COMMAND ${CMAKE_COMMAND} -E chdir ${ambrel_dist_files} ${AMBREL_ZIP} -q -X -r ${AMBREL_WINDOWS_ZIP} ${ambrel_dist_name}
  DEPENDS UnitConverter ambrel-convert ${ambrel_dist_files}/LICENSE.txt ${ambrel_dist_files}/README.txt
  VERBATIM)

add_custom_target(ambrel_windows_distribution ALL DEPENDS ${AMBREL_WINDOWS_SETUP} ${AMBREL_WINDOWS_ZIP})
