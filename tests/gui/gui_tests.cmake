# Window tests: every tests/gui/*.cpp joins one program, run headless.
file(GLOB AMBREL_GUI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(AMBREL_GUI_TEST_SOURCES AND TARGET ambrel_gui)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(test_gui ${AMBREL_GUI_TEST_SOURCES})
  target_link_libraries(test_gui PRIVATE ambrel_gui Qt6::Test GTest::gtest)
  target_include_directories(test_gui PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(test_gui PROPERTIES AUTOMOC ON)
  target_compile_definitions(test_gui PRIVATE
    AMBREL_MAKER_SITE="${AMBREL_MAKER_SITE}" AMBREL_PRODUCT_PAGE="${AMBREL_PRODUCT_PAGE}")
  gtest_discover_tests(test_gui DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
