# The layer check, run as a test (cmake -P):
#   cmake -DSOURCE_DIR=<repo> -DGRAPH=<build>/folder_layers.txt
#         -DWIDGETS=<build>/widget_headers.txt -P cmake/check_layers.cmake
#
# For every folder library (the graph written by zorvek_check_layers):
# - an include of a header of another folder must name a folder the library
#   links (directly or through the folders it links): includes follow the
#   one-way links, so no folder reaches up;
# - a folder that is not a window or orchestration folder includes no widget
#   header of Qt (Widgets, Charts, PrintSupport);
# - its headers never name the main window Form1, nor declare or take another
#   window class (Form2 ..., frm..., Frm...): a computation returns data and a
#   window paints it.
# Every fault is listed; the check fails when there is one.

file(STRINGS ${GRAPH} _lines)
file(STRINGS ${WIDGETS} _widget_names)
set(_widget_set ";${_widget_names};")

set(_all_folders "")
foreach(_line IN LISTS _lines)
  string(REPLACE "|" ";" _parts "${_line}")
  list(GET _parts 0 _folder)
  list(APPEND _all_folders ${_folder})
endforeach()

set(_faults "")
foreach(_line IN LISTS _lines)
  string(REPLACE "|" ";" _parts "${_line}")
  list(LENGTH _parts _n)
  list(GET _parts 0 _folder)
  list(GET _parts 1 _widgets)
  set(_allowed "")
  if(_n GREATER 2)
    list(GET _parts 2 _allowed_text)
    string(REPLACE "," ";" _allowed "${_allowed_text}")
  endif()
  file(GLOB _files ${SOURCE_DIR}/${_folder}/*.h ${SOURCE_DIR}/${_folder}/*.cpp)
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include")
    foreach(_inc IN LISTS _includes)
      if(_inc MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(_path ${CMAKE_MATCH_1})
        get_filename_component(_dir ${_path} DIRECTORY)
        list(FIND _all_folders "${_dir}" _known)
        list(FIND _allowed "${_dir}" _ok)
        if(NOT _known EQUAL -1 AND _ok EQUAL -1)
          list(APPEND _faults "${_rel}: includes ${_path}, but ${_folder} does not link ${_dir}")
        endif()
      elseif(_inc MATCHES "#[ \t]*include[ \t]*<([^>]+)>" AND _widgets STREQUAL "0")
        set(_head ${CMAKE_MATCH_1})
        string(REGEX REPLACE "/.*" "" _module ${_head})
        string(REGEX REPLACE "^.*/" "" _class ${_head})
        string(REGEX REPLACE "\\.h$" "" _class ${_class})
        if(_widget_set MATCHES ";${_module};" OR (_head MATCHES "^Q[A-Za-z]+$" AND _widget_set MATCHES ";${_class};"))
          list(APPEND _faults "${_rel}: includes the widget header <${_head}> outside the window layers")
        endif()
      endif()
    endforeach()
    if(_widgets STREQUAL "0" AND _file MATCHES "\\.h$")
      file(STRINGS ${_file} _named REGEX "(^|[^A-Za-z0-9_])Form1([^A-Za-z0-9_]|$)")
      if(_named)
        list(APPEND _faults "${_rel}: names the main window Form1 outside the window layers")
      endif()
      file(STRINGS ${_file} _classes
           REGEX "(class|struct)[ \t]+(Form[0-9]+|frm[A-Z][A-Za-z0-9_]*|Frm[A-Z][A-Za-z0-9_]*)[ \t]*[;{:]|(Form[0-9]+|frm[A-Z][A-Za-z0-9_]*|Frm[A-Z][A-Za-z0-9_]*)[ \t]*[&*]")
      if(_classes)
        list(APPEND _faults "${_rel}: declares or takes a window class outside the window layers")
      endif()
    endif()
  endforeach()
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Layer check failed:\n  ${_text}")
endif()
list(LENGTH _lines _count)
message(STATUS "Layer check: ${_count} folders, every include follows the links")
