# One subsystem folder X: the .cpp files directly in X/ form the GUI-free library tessra_X (no
# wxWidgets on its include path), those in X/wx/ the library tessra_X_wx (links wxWidgets).
#   tessra_subsystem(X [DEPENDS libs...] [WX_DEPENDS libs...])
# The libraries a folder declares are also the folders its sources may include: the project's
# include check (tests/project) reads them from the table that tessra_declare_folder fills.

# Records what the sources of a folder (X, X/wx, app, tests/...) may include: the folders of the
# libraries (tessra_Y: Y/, tessra_Y_wx: Y/wx/) and, in turn, what those may include. Other libraries
# (wxWidgets, GTest, system packages) name no folder of the project. GUI marks a folder that is
# built with wxWidgets although its name does not end in /wx (the application shell).
#   tessra_declare_folder(FOLDER [GUI] libs...)
function(tessra_declare_folder folder)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  if(ARG_GUI OR folder MATCHES "/wx$")
    set(kind wx)
  else()
    set(kind core)
  endif()
  set(uses "")
  foreach(library ${ARG_UNPARSED_ARGUMENTS})
    if(library MATCHES "^tessra_(wx|warnings|test_support|test_main|gui_test_main)$")
    elseif(library MATCHES "^tessra_(.+)_wx$")
      list(APPEND uses "${CMAKE_MATCH_1}/wx")
    elseif(library MATCHES "^tessra_(.+)$")
      list(APPEND uses "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(JOIN uses " " uses)
  set_property(GLOBAL APPEND PROPERTY TESSRA_FOLDER_RULES "${folder} ${kind}: ${uses}")
endfunction()

function(tessra_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;WX_DEPENDS" ${ARGN})
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB wx_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/wx/*.cpp)
  tessra_declare_folder(${name} ${ARG_DEPENDS})
  set(wx_core "")
  if(core_sources)
    set(wx_core tessra_${name})
  endif()
  if(wx_sources)
    tessra_declare_folder(${name}/wx ${wx_core} ${ARG_DEPENDS} ${ARG_WX_DEPENDS})
  endif()

  if(core_sources)
    add_library(tessra_${name} STATIC ${core_sources})
    target_include_directories(tessra_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tessra_${name} PUBLIC ${ARG_DEPENDS} PRIVATE tessra_warnings)
  endif()
  if(wx_sources AND TESSRA_GUI)
    add_library(tessra_${name}_wx STATIC ${wx_sources})
    target_include_directories(tessra_${name}_wx PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tessra_${name}_wx PUBLIC ${wx_core} ${ARG_DEPENDS} ${ARG_WX_DEPENDS} tessra_wx PRIVATE tessra_warnings)
  endif()
endfunction()
