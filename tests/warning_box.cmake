# A value out of range in a real message box, on each of the three stands:
# offscreen, and once more on an X server of its own.
hs_add_test(tst_warning_box SOURCES tst_warning_box.cpp support/stend1_fixture.h support/stend2_fixture.h
  support/stend3_fixture.h LIBS hs_app)
hs_add_x_run(tst_warning_box_x11 tst_warning_box realWarningBoxDoesNotReset)
