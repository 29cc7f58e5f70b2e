# The translations: po/LINGUAS names the languages; each po/LANG.po that exists is compiled with
# msgfmt into LANG/LC_MESSAGES/ambrel-unit-converter.mo (a language whose file is not written yet
# is left out, so the tree builds before its translation lands). Linux reads the compiled files
# from the build folder's locale/ or, installed, share/locale/; Windows carries them inside the
# programs, as a C++ source written from their bytes (ambrel_embed_catalogues).
find_program(AMBREL_MSGFMT msgfmt REQUIRED)
set(AMBREL_PO_DIR ${CMAKE_SOURCE_DIR}/po)
set(AMBREL_CATALOGUE_NAME ambrel-unit-converter.mo)

# The codes of a LINGUAS file: one or more a line, # starts a comment.
function(ambrel_read_linguas file out)
  file(STRINGS ${file} lines)
  set(codes)
  foreach(line ${lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(APPEND codes ${words})
  endforeach()
  set(${out} ${codes} PARENT_SCOPE)
endfunction()

ambrel_read_linguas(${AMBREL_PO_DIR}/LINGUAS AMBREL_LINGUAS)
# A .po added or removed configures the build again.
file(GLOB ambrel_po_files CONFIGURE_DEPENDS ${AMBREL_PO_DIR}/*.po)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${AMBREL_PO_DIR}/LINGUAS)
set(AMBREL_TRANSLATED)
foreach(code ${AMBREL_LINGUAS})
  if(EXISTS ${AMBREL_PO_DIR}/${code}.po)
    list(APPEND AMBREL_TRANSLATED ${code})
  endif()
endforeach()

# Compiles PO_DIR/LANG.po for each code into OUTPUT_DIR/LANG/LC_MESSAGES/; `out` names the
# files, in the order of the codes. --check fails the build on a broken format string or header.
function(ambrel_compile_catalogues out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PO_DIR;OUTPUT_DIR" "CODES")
  set(files)
  foreach(code ${arg_CODES})
    set(mo ${arg_OUTPUT_DIR}/${code}/LC_MESSAGES/${AMBREL_CATALOGUE_NAME})
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_OUTPUT_DIR}/${code}/LC_MESSAGES
      COMMAND ${AMBREL_MSGFMT} --check -o ${mo} ${arg_PO_DIR}/${code}.po
      DEPENDS ${arg_PO_DIR}/${code}.po
      COMMENT "Compiling the ${code} catalogue"
      VERBATIM)
    list(APPEND files ${mo})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Writes OUTPUT, a C++ source that defines `std::span<const EmbeddedCatalogue> FUNCTION()` in
# namespace ambrel with the bytes of each compiled catalogue FILES names, under its code.
function(ambrel_embed_catalogues output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FUNCTION" "CODES;FILES")
  list(JOIN arg_CODES "," codes)
  list(JOIN arg_FILES "," files)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${arg_FUNCTION} -DCODES=${codes} -DFILES=${files}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed-catalogues.cmake
    DEPENDS ${arg_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed-catalogues.cmake
    COMMENT "Embedding the catalogues in ${output}"
    VERBATIM)
endfunction()

# The desktop entry's and the metainfo's texts in every translation, merged at build time into
# OUTPUT from the English TEMPLATE (`msgfmt --desktop` or `--xml`, KIND) and the translations of
# po/ that exist (or PO_DIR's, for CODES), which msgfmt reads from a folder of their own beside
# OUTPUT with a LINGUAS of only those.
function(ambrel_merge_translations kind template output)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "PO_DIR" "CODES")
  if(NOT arg_PO_DIR)
    set(arg_PO_DIR ${AMBREL_PO_DIR})
    set(arg_CODES ${AMBREL_TRANSLATED})
  endif()
  set(stage ${output}-po)
  list(JOIN arg_CODES "\n" lines)
  file(CONFIGURE OUTPUT ${stage}/LINGUAS CONTENT "${lines}\n")
  set(copies)
  set(sources)
  foreach(code ${arg_CODES})
    list(APPEND sources ${arg_PO_DIR}/${code}.po)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${arg_PO_DIR}/${code}.po ${stage}/)
  endforeach()
  add_custom_command(OUTPUT ${output}
    ${copies}
    COMMAND ${AMBREL_MSGFMT} --${kind} --template=${template} -d ${stage} -o ${output}
    DEPENDS ${template} ${sources} ${stage}/LINGUAS
    COMMENT "Merging the translations into ${output}"
    VERBATIM)
endfunction()

# The program's catalogues, beside the programs in the build folder; built with them.
ambrel_compile_catalogues(AMBREL_CATALOGUE_FILES PO_DIR ${AMBREL_PO_DIR} OUTPUT_DIR ${AMBREL_PROGRAM_DIR}/locale
                          CODES ${AMBREL_TRANSLATED})
add_custom_target(ambrel_catalogues ALL DEPENDS ${AMBREL_CATALOGUE_FILES})

# The languages the build knows, for the program to offer.
list(TRANSFORM AMBREL_LINGUAS PREPEND "\"" OUTPUT_VARIABLE ambrel_quoted_codes)
list(TRANSFORM ambrel_quoted_codes APPEND "\"")
list(JOIN ambrel_quoted_codes ", " ambrel_quoted_codes)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/translation_codes.cpp CONTENT
"// Written by cmake/translations.cmake from po/LINGUAS.
#include \"language/catalogue_shelf.h\"

namespace ambrel {

const std::vector<std::string>& TranslationCodes() {
    static const std::vector<std::string> codes = {${ambrel_quoted_codes}};
    return codes;
}

} // namespace ambrel
")
