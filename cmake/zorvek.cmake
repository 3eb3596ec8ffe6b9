# Helpers shared by every folder of the build.
#
# A folder is one static library: every .cpp/.h in it (not in subfolders) is
# part of it, so new files need no change here. Its links are explicit and run
# one way (downwards): a folder names the folders it uses, PUBLIC when its
# headers include theirs, PRIVATE when only its sources do. A loop between
# folders is a configure error (zorvek_check_layers), and a test checks that
# every include of a folder stays inside the folders it links
# (cmake/check_layers.cmake).

set(ZORVEK_WARNINGS -Wall -Wextra -Wno-unused-parameter -Werror)

# Headers of Qt and the standard library nearly every source includes,
# compiled once into a precompiled header instead of once per file. Four
# such headers serve the whole build (libraries, window libraries, tests,
# window tests): each is made by a small target of its own with the same
# options as the targets that reuse it (a header made with other macros or
# optimisation would not be used by the compiler; macros a reusing target
# adds are harmless when the header does not test them).
set(ZORVEK_PCH_CORE
    <QByteArray> <QDateTime> <QList> <QString> <QStringList>
    <array> <cstdint> <functional> <memory> <optional> <vector>)
set(ZORVEK_PCH_WIDGETS <QLabel> <QWidget>)
set(ZORVEK_PCH_TESTS <gtest/gtest.h>)
# Test code itself needs no full optimisation (the libraries under test keep
# theirs): -O1 halves its compile time. The sanitizer builds compile it at
# -O0 and without the fuzzers' coverage instrumentation (scripts/fuzz,
# scripts/tsan): the sanitizers check it all the same, at half the cost again.
set(ZORVEK_TEST_CODE_FLAGS "-O1" CACHE STRING "Optimisation and instrumentation of the test code itself")
separate_arguments(_zorvek_test_code_flags UNIX_COMMAND "${ZORVEK_TEST_CODE_FLAGS}")
set(ZORVEK_TEST_OPTIONS ${ZORVEK_WARNINGS} ${_zorvek_test_code_flags})

# _zorvek_use_pch(<target> <kind>): <target> reuses the precompiled header of
# <kind> (lib, widgets, test, widgets_test), made on first use.
function(_zorvek_use_pch target kind)
  set(_owner zorvek_pch_${kind})
  if(NOT TARGET ${_owner})
    set(_src ${PROJECT_BINARY_DIR}/zorvek_pch.cpp)
    if(NOT EXISTS ${_src})
      file(WRITE ${_src} "// Only the precompiled header of its target is made from here.\n")
    endif()
    add_library(${_owner} STATIC ${_src})
    set_target_properties(${_owner} PROPERTIES AUTOMOC OFF)
    set(_headers ${ZORVEK_PCH_CORE})
    if(kind MATCHES "widgets")
      target_link_libraries(${_owner} PRIVATE Qt6::Widgets)
      list(APPEND _headers ${ZORVEK_PCH_WIDGETS})
    else()
      target_link_libraries(${_owner} PRIVATE Qt6::Core)
    endif()
    if(kind MATCHES "test")
      # Not Qt6::Test: it defines macros that differ per test folder.
      target_link_libraries(${_owner} PRIVATE GTest::gtest GTest::gmock)
      target_compile_options(${_owner} PRIVATE ${ZORVEK_TEST_OPTIONS})
      list(PREPEND _headers ${ZORVEK_PCH_TESTS})
      if(kind MATCHES "widgets")
        target_compile_definitions(${_owner} PRIVATE ZORVEK_TEST_WIDGETS)
      endif()
    else()
      target_compile_options(${_owner} PRIVATE ${ZORVEK_WARNINGS})
    endif()
    target_precompile_headers(${_owner} PRIVATE ${_headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_owner})
  # The target's moc file, empty for most targets, is compiled without it:
  # loading a precompiled header of 150 MB costs gcc seconds for each file.
  get_target_property(_moc ${target} AUTOMOC)
  if(_moc)
    get_target_property(_bin ${target} BINARY_DIR)
    set_source_files_properties(${_bin}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Qt's header folders whose classes are widgets: only the window and
# orchestration folders may include them.
set(ZORVEK_WIDGET_MODULES Widgets Charts PrintSupport)

# zorvek_folder_library(NAME <target> [DEPS <libs...>] [PRIVATE_DEPS <libs...>]
#                       [EXCLUDE <files...>] [WIDGETS])
# WIDGETS marks a window or orchestration folder: it may include widget
# headers and name window classes.
function(zorvek_folder_library)
  cmake_parse_arguments(ARG "WIDGETS" "NAME" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_ex})
  endforeach()
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${ARG_NAME} STATIC ${_src})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${ARG_NAME} PRIVATE ${ZORVEK_WARNINGS})
    set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    if(ARG_WIDGETS)
      _zorvek_use_pch(${ARG_NAME} widgets)
    else()
      _zorvek_use_pch(${ARG_NAME} lib)
    endif()
  else()
    add_library(${ARG_NAME} INTERFACE ${_src})
    target_include_directories(${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()
  # What the layer check needs: the folder, its links and whether it may
  # hold windows.
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY ZORVEK_FOLDER_LIBS ${ARG_NAME})
  set_property(GLOBAL PROPERTY ZORVEK_FOLDER_OF_${ARG_NAME} ${_folder})
  set(_links "")
  foreach(_d IN LISTS ARG_DEPS ARG_PRIVATE_DEPS)
    if(NOT _d MATCHES "::")
      list(APPEND _links ${_d})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ZORVEK_LINKS_OF_${ARG_NAME} "${_links}")
  set_property(GLOBAL PROPERTY ZORVEK_WIDGETS_OF_${ARG_NAME} ${ARG_WIDGETS})
