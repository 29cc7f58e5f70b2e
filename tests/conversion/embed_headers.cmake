# Writes the text of the headers named in HEADERS (comma-separated, relative to SOURCE_DIR) into
# OUTPUT, one C++ initializer {"folder/name.h", "text"} a header, every byte of the text as a \x
# escape, so that nothing in a header needs quoting. A test includes it to read the headers'
# comments where the source tree is out of its reach (a Windows build run under Wine).
string(REPLACE "," ";" headers "${HEADERS}")
set(text "// Made by embed_headers.cmake from the headers it names.\n")
foreach(header IN LISTS headers)
  file(READ ${SOURCE_DIR}/${header} bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${bytes}")
  string(APPEND text "{\"${header}\", \"${escaped}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
