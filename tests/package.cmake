# The Debian package built from this tree: its contents, lintian's verdict
# and the unpacked program (tests/support/check-package.sh), which starts on
# an X server of its own.
add_test(NAME package_deb
         COMMAND ${HS_ON_XVFB} ${CMAKE_CURRENT_SOURCE_DIR}/support/check-package.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(package_deb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS "package;x11")