endfunction()

# zorvek_program(NAME <executable> SOURCES <files...> DEPS <libs...>)
# A program's main uses the precompiled header of its libraries (with widgets
# when one of them is a window or orchestration folder); it declares no
# QObject class, so no moc step.
function(zorvek_program)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
  target_compile_options(${ARG_NAME} PRIVATE ${ZORVEK_WARNINGS})
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC OFF)
  set(_kind lib)
  foreach(_d IN LISTS ARG_DEPS)
    get_property(_w GLOBAL PROPERTY ZORVEK_WIDGETS_OF_${_d})
    if(_w)
      set(_kind widgets)
    endif()
  endforeach()
  _zorvek_use_pch(${ARG_NAME} ${_kind})
endfunction()

# Depth-first walk of the folder links; a folder met again on the path in
# hand is a loop.
function(_zorvek_visit lib path)
  get_property(_done GLOBAL PROPERTY ZORVEK_VISITED_${lib})
  if(_done)
    return()
  endif()
  list(FIND path ${lib} _at)
  if(NOT _at EQUAL -1)
    list(SUBLIST path ${_at} -1 _loop)
    list(APPEND _loop ${lib})
    list(JOIN _loop " -> " _text)
    message(FATAL_ERROR "Folder libraries link in a loop: ${_text}")
  endif()
  list(APPEND path ${lib})
  get_property(_links GLOBAL PROPERTY ZORVEK_LINKS_OF_${lib})
  foreach(_l IN LISTS _links)
    _zorvek_visit(${_l} "${path}")
  endforeach()
  set_property(GLOBAL PROPERTY ZORVEK_VISITED_${lib} TRUE)
endfunction()

