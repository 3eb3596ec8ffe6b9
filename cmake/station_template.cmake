# The station template's settings, made from the demo station's at configure
# time (cmake/install.cmake installs them in place of the demo's): the same
# files, byte for byte, but for what belongs to the demo alone.
#   Velk2_N.ini   the meters the simulator plays are switched off
#                 (Kolizmerit=0) but for the third MOR point, which Ostrel
#                 cannot go without; no built-in imitator is left as a
#                 meter (the demo's reserve meters "Imit": their lines
#                 Istochnik_dannih1/2=Imit are left out); the soil sensors
#                 are off (PochvaDatch=0); the raw-frame logs are off
#                 (Write_DAT_Files=0: a technician switches them on while
#                 looking into a meter); the data line is COM1
#                 (PortPDSinopt=1 as the first key of [VELK_ALL]: the demo's
#                 script adds its own)
#   Velk2_d.ini, VELK2_S.ini  the data line is COM1 (ComPortSv=1; the demo's
#                 are the ends of its line joiner, COM42 and COM43)
#   all three    the notes that belong to the demo alone (its script, its
#                simulators), the comment lines starting with ";;", are
#                left out
# The folders Ostrel's settings name for the telegram exchange system
# (ZEFRA_Path, Outbox, SendErrorBox, InBox) and the weather radar
# (MRLTelDirectory) are made empty in the template
# (ZORVEK_TEMPLATE_FOLDERS, installed by cmake/install.cmake), so a station
# made from it writes its first telegram into its exchange folder before the
# exchange system is set up; Ostrel makes none of them itself.
# The files are cp1251 with CR LF lines: only ASCII lines are touched.
# file(READ) hands the text over without its CRs; every line gets its CR
# back when the file is written.
# tests/install_tree.sh makes the same files from the demo's with sed and
# compares.

# _zorvek_read(<source> <content-var>): reads <source>, LF lines, without
# the demo's own notes (";;" lines).
function(_zorvek_read source var)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} _text)
  string(REPLACE "\r" "" _text "${_text}")
  string(REGEX REPLACE "\n;;[^\n]*" "" _text "\n${_text}")
  string(SUBSTRING "${_text}" 1 -1 _text)
  set(${var} "${_text}" PARENT_SCOPE)
endfunction()

# _zorvek_write(<made> <content>): with CR LF lines.
function(_zorvek_write made text)
  string(REPLACE "\n" "\r\n" _text "${text}")
  file(WRITE ${made} "${_text}")
endfunction()

set(ZORVEK_TEMPLATE_SETTINGS_DIR ${PROJECT_BINARY_DIR}/station-template)

# Ostrel's main settings.
_zorvek_read(${PROJECT_SOURCE_DIR}/demo/Velk2_N.ini _n)
string(FIND "${_n}" "\n[DATCHIK_MDV2]\n" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "demo/Velk2_N.ini has no section [DATCHIK_MDV2]")
endif()
string(SUBSTRING "${_n}" 0 ${_at} _head)
string(SUBSTRING "${_n}" ${_at} -1 _rest)
# The section [DATCHIK_MDV2] runs to the next section header.
string(SUBSTRING "${_rest}" 1 -1 _after)
string(FIND "${_after}" "\n[" _next)
math(EXPR _next "${_next} + 1")
string(SUBSTRING "${_rest}" 0 ${_next} _mdv2)
string(SUBSTRING "${_rest}" ${_next} -1 _tail)
foreach(_part _head _tail)
  string(REGEX REPLACE "\nKolizmerit=[0-9]+\n" "\nKolizmerit=0\n" ${_part} "${${_part}}")
endforeach()
set(_n "${_head}${_mdv2}${_tail}")
string(REPLACE "\nPochvaDatch=1\n" "\nPochvaDatch=0\n" _n "${_n}")
# (A line at a time: two such lines in a row share the line end between them.)
while(_n MATCHES "\nIstochnik_dannih[0-9]*=[Ii][Mm][Ii][Tt]\n")
  string(REGEX REPLACE "\nIstochnik_dannih[0-9]*=[Ii][Mm][Ii][Tt]\n" "\n" _n "${_n}")
endwhile()
string(REGEX REPLACE "\nWrite_DAT_Files=[0-9]+\n" "\nWrite_DAT_Files=0\n" _n "${_n}")
string(REPLACE "\n[VELK_ALL]\n" "\n[VELK_ALL]\nPortPDSinopt=1\n" _n "${_n}")
_zorvek_write(${ZORVEK_TEMPLATE_SETTINGS_DIR}/ostrel/Velk2_N.ini "${_n}")

# The folders the settings name, relative to the station folder (a value
# such as "exchange\out\" or ".\MRL\"); a folder outside it (a drive, an
# absolute path, "..") has no place in a template.
set(ZORVEK_TEMPLATE_FOLDERS)
foreach(_key ZEFRA_Path Outbox SendErrorBox InBox MRLTelDirectory)
  if(NOT "${_n}" MATCHES "\n${_key}=([^\n]*)")
    continue()
  endif()
  string(STRIP "${CMAKE_MATCH_1}" _folder)
  string(REPLACE "\\" "/" _folder "${_folder}")
  string(REGEX REPLACE "^(\\./)+" "" _folder "${_folder}")
  string(REGEX REPLACE "/+$" "" _folder "${_folder}")
  if(_folder STREQUAL "")
    continue()  # the station folder itself
  endif()
  if(_folder MATCHES "^/|^[A-Za-z]:|(^|/)\\.\\.(/|$)")
    message(FATAL_ERROR "demo/Velk2_N.ini: ${_key}=${CMAKE_MATCH_1} is no folder inside the station folder")
  endif()
  list(APPEND ZORVEK_TEMPLATE_FOLDERS "${_folder}")
endforeach()
list(REMOVE_DUPLICATES ZORVEK_TEMPLATE_FOLDERS)

# Kestan's and Prenta's settings.
foreach(_file kestan/Velk2_d.ini prenta/drive_c/WINDOWS/VELK2_S.ini)
  _zorvek_read(${PROJECT_SOURCE_DIR}/demo/${_file} _s)
  string(REGEX REPLACE "\nComPortSv=[0-9]+\n" "\nComPortSv=1\n" _s "${_s}")
  _zorvek_write(${ZORVEK_TEMPLATE_SETTINGS_DIR}/${_file} "${_s}")
endforeach()
