# The desktop program: the platform layer, the windows, their resources and the executable.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

file(GLOB AMBREL_GUI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/app/*.cpp
  ${CMAKE_SOURCE_DIR}/preferences/*.cpp
  ${CMAKE_SOURCE_DIR}/info/*.cpp
  ${CMAKE_SOURCE_DIR}/res/*.cpp)
list(FILTER AMBREL_GUI_SOURCES EXCLUDE REGEX ".*/app/main\\.cpp$")

# The images, compiled in. Their objects go straight into every program that links the GUI:
# in a static library nothing references them and the linker would leave them out.
add_library(ambrel_gui_images OBJECT ${CMAKE_SOURCE_DIR}/res/resources.qrc)
set_target_properties(ambrel_gui_images PROPERTIES AUTORCC ON)
target_link_libraries(ambrel_gui_images PRIVATE Qt6::Core)

add_library(ambrel_gui STATIC ${AMBREL_GUI_SOURCES})
set_target_properties(ambrel_gui PROPERTIES AUTOMOC ON)
target_sources(ambrel_gui INTERFACE $<TARGET_OBJECTS:ambrel_gui_images>)
target_include_directories(ambrel_gui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(ambrel_gui PUBLIC ambrel_core ambrel_identity Qt6::Widgets)
target_compile_definitions(ambrel_gui PRIVATE
  AMBREL_MAKER_SITE="${AMBREL_MAKER_SITE}" AMBREL_PRODUCT_PAGE="${AMBREL_PRODUCT_PAGE}")

add_executable(UnitConverter ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(UnitConverter PRIVATE ambrel_gui)
