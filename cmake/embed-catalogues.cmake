# Writes a C++ source holding compiled catalogues as bytes (cmake/translations.cmake,
# ambrel_embed_catalogues): cmake -DOUTPUT=file.cpp -DFUNCTION=Name -DCODES=de,fr -DFILES=a.mo,b.mo -P this
string(REPLACE "," ";" codes "${CODES}")
string(REPLACE "," ";" files "${FILES}")
set(arrays "")
set(rows "")
set(index 0)
foreach(file ${files})
  list(GET codes ${index} code)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  # Sixty bytes a line, as a compiler reads long lines slowly.
  string(REGEX REPLACE "(('\\\\x..',){60})" "\\1\n    " bytes "${bytes}")
  file(SIZE ${file} size)
  string(APPEND arrays "const char kCatalogue${index}[] = {\n    ${bytes}};\n")
  string(APPEND rows "    {\"${code}\", {kCatalogue${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  set(body "std::span<const EmbeddedCatalogue> ${FUNCTION}() { return {}; }")
else()
  set(body "${arrays}const EmbeddedCatalogue kCatalogues[] = {\n${rows}};\n\n} // namespace\n\nstd::span<const EmbeddedCatalogue> ${FUNCTION}() { return kCatalogues; }")
  set(body "namespace {\n\n${body}")
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "// Written by cmake/embed-catalogues.cmake: the compiled catalogues' bytes.
#include \"language/embedded_catalogues.h\"

namespace ambrel {

${body}

} // namespace ambrel
" @ONLY)
