# The transfer benchmark: run by hand (build/bench/transfer-bench), not by ctest.
add_executable(transfer-bench ${CMAKE_CURRENT_LIST_DIR}/TransferBench.cpp)
target_link_libraries(transfer-bench PRIVATE transfer platform model)
# The do-nothing dialog and boxes of test support.
target_include_directories(transfer-bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
add_dependencies(transfer-bench dad370-sim)
target_compile_definitions(transfer-bench PRIVATE DAD370_SIM_PATH="$<TARGET_FILE:dad370-sim>")
