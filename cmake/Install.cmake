# `make install`: the program, its content and what a desktop needs to list it.
# Only the game is installed; the tests, benchmarks and tools stay in the build.
set(SNOWPAW_APP_ID org.snowpaw.winterpets)

install(TARGETS snowpaw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/snowpaw
        PATTERN .generated EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES desktop/share/${SNOWPAW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/share/${SNOWPAW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Installing is done by `make install` after the game alone is built, not after everything.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
