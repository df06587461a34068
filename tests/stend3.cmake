# Stand 3, driven through its real controls. The tests reach the controls
# through the header uic made for the stands library.
set(HS_STEND3_FORM_HEADERS ${PROJECT_BINARY_DIR}/stands/hs_stands_autogen/include)

# Part two's tests are registered in stend3_part2.cmake.
foreach(name tst_stend3_window tst_stend3_part1_build tst_stend3_part1_demo tst_stend3_part1_exam)
  hs_add_test(${name} SOURCES ${name}.cpp stend3_fixture.h LIBS hs_stands)
  target_include_directories(${name} PRIVATE ${HS_STEND3_FORM_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOUIC OFF)
endforeach()
hs_add_x_run(tst_stend3_window_x11 tst_stend3_window realWarningBoxDoesNotReset)

# Random user actions on stand 3 from fixed seeds, and part one's
# demonstration played to its end many times while the memory is watched.
hs_add_test(tst_monkey_stend3 SOURCES tst_monkey_stend3.cpp LIBS hs_app)
hs_add_test(tst_soak_stend3 SOURCES tst_soak_stend3.cpp LIBS hs_stands)
set_tests_properties(tst_monkey_stend3 tst_soak_stend3 PROPERTIES TIMEOUT 600 LABELS long)
target_include_directories(tst_monkey_stend3 PRIVATE ${HS_STEND3_FORM_HEADERS})
set_target_properties(tst_monkey_stend3 PROPERTIES AUTOUIC OFF)
