# loader_bench: HEX loading and programming through isp-sim; run by hand.
add_executable(loader_bench ${CMAKE_CURRENT_LIST_DIR}/loader_bench.cpp)
target_link_libraries(loader_bench PRIVATE loader platform)
target_compile_definitions(loader_bench PRIVATE ISP_SIM_PATH="$<TARGET_FILE:isp-sim>")
add_dependencies(loader_bench isp-sim)
