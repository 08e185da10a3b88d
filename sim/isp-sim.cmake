# isp-sim: a boot-loader simulator on a pseudo-terminal; its logic is a library
# of its own so the tests can drive it byte by byte.
add_library(isp_sim_core STATIC ${CMAKE_CURRENT_LIST_DIR}/isp-sim/IspSimulator.cpp)
target_include_directories(isp_sim_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})

add_executable(isp-sim ${CMAKE_CURRENT_LIST_DIR}/isp-sim/main.cpp)
target_link_libraries(isp-sim PRIVATE isp_sim_core)
