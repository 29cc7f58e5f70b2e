# The program as a screen reader meets it over the desktop's accessibility bus (AT-SPI), on an
# X server of its own. Skipped where the bus or its Python bindings are not installed.
if(TARGET UnitConverter)
  add_test(NAME atspi_screen_reader_view
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run.sh $<TARGET_FILE:UnitConverter>)
  set_tests_properties(atspi_screen_reader_view PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
