# The help: its pages in both languages, the worked examples' numbers against
# the program's own functions, the section each window opens, and the help
# window beside a modal stand and a box. The x11 run sends the keys and
# clicks through a real X server with xdotool.
hs_add_test(tst_help SOURCES tst_help.cpp LIBS hs_app)
hs_add_x_run(tst_help_x11 tst_help f1OpensTheOneWindowAtTheSection helpWorksBesideModalStand
  f1OverBoxKeepsItsAnswer f1DuringDemonstrationChangesNothing)
