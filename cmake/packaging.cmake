# What `cmake --install` puts in place, and the Debian package built from it with CPack:
# the two programs, the desktop entry, the icons and the metainfo named after the application
# id, the compiled catalogues, the manual pages, the companion's bash completion and the
# copyright file.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(AMBREL_PACKAGE_NAME ambrel-unit-converter)
set(AMBREL_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
# The software centres show the screenshots of docs/ as published on the program's page.
set(AMBREL_SCREENSHOT_BASE "${AMBREL_PRODUCT_PAGE}screenshots/")

# `cmake --install` writes install_manifest.txt, which names the files only. The folders it
# creates are recorded beside it, in install_folders.txt, the first time an installation creates
# them, so that an uninstallation can remove exactly those (README: Install, package, uninstall).
# Each install() rule names its folder here; the record is taken before the first file goes.
set(ambrel_folder_record ${CMAKE_BINARY_DIR}/install-folders.cmake)
install(CODE "include(\"${ambrel_folder_record}\")")
function(ambrel_install_folder folder)
  while(NOT folder STREQUAL "" AND NOT folder STREQUAL ".")
    set_property(GLOBAL APPEND PROPERTY AMBREL_INSTALL_FOLDERS ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endfunction()

# Manual pages and the changelog go compressed, as Debian ships them; -n keeps the bytes
# independent of the build time. They are compressed when the build folder is configured, as
# their sources are configured then too: installing needs no build step beyond the programs.
find_program(AMBREL_GZIP gzip REQUIRED)
function(ambrel_compress source target)
  execute_process(COMMAND ${AMBREL_GZIP} -9 -n -c ${source} OUTPUT_FILE ${target}.new COMMAND_ERROR_IS_FATAL ANY)
  file(COPY_FILE ${target}.new ${target} ONLY_IF_DIFFERENT)
  file(REMOVE ${target}.new)
endfunction()

function(ambrel_manual_page page)
  configure_file(${CMAKE_SOURCE_DIR}/dist/man/${page}.in ${AMBREL_DIST_DIR}/man/${page} @ONLY)
  ambrel_compress(${AMBREL_DIST_DIR}/man/${page} ${AMBREL_DIST_DIR}/man/${page}.gz)
  install(FILES ${AMBREL_DIST_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  ambrel_install_folder(${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

if(TARGET ambrel-convert)
  install(TARGETS ambrel-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  ambrel_install_folder(${CMAKE_INSTALL_BINDIR})
  ambrel_manual_page(ambrel-convert.1)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/completion/ambrel-convert.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ambrel-convert)
  ambrel_install_folder(${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

if(TARGET UnitConverter)
  install(TARGETS UnitConverter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  ambrel_install_folder(${CMAKE_INSTALL_BINDIR})
  ambrel_manual_page(UnitConverter.1)
  # English when the build folder is configured; the translations merged in when the programs
  # are built (msgfmt finds the metainfo's rules by the name's .metainfo.xml).
  configure_file(${CMAKE_SOURCE_DIR}/dist/unit-converter.desktop.in
                 ${AMBREL_DIST_DIR}/english/${AMBREL_APP_ID}.desktop @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/dist/unit-converter.metainfo.xml.in
                 ${AMBREL_DIST_DIR}/english/${AMBREL_APP_ID}.metainfo.xml @ONLY)
  ambrel_merge_translations(desktop ${AMBREL_DIST_DIR}/english/${AMBREL_APP_ID}.desktop
                            ${AMBREL_DIST_DIR}/${AMBREL_APP_ID}.desktop)
  ambrel_merge_translations(xml ${AMBREL_DIST_DIR}/english/${AMBREL_APP_ID}.metainfo.xml
                            ${AMBREL_DIST_DIR}/${AMBREL_APP_ID}.metainfo.xml)
  add_custom_target(ambrel_translated_entries ALL
    DEPENDS ${AMBREL_DIST_DIR}/${AMBREL_APP_ID}.desktop ${AMBREL_DIST_DIR}/${AMBREL_APP_ID}.metainfo.xml)
  add_dependencies(UnitConverter ambrel_translated_entries)
  install(FILES ${AMBREL_DIST_DIR}/${AMBREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${AMBREL_DIST_DIR}/${AMBREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  ambrel_install_folder(${CMAKE_INSTALL_DATADIR}/applications)
  ambrel_install_folder(${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/res/images/app-icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${AMBREL_APP_ID}.png)
    ambrel_install_folder(${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The compiled catalogues (cmake/translations.cmake), where gettext's tools and the program look
# for them: share/locale/LANG/LC_MESSAGES/.
if(NOT WIN32)
  foreach(code file IN ZIP_LISTS AMBREL_TRANSLATED AMBREL_CATALOGUE_FILES)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${code}/LC_MESSAGES)
    ambrel_install_folder(${CMAKE_INSTALL_LOCALEDIR}/${code}/LC_MESSAGES)
  endforeach()
endif()

# The copyright file in Debian's machine-readable form, its licence text taken from LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE ambrel_license)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" ambrel_license "${ambrel_license}")
string(REGEX REPLACE "\n\n" "\n.\n" ambrel_license "${ambrel_license}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" ambrel_license " ${ambrel_license}")
file(WRITE ${AMBREL_DIST_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Ambrel Unit Converter
Source: ${AMBREL_PRODUCT_PAGE}

Files: *
Copyright: 2026 Ambrel
License: Expat
${ambrel_license}")
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${AMBREL_DIST_DIR}/changelog @ONLY)
ambrel_compress(${AMBREL_DIST_DIR}/changelog ${AMBREL_DIST_DIR}/changelog.gz)
install(FILES ${AMBREL_DIST_DIR}/copyright ${AMBREL_DIST_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${AMBREL_PACKAGE_NAME})
ambrel_install_folder(${CMAKE_INSTALL_DATADIR}/doc/${AMBREL_PACKAGE_NAME})

# The record of the folders an installation into a prefix created (not a staging DESTDIR, as
# CPack's): each folder that is not there yet, once. Read back deepest first, by `sort -r`.
get_property(ambrel_install_folders GLOBAL PROPERTY AMBREL_INSTALL_FOLDERS)
list(REMOVE_DUPLICATES ambrel_install_folders)
file(WRITE ${ambrel_folder_record} "if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
  set(record \"${CMAKE_BINARY_DIR}/install_folders.txt\")
  set(recorded \"\")
  if(EXISTS \"\${record}\")
    file(STRINGS \"\${record}\" recorded)
  endif()
  foreach(folder . ${ambrel_install_folders})
    get_filename_component(path \"\${folder}\" ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    list(FIND recorded \"\${path}\" at)
    if(NOT IS_DIRECTORY \"\${path}\" AND at EQUAL -1)
      file(APPEND \"\${record}\" \"\${path}\\n\")
    endif()
  endforeach()
endif()
")

# The Debian package: `cpack -G DEB` in the build folder, with the prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${AMBREL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR Ambrel)
set(CPACK_PACKAGE_CONTACT "Ambrel team <unit-converter@${AMBREL_MAKER_DOMAIN}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop unit converter with fractions and custom units")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${AMBREL_PRODUCT_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The completion of ambrel-convert does nothing without bash's completion framework.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
# The summary line comes first, from CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ambrel Unit Converter converts values between units of 35 categories, from
Acceleration to Volume (Dry): pick a category and two units, type a value, and
the result appears at once. Values may be decimals, exponents, fractions (7/8)
or mixed numbers (2+3/4); results are shown in AutoFormat, Scientific or Fixed
notation, or as fractions of 1/2 to 1/128 (5+11/16). Up to five categories and
ten units per category may be added. A unit is found by part of its name or
symbol, the two units swap with one key, the value and the result are copied
with their units, and up to nine favourite pairs of units are a key away.

The package also holds ambrel-convert, which converts on the command line and
in batches exactly as the window does, with bash completion of the names.")
include(CPack)
