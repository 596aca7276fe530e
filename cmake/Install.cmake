# cmake --install build --prefix P gives a game that runs from P: the programs in P/bin, the assets in
# P/share/kestrova/assets (where the game looks next to its own bin folder), a desktop entry and an icon.
include(GNUInstallDirs)

install(TARGETS kestrova kestrova-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrova/assets
        PATTERN ".checked" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/install/kestrova.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/icon/kestrova.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
