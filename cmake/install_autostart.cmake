# Run by `cmake --install` (and by CPack): writes the autostart entries of
# packaging/autostart/ with the bin folder of the prefix installed to.
# ZORVEK_SOURCE_DIR, ZORVEK_BINARY_DIR and ZORVEK_INSTALL_DATA are set by the
# install rules (cmake/install.cmake).
set(ZORVEK_BIN "${CMAKE_INSTALL_PREFIX}/bin")
foreach(_p ostrel kestan prenta)
  set(_made "${ZORVEK_BINARY_DIR}/autostart/zorvek-${_p}.desktop")
  configure_file("${ZORVEK_SOURCE_DIR}/packaging/autostart/zorvek-${_p}.desktop.in" "${_made}" @ONLY)
  file(INSTALL "${_made}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZORVEK_INSTALL_DATA}/autostart"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
