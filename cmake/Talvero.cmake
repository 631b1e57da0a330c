# Helpers shared by the folder CMakeLists: one static library per subsystem folder.

# The core subsystem libraries, in link order; cycles between them are resolved by a rescanned group.
set(TALVERO_CORE_LIBS sheets drawing sections rebar solid loads footing ui)

# talvero_folder_lib(<folder> [LIBS <other libs>...]): every .cpp of src/<folder> (not its subfolders).
function(talvero_folder_lib nombre)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(fuentes)
    add_library(talvero_${nombre} STATIC ${fuentes})
    target_include_directories(talvero_${nombre} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(lib ${ARG_LIBS})
      target_link_libraries(talvero_${nombre} PUBLIC ${lib})
    endforeach()
  else()
    add_library(talvero_${nombre} INTERFACE)
    target_include_directories(talvero_${nombre} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

# The whole Qt-free core as one link item.
function(talvero_core_target)
  set(libs "")
  foreach(l ${TALVERO_CORE_LIBS})
    list(APPEND libs talvero_${l})
  endforeach()
  string(REPLACE ";" "," grupo "${libs}")
  add_library(talvero_core INTERFACE)
  target_link_libraries(talvero_core INTERFACE "$<LINK_GROUP:RESCAN,${grupo}>")
endfunction()

# talvero_test(<name> [LIBS ...]): every .cpp of the current folder, linked to the given core
# libraries (short names: sheets, drawing...) and GoogleTest, discovered by CTest.
function(talvero_test nombre)
  cmake_parse_arguments(ARG "QT" "" "LIBS;EXTRA" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT fuentes)
    return()
  endif()
  add_executable(test_${nombre} ${fuentes} ${ARG_EXTRA})
  set(libs "")
  foreach(l ${ARG_LIBS})
    list(APPEND libs talvero_${l})
  endforeach()
  string(REPLACE ";" "," grupo "${libs}")
  target_link_libraries(test_${nombre} PRIVATE "$<LINK_GROUP:RESCAN,${grupo}>" talvero_testutil)
  if(ARG_QT)
    target_link_libraries(test_${nombre} PRIVATE GTest::gtest)
  else()
    target_link_libraries(test_${nombre} PRIVATE GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(test_${nombre} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(test_${nombre} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
