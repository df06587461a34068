# The splash window, driven through its timers and controls.
hs_add_test(tst_splash SOURCES tst_splash.cpp LIBS hs_app INCLUDES ${PROJECT_BINARY_DIR}/app/hs_app_autogen/include)
