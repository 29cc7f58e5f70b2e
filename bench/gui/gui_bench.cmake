# Window benchmarks: every bench/gui/*.cpp joins one Google Benchmark program, run headless.
file(GLOB AMBREL_GUI_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(AMBREL_GUI_BENCH_SOURCES AND TARGET ambrel_gui)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(bench_gui ${AMBREL_GUI_BENCH_SOURCES})
  target_link_libraries(bench_gui PRIVATE ambrel_gui Qt6::Test benchmark::benchmark)
endif()
