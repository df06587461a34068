hs_add_test(tst_signal SOURCES tst_signal.cpp LIBS hs_signal)
hs_add_test(tst_canvas SOURCES tst_canvas.cpp LIBS hs_toolkit)
hs_add_test(tst_toolkit SOURCES tst_toolkit.cpp LIBS hs_app JPEG::JPEG)

# Real message boxes on the X server too: there Qt prints no warning for them.
hs_add_x_run(tst_toolkit_x11 tst_toolkit realMessageBox)
# The window base, the timers under a box, the link label and the field
# helpers that every stand shares.
hs_add_test(tst_standwindow SOURCES tst_standwindow.cpp LIBS hs_app)
