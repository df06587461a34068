# What a screen reader finds in every window, and the windows worked by keys
# alone (one scenario per stand).
hs_add_test(tst_accessibility SOURCES tst_accessibility.cpp support/stend1_fixture.h LIBS hs_app)
hs_add_test(tst_keyboard SOURCES tst_keyboard.cpp keyboard_keys.h keyboard_stend3.cpp support/stend1_fixture.h support/stend2_fixture.h
  support/stend3_fixture.h support/stend3_part2_fixture.h LIBS hs_app)
# The lists opened on the X server too, where no platform warning comes with
# them; and "далее" pressed by keys there as well.
hs_add_x_run(tst_keyboard_x11 tst_keyboard standByKeysAlone splashNextByKeysLeadsToTheMenu)