# Called once at the end of the top-level CMakeLists: fails the configure on
# a loop between folders and writes the folder graph for the include check
# (one line per folder: "<folder>|<widgets 0/1>|<folders it may include>").
function(zorvek_check_layers)
  get_property(_libs GLOBAL PROPERTY ZORVEK_FOLDER_LIBS)
  foreach(_l IN LISTS _libs)
    _zorvek_visit(${_l} "")
  endforeach()
  set(_graph "")
  foreach(_l IN LISTS _libs)
    # Every folder reachable through the links (itself included).
    set(_reach ${_l})
    set(_todo ${_l})
    while(_todo)
      list(POP_FRONT _todo _x)
      get_property(_links GLOBAL PROPERTY ZORVEK_LINKS_OF_${_x})
      foreach(_y IN LISTS _links)
        list(FIND _reach ${_y} _seen)
        if(_seen EQUAL -1 AND TARGET ${_y})
          list(APPEND _reach ${_y})
          list(APPEND _todo ${_y})
        endif()
      endforeach()
    endwhile()
    set(_folders "")
    foreach(_r IN LISTS _reach)
      get_property(_f GLOBAL PROPERTY ZORVEK_FOLDER_OF_${_r})
      if(_f)
        list(APPEND _folders ${_f})
      endif()
    endforeach()
    get_property(_f GLOBAL PROPERTY ZORVEK_FOLDER_OF_${_l})
    get_property(_w GLOBAL PROPERTY ZORVEK_WIDGETS_OF_${_l})
    if(_w)
      set(_w 1)
    else()
      set(_w 0)
    endif()
    list(JOIN _folders "," _ftext)
    string(APPEND _graph "${_f}|${_w}|${_ftext}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/folder_layers.txt "${_graph}")
  # The widget classes of Qt and the header files that declare them, by the
  # header folders of the widget modules: the module names (QtWidgets), the
  # class headers (QWidget) and the lower-case files (qwidget.h). A file a
  # widget module keeps only to forward to QtCore or QtGui (qaction.h) is no
  # widget header.
  set(_widgets "")
  set(_files "")
  foreach(_m IN LISTS ZORVEK_WIDGET_MODULES)
    get_target_property(_dirs Qt6::${_m} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(_d IN LISTS _dirs)
      if(_d MATCHES "Qt${_m}$" AND IS_DIRECTORY ${_d})
        file(GLOB _heads RELATIVE ${_d} ${_d}/Q*)
        list(FILTER _heads EXCLUDE REGEX "\\.h$")
        file(GLOB _lower RELATIVE ${_d} ${_d}/q*.h)
        list(APPEND _widgets Qt${_m} ${_heads})
        list(APPEND _files ${_lower})
      endif()
    endforeach()
  endforeach()
  foreach(_m IN ITEMS Core Gui)
    get_target_property(_dirs Qt6::${_m} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(_d IN LISTS _dirs)
      if(_d MATCHES "Qt${_m}$" AND IS_DIRECTORY ${_d})
        file(GLOB _plain RELATIVE ${_d} ${_d}/q*.h)
        if(_plain)
          list(REMOVE_ITEM _files ${_plain})
        endif()
      endif()
    endforeach()
  endforeach()
  list(APPEND _widgets ${_files})
  list(REMOVE_DUPLICATES _widgets)
  list(JOIN _widgets "\n" _wtext)
  file(WRITE ${PROJECT_BINARY_DIR}/widget_headers.txt "${_wtext}\n")
endfunction()

# zorvek_test_folder(NAME <target> DEPS <libs...> [WIDGETS]): one GoogleTest
# executable of every .cpp/.h in the folder; each test case is a CTest test.
# WIDGETS gives the tests a QApplication (offscreen), otherwise a
# QCoreApplication. Test cases whose name holds "Pty" use real
# pseudo-terminals: they run one at a time (resource lock "pty").
function(zorvek_test_folder)
  cmake_parse_arguments(ARG "WIDGETS" "NAME" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    # (An executable left without sources by the filter still exists, with
    # no test, for what the folder's CMakeLists.txt adds to it.)
    _zorvek_sources_of_filter(_src)
    _zorvek_test_executable(${ARG_NAME} "${_src}" "${ARG_DEPS}" "${ARG_WIDGETS}")
  endif()
endfunction()

# With ZORVEK_TEST_FILTER naming its test suites ("Suite.Name" patterns
# joined by ":"), only the sources that define tests of those suites are
# compiled (the thread-sanitizer build needs a few files of three folders);
# a pattern whose suite is itself a pattern keeps every source.
function(_zorvek_sources_of_filter sources_var)
  if(NOT ZORVEK_TEST_FILTER)
    return()
  endif()
  string(REGEX REPLACE "-.*$" "" _positive "${ZORVEK_TEST_FILTER}")
  string(REPLACE ":" ";" _patterns "${_positive}")
  set(_suites "")
  foreach(_p IN LISTS _patterns)
    string(REGEX REPLACE "\\..*$" "" _suite "${_p}")
    if(_suite MATCHES "[*?]" OR _suite STREQUAL "")
      return()
    endif()
    list(APPEND _suites ${_suite})
  endforeach()
  list(JOIN _suites "|" _alternatives)
  set(_kept "")
  foreach(_f IN LISTS ${sources_var})
    if(_f MATCHES "\\.h$")
      list(APPEND _kept ${_f})
      continue()
    endif()
    file(STRINGS ${_f} _defines REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\((${_alternatives}),")
    if(_defines)
      list(APPEND _kept ${_f})
    endif()
  endforeach()
  set(${sources_var} ${_kept} PARENT_SCOPE)
endfunction()

# The time limit of one test case: it only catches a test that hangs. The
# sanitizer builds, several times slower, set a longer one (scripts/fuzz,
# scripts/tsan).
set(ZORVEK_TEST_TIMEOUT 120 CACHE STRING "Time limit of one test case, in seconds")

function(_zorvek_test_executable name sources deps widgets)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  set_property(GLOBAL APPEND PROPERTY ZORVEK_TEST_TARGETS ${name})
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest GTest::gmock Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(widgets)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_compile_definitions(${name} PRIVATE ZORVEK_TEST_WIDGETS)
  endif()
  # Test code at ZORVEK_TEST_CODE_FLAGS (above).
  target_compile_options(${name} PRIVATE ${ZORVEK_TEST_OPTIONS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  if(widgets)
    _zorvek_use_pch(${name} widgets_test)
  else()
    _zorvek_use_pch(${name} test)
  endif()
  target_compile_definitions(${name} PRIVATE
      ZORVEK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      ZORVEK_BINARY_DIR="${PROJECT_BINARY_DIR}"
      ZORVEK_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  if(ZORVEK_TEST_PER_EXECUTABLE)
    _zorvek_test_processes(${name} "${sources}")
    return()
  endif()
  # Tests whose name holds "Pty" use pseudo-terminals: CTest runs them one at
  # a time (a pseudo-terminal number freed by one test and taken by another
  # must never bring one test's bytes to another test's line).
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "-*Pty*"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ZORVEK_TEST_TIMEOUT})
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "*Pty*"
      TEST_LIST ${name}_PTY_TESTS
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ZORVEK_TEST_TIMEOUT} RESOURCE_LOCK pty)
endfunction()

# The sanitizer builds (scripts/sanitize, scripts/tsan) run each test
# executable as a few processes instead of one process per case: a sanitized
# process costs more to start than most cases take. tests/run_cases.sh runs
# them and names the failing cases in its output.
option(ZORVEK_TEST_PER_EXECUTABLE "Register each test executable as a few CTest tests (shards), not one per case" OFF)
# Only the cases of this GoogleTest filter (empty: every case); with it, the
# cases of an executable run in one process, one executable at a time.
set(ZORVEK_TEST_FILTER "" CACHE STRING "GoogleTest filter of the cases the shards run")
# The time limit of one such process.
set(ZORVEK_TEST_PROCESS_TIMEOUT 1500 CACHE STRING "Time limit of one shard of a test executable, in seconds")

# _zorvek_test_processes(<target> <sources>): the shards of the cases without
# "Pty" in their name, run side by side, one shard for about 30 cases (at
# most 8, as counted in the sources), and one test of the "Pty" cases,
# holding the resource lock "pty".
function(_zorvek_test_processes name sources)
  set(_run ${PROJECT_SOURCE_DIR}/tests/run_cases.sh ${ZORVEK_TEST_PROCESS_TIMEOUT} $<TARGET_FILE:${name}>)
  if(ZORVEK_TEST_FILTER)
    add_test(NAME ${name} COMMAND ${_run} --gtest_filter=${ZORVEK_TEST_FILTER})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         TIMEOUT ${ZORVEK_TEST_PROCESS_TIMEOUT} RESOURCE_LOCK pty)
    return()
  endif()
  set(_cases 0)
  foreach(_f IN LISTS sources)
    file(STRINGS ${_f} _tests REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH _tests _n)
    math(EXPR _cases "${_cases} + ${_n}")
  endforeach()
  math(EXPR _shards "(${_cases} + 29) / 30")
  if(_shards LESS 1)
    set(_shards 1)
  elseif(_shards GREATER 8)
    set(_shards 8)
  endif()
  math(EXPR _last "${_shards} - 1")
  foreach(_i RANGE ${_last})
    add_test(NAME ${name}.${_i} COMMAND ${_run} --gtest_filter=-*Pty*)
    set_tests_properties(${name}.${_i} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_i}"
        TIMEOUT ${ZORVEK_TEST_PROCESS_TIMEOUT})
  endforeach()
  add_test(NAME ${name}.pty COMMAND ${_run} --gtest_filter=*Pty*)
  set_tests_properties(${name}.pty PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       TIMEOUT ${ZORVEK_TEST_PROCESS_TIMEOUT} RESOURCE_LOCK pty)
endfunction()
