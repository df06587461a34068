# The Debian package a lab machine installs: `cpack` in the build folder
# writes harmonic-stands_<version>_<arch>.deb from the install rules.
#
# The program finds everything else through the system: Qt's own Russian
# translation through QLibraryInfo (qt6-translations-l10n), the Liberation
# fonts and the fallback for the characters they lack (emoji on the lab
# report's page, fonts-unifont) through fontconfig's system folders, so none
# is shipped here; the package depends on them.

include(GNUInstallDirs)

set(HS_APP_ID org.kortiwan.HarmonicStands)

install(FILES ${PROJECT_SOURCE_DIR}/dist/${HS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${HS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${HS_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HS_APP_ID}.svg)

# Debian keeps the copyright and a compressed changelog beside every package.
set(HS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
set(HS_CHANGELOG ${PROJECT_BINARY_DIR}/dist/changelog.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/dist)
add_custom_command(OUTPUT ${HS_CHANGELOG}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/changelog > ${HS_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(hs_package_changelog ALL DEPENDS ${HS_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright DESTINATION ${HS_DOC_DIR})
install(FILES ${HS_CHANGELOG} DESTINATION ${HS_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR Kortiwan)
set(CPACK_PACKAGE_CONTACT "Kortiwan <support@kortiwan.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training stands on harmonic oscillations")
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching program for students of electrical engineering, with a Russian
user interface: a sine voltage as an oscillogram, two voltages traced beside
their rotating vectors, and the complex form of a 50 Hz voltage. Every stand
has a build mode, a timed demonstration and a knowledge check.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kortiwan.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Looked up at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-unifont, qt6-translations-l10n")
# Qt's Wayland plugin, also looked up at run time: in a Wayland session the
# program then runs natively rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
