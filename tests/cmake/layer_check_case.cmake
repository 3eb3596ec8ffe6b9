# One case of the layer check on a small tree made here:
#   cmake -DCASE=<name> -DCHECK=<cmake/check_layers.cmake>
#         -DWIDGETS=<build>/widget_headers.txt -DWORK=<folder> -P layer_check_case.cmake
#
# The tree has two folder libraries: lib/low (no widgets) and lib/high (a
# window folder linking lib/low, with the widget class Panel and a Form1).
# The clean case must pass: comments and texts below the window layer may
# name widgets and windows. Every other case adds one fault, and the check
# must fail naming that fault.
cmake_minimum_required(VERSION 3.25)

set(_root ${WORK}/${CASE})
file(REMOVE_RECURSE ${_root})

function(_put path text)
  file(WRITE ${_root}/${path} "${text}")
endfunction()
function(_add path text)
  file(APPEND ${_root}/${path} "${text}")
endfunction()

_put(graph.txt "lib/low|0|lib/low\nlib/high|1|lib/high,lib/low\n")
_put(lib/low/CMakeLists.txt "zorvek_folder_library(NAME low)\n")
_put(lib/low/value.h [=[#pragma once
// A value a window shows; the window (a QWidget) paints it.
#include <QString>

namespace t {
struct Value {
  QString Text = QStringLiteral("QWidget // Form2 /* frmTrend");
};
}  // namespace t
]=])
_put(lib/low/value.cpp [=[#include "lib/low/value.h"
// Form1 and Panel paint the value; nothing here names them in code.
/* class QLabel; */
namespace t {
const char* kCaption = "Form1 \" Panel";
}  // namespace t
]=])
_put(lib/high/CMakeLists.txt "zorvek_folder_library(NAME high WIDGETS DEPS low)\n")
_put(lib/high/panel.h [=[#pragma once
#include <QWidget>

#include "lib/low/value.h"

namespace t {
class Panel : public QWidget {
 public:
  Value Shown;
};
class Form1 final : public Panel {};
}  // namespace t
]=])
_put(lib/high/panel.cpp "#include \"lib/high/panel.h\"\n")

set(_expect "")
if(CASE STREQUAL "clean")
elseif(CASE STREQUAL "relative_parent_include")
  _add(lib/low/value.cpp "#include \"../high/panel.h\"\n")
  set(_expect "lib/low/value.cpp: includes \"../high/panel.h\" by a relative path")
elseif(CASE STREQUAL "relative_bare_include")
  # value.h lies in lib/low: found through that folder's include path.
  _add(lib/high/panel.cpp "#include \"value.h\"\n")
  set(_expect "lib/high/panel.cpp: includes \"value.h\", which is no path from the repository root")
elseif(CASE STREQUAL "upward_include")
  _add(lib/low/value.cpp "#include \"lib/high/panel.h\"\n")
  set(_expect "lib/low/value.cpp: includes lib/high/panel.h, but lib/low does not link lib/high")
elseif(CASE STREQUAL "angle_project_include")
  _add(lib/low/value.cpp "#include <lib/high/panel.h>\n")
  set(_expect "lib/low/value.cpp: includes lib/high/panel.h, but lib/low does not link lib/high")
elseif(CASE STREQUAL "widget_header")
  _add(lib/low/value.cpp "#include <QtWidgets/QLabel>\n")
  set(_expect "lib/low/value.cpp: includes the widget header <QtWidgets/QLabel> outside the window layers")
elseif(CASE STREQUAL "lowercase_widget_header")
  _add(lib/low/value.h "#include <qwidget.h>\n")
  set(_expect "lib/low/value.h: includes the widget header <qwidget.h> outside the window layers")
elseif(CASE STREQUAL "forward_declared_widget")
  _add(lib/low/value.h "class QWidget;\n")
  set(_expect "lib/low/value.h: names the widget class QWidget outside the window layers")
elseif(CASE STREQUAL "window_class_in_source")
  _add(lib/low/value.cpp "namespace t {\nclass Form2;\nvoid Show(Form2* form);\n}  // namespace t\n")
  set(_expect "lib/low/value.cpp: names the window class Form2 outside the window layers")
elseif(CASE STREQUAL "window_panel_in_source")
  # Panel is no system window name: it is a window class because it derives
  # from a widget in a window folder.
  _add(lib/low/value.cpp "namespace t {\nclass Panel;\nPanel* shown = nullptr;\n}  // namespace t\n")
  set(_expect "lib/low/value.cpp: names the window class Panel outside the window layers")
elseif(CASE STREQUAL "form1_in_header_comment")
  _add(lib/low/value.h "// Form1 shows it.\n")
  set(_expect "lib/low/value.h: names the main window Form1 outside the window layers")
elseif(CASE STREQUAL "folder_without_cmakelists")
  _put(lib/low/extra/more.cpp "#include \"lib/low/value.h\"\n")
  set(_expect "lib/low/extra: holds sources but has no CMakeLists.txt")
elseif(CASE STREQUAL "folder_not_a_library")
  _put(lib/other/CMakeLists.txt "add_library(other STATIC other.cpp)\n")
  _put(lib/other/other.cpp "int Other() { return 1; }\n")
  set(_expect "lib/other: holds sources but is no folder library")
else()
  message(FATAL_ERROR "No layer check case ${CASE}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${_root} -DGRAPH=${_root}/graph.txt -DWIDGETS=${WIDGETS} -P ${CHECK}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_said "${_out}${_err}")
if(CASE STREQUAL "clean")
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "The clean tree was refused:\n${_said}")
  endif()
  return()
endif()
if(_rc EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with a fault (expected: ${_expect}):\n${_said}")
endif()
string(FIND "${_said}" "${_expect}" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "The check failed, but not naming the fault (expected: ${_expect}):\n${_said}")
endif()
string(REGEX MATCHALL "\n[ ]+lib/[^\n]*" _faults "${_said}")
list(LENGTH _faults _count)
if(NOT _count EQUAL 1)
  message(FATAL_ERROR "The check found ${_count} faults where the case has one (${_expect}):\n${_said}")
endif()
