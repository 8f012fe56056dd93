# wxWidgets 3.2 (GTK 3) as one interface target. CMake 3.25 has no imported target for it.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base adv html aui xrc)
add_library(tessra_wx INTERFACE)
target_include_directories(tessra_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tessra_wx INTERFACE ${wxWidgets_DEFINITIONS} wxNO_IMPLICIT_WXSTRING_ENCODING)
target_compile_options(tessra_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tessra_wx INTERFACE ${wxWidgets_LIBRARIES})
