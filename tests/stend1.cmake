# The main menu and stand 1, driven through their real controls, which the
# tests find by their names; stand 1's state and transitions without a window.
foreach(name tst_stend1_build tst_stend1_demo tst_stend1_exam tst_menu)
  hs_add_test(${name} SOURCES ${name}.cpp support/stend1_fixture.h support/standtestcase.h LIBS hs_app)
endforeach()
hs_add_test(tst_stend1_model NO_WIDGETS SOURCES tst_stend1_model.cpp LIBS hs_models)

# Starts the real program on an X server of its own and drives it with
# xdotool; the close box of a window is pressed through XCB, as a window
# manager does (WM_DELETE_WINDOW).
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
hs_add_test(tst_app_xvfb XCB PROGRAM SOURCES tst_app_xvfb.cpp support/stend1_fixture.h LIBS hs_app PkgConfig::XCB
  SPLIT programOpensStandAndEnds stand3BuildHighlightsAndEnds stand2RealTimerRunEnds inProcessMenuAndStand
        programStartsWithSplash)
hs_test_properties(tst_app_xvfb.programOpensStandAndEnds tst_app_xvfb.stand3BuildHighlightsAndEnds
  tst_app_xvfb.stand2RealTimerRunEnds tst_app_xvfb.inProcessMenuAndStand tst_app_xvfb.programStartsWithSplash
  PROPERTIES TIMEOUT 120)

