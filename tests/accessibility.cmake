# What a screen reader finds in every window, and the windows worked by keys
# alone (one scenario per stand).
set(HS_KEYBOARD_SOURCES keyboard_keys.h keyboard_stend3.cpp stend2_fixture.h stend3_fixture.h stend3_part2_fixture.h)
foreach(name tst_accessibility tst_keyboard)
  set(extra)
  if(name STREQUAL "tst_keyboard")
    set(extra ${HS_KEYBOARD_SOURCES})
  endif()
  hs_add_test(${name} SOURCES ${name}.cpp stend1_fixture.h ${extra} LIBS hs_app)
  target_include_directories(${name} PRIVATE
    ${PROJECT_BINARY_DIR}/stands/hs_stands_autogen/include
    ${PROJECT_BINARY_DIR}/app/hs_app_autogen/include)
  set_target_properties(${name} PROPERTIES AUTOUIC OFF)
endforeach()
# The lists opened on the X server too, where no platform warning comes with
# them; and "далее" pressed by keys there as well.
hs_add_x_run(tst_keyboard_x11 tst_keyboard standByKeysAlone splashNextByKeysLeadsToTheMenu)
