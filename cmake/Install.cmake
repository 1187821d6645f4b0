# `cmake --install build --prefix DIR`. The folders are fixed: the game looks in ../share/swordward.

install(TARGETS swordward swordward-server RUNTIME DESTINATION bin)

install(DIRECTORY ${built_assets}/art ${built_assets}/music ${built_assets}/sounds
                  ${asset_sources}/tables ${asset_sources}/text
        DESTINATION share/swordward)
install(FILES ${built_assets}/icon.png DESTINATION share/swordward)
install(FILES packaging/swordward.desktop DESTINATION share/applications)
install(FILES ${asset_sources}/art/icons/window.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME swordward.svg)
