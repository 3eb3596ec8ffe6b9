# Helpers shared by every folder of the build.
#
# A folder is one library: every .cpp/.h in it (not in subfolders) is part of
# it, so new files need no change here. A folder that has no sources yet is an
# interface library until its first file arrives.

set(ZORVEK_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# zorvek_folder_library(NAME <target> DEPS <libs...> [EXCLUDE <files...>])
function(zorvek_folder_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_ex})
  endforeach()
  set(_has_cpp FALSE)
  foreach(_f IN LISTS _src)
    if(_f MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(_has_cpp)
    add_library(${ARG_NAME} STATIC ${_src})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
    target_compile_options(${ARG_NAME} PRIVATE ${ZORVEK_WARNINGS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zorvek_test_folder(NAME <target> DEPS <libs...> [WIDGETS]): one GoogleTest
# executable of every .cpp/.h in the folder; each test case is a CTest test;
# tests named *Pty* hold the CTest resource lock "pty".
# WIDGETS gives the tests a QApplication (offscreen), otherwise a
# QCoreApplication.
function(zorvek_test_folder)
  cmake_parse_arguments(ARG "WIDGETS" "NAME" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${ARG_NAME} ${_src} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock Qt6::Test)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_WIDGETS)
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Widgets)
    target_compile_definitions(${ARG_NAME} PRIVATE ZORVEK_TEST_WIDGETS)
  endif()
  target_compile_options(${ARG_NAME} PRIVATE ${ZORVEK_WARNINGS})
  target_compile_definitions(${ARG_NAME} PRIVATE
      ZORVEK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      ZORVEK_BINARY_DIR="${PROJECT_BINARY_DIR}"
      ZORVEK_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  # Tests whose name holds "Pty" use pseudo-terminals: CTest runs them one at
  # a time (a pseudo-terminal number freed by one test and taken by another
  # must never bring one test's bytes to another test's line).
  gtest_discover_tests(${ARG_NAME}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "-*Pty*"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  gtest_discover_tests(${ARG_NAME}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "*Pty*"
      TEST_LIST ${ARG_NAME}_PTY_TESTS
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 RESOURCE_LOCK pty)
endfunction()

# A program's folders (station/core, station/window, ...) call each other both
# ways: the main cycle calls the polls and the display, they use the core's
# records and journal. Each folder is an object library of its own; the
# program library is one archive of all of them, so the linker resolves
# references across folders in any direction.
#
# zorvek_object_folder(NAME <target> DEPS <libs...> [EXCLUDE <files...>])
function(zorvek_object_folder)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_ex})
  endforeach()
  list(FILTER _src INCLUDE REGEX "\\.(cpp|h|qrc)$")
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    return()
  endif()
  add_library(${ARG_NAME} OBJECT ${_src})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  target_compile_options(${ARG_NAME} PRIVATE ${ZORVEK_WARNINGS})
endfunction()

# zorvek_program_library(NAME <target> PARTS <object folders...> DEPS <libs...>)
function(zorvek_program_library)
  cmake_parse_arguments(ARG "" "NAME" "PARTS;DEPS" ${ARGN})
  set(_objs "")
  foreach(_p IN LISTS ARG_PARTS)
    if(TARGET ${_p})
      list(APPEND _objs $<TARGET_OBJECTS:${_p}>)
    endif()
  endforeach()
  if(NOT _objs)
    # Nothing compiled yet: an empty placeholder keeps the program linkable.
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_empty.cpp)
    file(WRITE ${_stub} "// no sources yet\n")
    list(APPEND _objs ${_stub})
  endif()
  add_library(${ARG_NAME} STATIC ${_objs})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
endfunction()
