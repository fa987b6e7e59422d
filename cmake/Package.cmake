# `cpack -G DEB` in a build tree (or the `package` target) makes koreal_VERSION_ARCH.deb: what
# the install rules install, under /usr, with the Debian packages its binaries link against
# found by dpkg-shlibdeps (dpkg-dev), and the font the platform draws its text with.
set(CPACK_PACKAGE_NAME koreal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "amount entry box for 16-bit Windows hosts, run on Linux with its host and a demo window")
set(CPACK_PACKAGE_DESCRIPTION
    "The KOINREL control library (class KoRealInput), a single-line entry box for real numbers\n\
and money amounts, with the 16-bit Windows layer, the host and the display runtime it runs in,\n\
and the koreal program: scenarios in the terminal (koreal play) and the demo window (koreal demo).")
set(CPACK_PACKAGE_CONTACT "KoRealInput developers <koreal@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY koreal)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform's libraries are the package's own, under /usr/lib/koreal.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/${KOREAL_LIB_DIR})
# fontconfig finds the system font's face among the installed fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_COMPONENTS_ALL koreal)
include(CPack)
