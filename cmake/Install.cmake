# cmake --install build --prefix P gives a game that runs from P: the programs in P/bin, the assets in
# P/share/kestrova/assets (where the game looks next to its own bin folder), a desktop entry and an icon.
include(GNUInstallDirs)

install(TARGETS kestrova kestrova-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Every atlas page has a PNG beside its index, for the tools; the game reads the file its index names:
# the page's blocks, or the PNG of a sheet kept as pixels.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrova/assets
        PATTERN ".checked" EXCLUDE REGEX "/atlas/[^/]*\\.png$" EXCLUDE)
install(CODE "set(kestrova_atlas ${CMAKE_BINARY_DIR}/assets/atlas)
set(kestrova_atlas_to \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/kestrova/assets/atlas)")
install(CODE [[
  file(GLOB indexes "${kestrova_atlas}/*.xml")
  foreach(index ${indexes})
    file(READ ${index} head LIMIT 200)
    if(head MATCHES "<atlas image=\"([^\"]*\\.png)\"")
      file(INSTALL ${kestrova_atlas}/${CMAKE_MATCH_1} DESTINATION ${kestrova_atlas_to})
    endif()
  endforeach()
]])
install(FILES ${CMAKE_SOURCE_DIR}/cmake/install/kestrova.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/icon/kestrova.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
