# The controller simulator: its protocol unit (tested in tests/transfer) and the
# program that runs it on a pseudo-terminal.
add_library(dad370_sim_core STATIC ${CMAKE_CURRENT_LIST_DIR}/ControllerSim.cpp)
target_include_directories(dad370_sim_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(dad370_sim_core PUBLIC transfer)

add_executable(dad370-sim ${CMAKE_CURRENT_LIST_DIR}/dad370-sim.cpp)
target_link_libraries(dad370-sim PRIVATE dad370_sim_core model)
