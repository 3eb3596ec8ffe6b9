# What a station PC gets: `cmake --install` into a prefix, or the Debian
# package that CPack makes from the same rules (prefix /opt/zorvek).
#
#   PREFIX/bin/                      ostrel, kestan, prenta, and the
#                                    technician's tools zorvek-todgen (the
#                                    time-of-day table) and zorvek-probe (one
#                                    command to a meter)
#   PREFIX/share/zorvek/template/    a station made from the demo's files
#                                    (without the simulator's meters and the
#                                    imitators, the data line on COM1, the
#                                    folders its settings name): one folder
#                                    for each program, each with its voice
#                                    files in Wav/
#   PREFIX/share/zorvek/voice-prompts/  the voice files and the phrase table
#   PREFIX/share/zorvek/autostart/   a desktop-session autostart entry for
#                                    each program, naming the prefix's bin/
#   PREFIX/share/doc/zorvek/         the README and the guides
#
# The programs find their files through OSTREL_HOME, KESTAN_HOME and
# PRENTA_HOME (a copy of the template's folder), never in the prefix.
# tests/install_tree.sh installs into a temporary prefix and checks the tree.

set(ZORVEK_INSTALL_DATA share/zorvek)
set(ZORVEK_INSTALL_DOC share/doc/zorvek)
set(_template ${ZORVEK_INSTALL_DATA}/template)

install(TARGETS ostrel kestan prenta zorvek-todgen zorvek-probe RUNTIME DESTINATION bin)

# The template: Ostrel's folder is demo/ without the simulator's scenarios
# and without the folders of the other two programs; Kestan's and Prenta's
# are demo/kestan/ and demo/prenta/. The three settings files are the demo's
# without the simulator's meters and with the data line on COM1, and
# Ostrel's folder gets the empty folders its settings name for the exchange
# system and the weather radar (cmake/station_template.cmake).
include(cmake/station_template.cmake)
install(DIRECTORY demo/ DESTINATION ${_template}/ostrel
        REGEX "^${PROJECT_SOURCE_DIR}/demo/(simulator|kestan|prenta)$" EXCLUDE
        REGEX "^${PROJECT_SOURCE_DIR}/demo/(voice-prompts\\.txt|Velk2_N\\.ini)$" EXCLUDE)
install(DIRECTORY demo/kestan/ DESTINATION ${_template}/kestan PATTERN Velk2_d.ini EXCLUDE)
install(DIRECTORY demo/prenta/ DESTINATION ${_template}/prenta PATTERN VELK2_S.ini EXCLUDE)
install(FILES ${ZORVEK_TEMPLATE_SETTINGS_DIR}/ostrel/Velk2_N.ini DESTINATION ${_template}/ostrel)
foreach(_folder IN LISTS ZORVEK_TEMPLATE_FOLDERS)
  install(DIRECTORY DESTINATION ${_template}/ostrel/${_folder})
endforeach()
install(FILES ${ZORVEK_TEMPLATE_SETTINGS_DIR}/kestan/Velk2_d.ini DESTINATION ${_template}/kestan)
install(FILES ${ZORVEK_TEMPLATE_SETTINGS_DIR}/prenta/drive_c/WINDOWS/VELK2_S.ini
        DESTINATION ${_template}/prenta/drive_c/WINDOWS)

# The voice files the build made (espeak-ng): once with their phrase table,
# and in each program's Wav folder of the template.
if(ZORVEK_ESPEAK_NG)
  install(DIRECTORY ${ZORVEK_VOICE_PROMPTS_DIR}/ DESTINATION ${ZORVEK_INSTALL_DATA}/voice-prompts
          FILES_MATCHING PATTERN "*.wav")
  foreach(_p ostrel kestan prenta)
    install(DIRECTORY ${ZORVEK_VOICE_PROMPTS_DIR}/ DESTINATION ${_template}/${_p}/Wav
            FILES_MATCHING PATTERN "*.wav")
  endforeach()
endif()
install(FILES demo/voice-prompts.txt DESTINATION ${ZORVEK_INSTALL_DATA}/voice-prompts)

# The autostart entries name the programs where this install puts them: the
# prefix is known only when installing (`--prefix`, or the package's).
install(CODE "set(ZORVEK_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(ZORVEK_BINARY_DIR \"${PROJECT_BINARY_DIR}\")
set(ZORVEK_INSTALL_DATA \"${ZORVEK_INSTALL_DATA}\")")
install(SCRIPT cmake/install_autostart.cmake)

install(FILES README.md DESTINATION ${ZORVEK_INSTALL_DOC})
install(DIRECTORY docs/guide/ DESTINATION ${ZORVEK_INSTALL_DOC}/guide)

# The Debian package: `cpack -G DEB` in the build folder (after the build)
# makes zorvek_<version>_<arch>.deb. It declares what the programs need at
# run time, never a compiler or a -dev package: the shared libraries through
# dpkg-shlibdeps, and what no executable links: Qt's platform plugins (the
# X11 one is there on some releases), the SQLite driver, aplay, the print
# fonts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvek)
set(CPACK_PACKAGE_VENDOR "Zorvek")
set(CPACK_PACKAGE_CONTACT "Zorvek station technicians <technicians@zorvek.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zorvek aerodrome weather system: Ostrel, Kestan and Prenta")
set(CPACK_PACKAGE_DESCRIPTION
    "The observer's workstation (ostrel), the controller's display (kestan) and the forecaster's
workstation (prenta), joined by one serial line, with a station template, the voice files,
autostart examples and the guides.")
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/zorvek)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(ZORVEK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZORVEK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(WARNING "dpkg-shlibdeps is missing (package dpkg-dev, scripts/install-deps adds it): the Debian package would not declare its libraries")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, alsa-utils, fonts-dejavu-core, fonts-liberation2")
# The print system's client: lpstat and lpoptions set the default printer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
include(CPack)
