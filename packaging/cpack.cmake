# The Debian package: `cpack -G DEB` in a build folder makes swatchcraft_<version>_<arch>.deb
# from the install rules. Included by the top-level CMakeLists after packaging/ is added.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME swatchcraft)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Swatchcraft developers")
set(CPACK_PACKAGE_CONTACT "${SWATCHCRAFT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the 256-colour palettes of phone-screen themes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SWATCHCRAFT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SWATCHCRAFT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's readers for WebP, TIFF and more, loaded as plugins (so not found by the library scan):
# "Palette from picture" reads PNG, JPEG, BMP and GIF without them. Qt's own texts (dialog
# buttons, the file and colour dialogs) in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-translations-l10n")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Swatchcraft opens a palette DLL, a binary file that carries up to nine
256-colour palettes of a phone-screen theme (read and patched as bytes,
never run), and edits its palettes on a 16 x 16 grid of swatches: colour
picking, gradients, copy and paste, a live phone-screen preview and a
comment for every colour index. Single palettes travel to and from other
programs as palette files.
.
swatchcraft-cli reads, searches and patches palette DLLs exactly as the
window does, for scripts and the shell.
.
The window works with a screen reader and the keyboard alone, and is
translated into German, French and Spanish.")

include(CPack)
