# `make deb`: a Debian package of what `make install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME snowpaw)
set(CPACK_PACKAGE_VENDOR "The Snowpaw developers")
set(CPACK_PACKAGE_CONTACT "The Snowpaw developers <snowpaw@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "winter-holiday game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick one of six pets, dress it up and stroll with it down a long snowy\n\
street. Every house holds a short game to play by touch or with the mouse:\n\
feeding, balloons, a tree to decorate, candy jars, a room to decorate,\n\
colouring, gift boxes, a reindeer bath, gift packing and Santa's yard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found by dpkg-shlibdeps; the fonts its labels
# open by path, and the EGL library and GL driver loaded at run time, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comfortaa, libegl1, libgl1-mesa-dri")
# Links and mail drafts that pass the parents' gate open through xdg-open and xdg-email.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
