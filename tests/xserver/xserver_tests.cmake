# Tests on a private X server with a window manager (tests/xserver/with-x-session.sh): the
# window tests once more under xcb, and the end-to-end suite that drives the built program with
# real keys and clicks. Label "xcb": the test command runs them after the headless tests.
if(TARGET test_gui AND TARGET UnitConverter)
  # Debian's interpreter, whatever else stands first on the search path.
  set(Python3_ROOT_DIR /usr)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(x_session sh ${CMAKE_CURRENT_LIST_DIR}/with-x-session.sh)
  add_test(NAME gui_on_x_server COMMAND ${x_session} $<TARGET_FILE:test_gui>)
  add_test(NAME end_to_end
           COMMAND ${x_session} ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/e2e/end_to_end_test.py
                   $<TARGET_FILE:UnitConverter>)
  set_tests_properties(gui_on_x_server end_to_end PROPERTIES
    LABELS xcb ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 600)
endif()
