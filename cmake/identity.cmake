# What the program says about itself, defined once: the version (from project()), the maker's
# site, the program's page and the reverse-DNS application id built from the site. The programs
# read them from one generated header; the desktop entry and the metainfo are named after the id.
set(AMBREL_MAKER_SITE "https://ambrel.example/" CACHE STRING
    "Address the banner pictures open in the default browser; its host names the application id")
set(AMBREL_PRODUCT_PAGE "https://ambrel.example/unit-converter/" CACHE STRING
    "Address of the program's page, shown and opened by the About window's link")

# https://www.ambrel.example/ -> example.ambrel.unitconverter: the maker's domain reversed, in
# lower case as AppStream asks. A "www." prefix is no part of the domain; "-" may not stand in
# an id element, so it becomes "_".
string(REGEX REPLACE "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+).*$" "\\1" AMBREL_MAKER_DOMAIN "${AMBREL_MAKER_SITE}")
string(TOLOWER "${AMBREL_MAKER_DOMAIN}" AMBREL_MAKER_DOMAIN)
string(REGEX REPLACE "^www\\." "" AMBREL_MAKER_DOMAIN "${AMBREL_MAKER_DOMAIN}")
string(REPLACE "-" "_" ambrel_id_domain "${AMBREL_MAKER_DOMAIN}")
if(NOT ambrel_id_domain MATCHES "^[a-z_][a-z0-9_]*(\\.[a-z_][a-z0-9_]*)+$")
  message(FATAL_ERROR "AMBREL_MAKER_SITE (${AMBREL_MAKER_SITE}) names no domain to build the application id from")
endif()
string(REPLACE "." ";" ambrel_id_labels "${ambrel_id_domain}")
list(REVERSE ambrel_id_labels)
list(JOIN ambrel_id_labels "." ambrel_id_domain)
set(AMBREL_APP_ID "${ambrel_id_domain}.unitconverter")

configure_file(${CMAKE_CURRENT_LIST_DIR}/program_identity.h.in
               ${CMAKE_BINARY_DIR}/generated/program_identity.h @ONLY)
add_library(ambrel_identity INTERFACE)
target_include_directories(ambrel_identity INTERFACE ${CMAKE_BINARY_DIR}/generated)
