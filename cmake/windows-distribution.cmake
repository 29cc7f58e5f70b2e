# The Windows distribution, built with the programs: the installer (NSIS, makensis from Debian)
# and the portable zip, both at the top of the build folder:
#   ambrel-unit-converter-5.1.0-setup.exe, ambrel-unit-converter-5.1.0-windows-x64.zip
find_program(AMBREL_MAKENSIS makensis REQUIRED)
find_program(AMBREL_ZIP zip REQUIRED)
set(ambrel_dist_name ambrel-unit-converter-${PROJECT_VERSION})
set(AMBREL_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/${ambrel_dist_name}-setup.exe)
set(AMBREL_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/${ambrel_dist_name}-windows-x64.zip)
set(ambrel_dist_files ${CMAKE_BINARY_DIR}/windows/dist)

# The README, one text for the installed copy and one for the zip's, from one template: they
# differ in what the copy is and how it is removed.
set(AMBREL_README_FILES "\nuninstall.exe          removes the installation, as Apps & features does")
set(AMBREL_README_COPY [=[Setup (ambrel-unit-converter-${PROJECT_VERSION}-setup.exe) installed this copy with a Start-menu
shortcut and an entry in Apps & features, where it is uninstalled again. The same programs run
without installation from the portable zip (ambrel-unit-converter-${PROJECT_VERSION}-windows-x64.zip).]=])
string(CONFIGURE "${AMBREL_README_COPY}" AMBREL_README_COPY)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/README.txt.in ${ambrel_dist_files}/README-installed.txt @ONLY)
set(AMBREL_README_FILES "")
set(AMBREL_README_COPY [=[This zip is the portable copy: both programs run on 64-bit Windows 10 and 11 as they are, from
any folder, and need no installation and no other files. The installer
(ambrel-unit-converter-${PROJECT_VERSION}-setup.exe) puts them into Program Files for everyone, or
into your own programs folder for you only, with a Start-menu shortcut and an entry in Apps &
features. To keep the settings on a stick with the programs, put an empty UnitConverter.INI
beside them.]=])
string(CONFIGURE "${AMBREL_README_COPY}" AMBREL_README_COPY)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/README.txt.in ${ambrel_dist_files}/README-portable.txt @ONLY)

# The licence and the READMEs as Windows text (CRLF), under the names the folder shows.
set(ambrel_installed_readme ${ambrel_dist_files}/installed/README.txt)
set(ambrel_portable_readme ${ambrel_dist_files}/portable/README.txt)
add_custom_command(OUTPUT ${ambrel_dist_files}/LICENSE.txt ${ambrel_installed_readme} ${ambrel_portable_readme}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ambrel_dist_files}/installed ${ambrel_dist_files}/portable
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/LICENSE -DOUT=${ambrel_dist_files}/LICENSE.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${ambrel_dist_files}/README-installed.txt -DOUT=${ambrel_installed_readme}
          -P ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${ambrel_dist_files}/README-portable.txt -DOUT=${ambrel_portable_readme}
          -P ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${ambrel_dist_files}/README-installed.txt
          ${ambrel_dist_files}/README-portable.txt ${CMAKE_SOURCE_DIR}/cmake/windows-text.cmake
  VERBATIM)

# The picture beside the welcome and finish pages: the program icon on the banner's blue.
set(ambrel_side_picture ${CMAKE_BINARY_DIR}/windows/installer-side.bmp)
set(ambrel_side_sources ${CMAKE_SOURCE_DIR}/res/images/app-icon-128.png ${CMAKE_SOURCE_DIR}/res/images/banner.png)
add_custom_command(OUTPUT ${ambrel_side_picture}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/installer-side-picture.py ${ambrel_side_picture}
          ${ambrel_side_sources}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/installer-side-picture.py ${ambrel_side_sources}
  VERBATIM)

# The Start-menu shortcut's comment and the installer's version texts in each of its languages.
set(ambrel_installer_texts ${CMAKE_BINARY_DIR}/windows/installer-catalogue-texts.nsh)
set(ambrel_descriptions ${CMAKE_SOURCE_DIR}/dist/windows/descriptions.txt)
add_custom_command(OUTPUT ${ambrel_installer_texts}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/windows-languages.py installer ${AMBREL_PO_DIR}
          ${ambrel_descriptions} ${CMAKE_SOURCE_DIR}/dist/windows/installer-languages.nsh ${PROJECT_VERSION}
          ${ambrel_installer_texts}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/windows-languages.py ${ambrel_descriptions}
          ${CMAKE_SOURCE_DIR}/dist/windows/installer-languages.nsh ${AMBREL_PO_DIR}/LINGUAS ${ambrel_po_files}
  VERBATIM)

# Warnings fail the build: among them a text missing in one of the installer's languages.
add_custom_command(OUTPUT ${AMBREL_WINDOWS_SETUP}
  COMMAND ${AMBREL_MAKENSIS} -V2 -WX -DVERSION=${PROJECT_VERSION} -DPROGRAMS=${CMAKE_BINARY_DIR}
          -DLICENSE_FILE=${ambrel_dist_files}/LICENSE.txt -DREADME_FILE=${ambrel_installed_readme}
          -DICON=${AMBREL_WINDOWS_ICON} -DSIDE_PICTURE=${ambrel_side_picture}
          -DCATALOGUE_TEXTS=${ambrel_installer_texts} -DOUTFILE=${AMBREL_WINDOWS_SETUP}
          ${CMAKE_SOURCE_DIR}/dist/windows/installer.nsi
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/windows/installer.nsi ${CMAKE_SOURCE_DIR}/dist/windows/installer-languages.nsh
          UnitConverter ambrel-convert ${ambrel_dist_files}/LICENSE.txt ${ambrel_installed_readme}
          ${AMBREL_WINDOWS_ICON} ${ambrel_side_picture} ${ambrel_installer_texts}
  VERBATIM)

# The zip holds one folder named after the release, with the programs, the licence and the README.
add_custom_command(OUTPUT ${AMBREL_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ambrel_dist_files}/${ambrel_dist_name} ${AMBREL_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ambrel_dist_files}/${ambrel_dist_name}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:UnitConverter> $<TARGET_FILE:ambrel-convert>
          ${ambrel_dist_files}/LICENSE.txt ${ambrel_portable_readme} ${ambrel_dist_files}/${ambrel_dist_name}
  COMMAND ${CMAKE_COMMAND} -E chdir ${ambrel_dist_files} ${AMBREL_ZIP} -q -X -r ${AMBREL_WINDOWS_ZIP} ${ambrel_dist_name}
  DEPENDS UnitConverter ambrel-convert ${ambrel_dist_files}/LICENSE.txt ${ambrel_portable_readme}
  VERBATIM)

add_custom_target(ambrel_windows_distribution ALL DEPENDS ${AMBREL_WINDOWS_SETUP} ${AMBREL_WINDOWS_ZIP})
