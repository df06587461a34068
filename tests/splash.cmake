# The splash window, driven through its timers and controls.
hs_add_test(tst_splash SOURCES tst_splash.cpp LIBS hs_app)
target_include_directories(tst_splash PRIVATE ${PROJECT_BINARY_DIR}/app/hs_app_autogen/include)
set_target_properties(tst_splash PROPERTIES AUTOUIC OFF)
