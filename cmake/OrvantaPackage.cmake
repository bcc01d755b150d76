# The Debian package (scripts/package.sh): what cmake --install puts in place,
# below /usr, with the dependencies dpkg-shlibdeps finds in the binaries plus
# the font every text names, Qt's own translations and a PDF viewer
# recommended, and the udev rule reloaded on install and removal.
include_guard(GLOBAL)

set(ORVANTA_PACKAGE_MAINTAINER "Orvanta developers <orvanta-devel@lists.orvanta.org>"
    CACHE STRING "The package's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
# The release followed by a snapshot part of the tree's last commit, worked
# out again whenever the package is packed (cmake/OrvantaPackageVersion.cmake).
include(OrvantaPackageVersion)
orvanta_package_version(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}" "${CMAKE_SOURCE_DIR}")
set(CPACK_ORVANTA_RELEASE "${PROJECT_VERSION}")
set(CPACK_ORVANTA_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/OrvantaPackageVersion.cmake")
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "${ORVANTA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configures and monitors LED display screens")
set(CPACK_PACKAGE_DESCRIPTION
"Orvanta lays LED screen cabinets out on a canvas, wires them to the output
ports of sending cards and video controllers, sends the configuration to the
hardware and reads it back, upgrades firmware, calibrates colour, sets up hot
backup and watches the cards' health. The package holds the main program, the
device server, the monitoring server, the test-pattern tool and the
controller plug-in.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANTA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The private libraries are the package's own: dpkg-shlibdeps finds them
# there instead of asking for a package that holds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
# Qt's own dialogs in the chosen language, and what Help opens the user
# guide (a PDF) with through xdg-open: the programs work without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, xdg-utils, evince | pdf-viewer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${CMAKE_SOURCE_DIR}/resources/install/debian/postinst"
    "${CMAKE_SOURCE_DIR}/resources/install/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
