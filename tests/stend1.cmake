# The main menu and stand 1, driven through their real controls. The tests
# reach the controls through the headers uic made for the product libraries
# (no uic run of their own).
set(HS_FORM_HEADERS
  ${PROJECT_BINARY_DIR}/stands/hs_stands_autogen/include
  ${PROJECT_BINARY_DIR}/app/hs_app_autogen/include)

foreach(name tst_stend1_build tst_stend1_demo tst_stend1_exam tst_menu)
  hs_add_test(${name} SOURCES ${name}.cpp stend1_fixture.h LIBS hs_app)
  target_include_directories(${name} PRIVATE ${HS_FORM_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOUIC OFF)
endforeach()

# Starts the real program on an X server of its own and drives it with
# xdotool.
hs_add_test(tst_app_xvfb XCB SOURCES tst_app_xvfb.cpp LIBS hs_app
  SPLIT programOpensStandAndEnds stand3BuildHighlightsAndEnds stand2RealTimerRunEnds inProcessMenuAndStand
        programStartsWithSplash)
set_tests_properties(tst_app_xvfb.programOpensStandAndEnds tst_app_xvfb.stand3BuildHighlightsAndEnds
  tst_app_xvfb.stand2RealTimerRunEnds tst_app_xvfb.inProcessMenuAndStand tst_app_xvfb.programStartsWithSplash
  PROPERTIES TIMEOUT 120)
target_include_directories(tst_app_xvfb PRIVATE ${HS_FORM_HEADERS})
set_target_properties(tst_app_xvfb PROPERTIES AUTOUIC OFF)
target_compile_definitions(tst_app_xvfb PRIVATE HS_APP_BINARY="$<TARGET_FILE:harmonic-stands>")
add_dependencies(tst_app_xvfb harmonic-stands)
# The close box of a window, pressed as a window manager does (WM_DELETE_WINDOW).
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(tst_app_xvfb PRIVATE PkgConfig::XCB)

hs_add_x_run(tst_stend1_build_x11 tst_stend1_build realWarningBoxDoesNotReset)
