# The help: its pages in both languages, the worked examples' numbers against
# the program's own functions and the section each window opens, on the
# offscreen platform; the help window itself (beside a modal stand and a box,
# find, zoom, history, the menus' entries, screen readers) on an X server of
# its own, with the keys and clicks sent through it by xdotool.
hs_add_test(tst_help SOURCES tst_help.cpp LIBS hs_app)
hs_add_x_run(tst_help_x11 tst_help f1OpensTheOneWindowAtTheSection helpWorksBesideModalStand
  helpOpenedBeforeTheStandStaysUsable
  f1OverBoxKeepsItsAnswer f1DuringDemonstrationChangesNothing findZoomAndHistory menuAndPlotOfferHelp
  screenReadersReadTheHelp)
# The help beside a stand, on a screen where both fit side by side.
hs_add_run(tst_help_x11_1080p tst_help XCB ARGS helpOpensBesideTheStand ENVIRONMENT HS_XVFB_SCREEN=1920x1080x24)
