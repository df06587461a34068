# What a screen reader finds in every window, and the windows worked by keys
# alone (one scenario per stand).
foreach(name tst_accessibility tst_keyboard)
  hs_add_test(${name} SOURCES ${name}.cpp stend1_fixture.h LIBS hs_app)
  target_include_directories(${name} PRIVATE
    ${PROJECT_BINARY_DIR}/stands/hs_stands_autogen/include
    ${PROJECT_BINARY_DIR}/app/hs_app_autogen/include)
  set_target_properties(${name} PROPERTIES AUTOUIC OFF)
endforeach()
# The lists opened on the X server too, where no platform warning comes with them.
hs_add_x_run(tst_keyboard_x11 tst_keyboard standByKeysAlone)
