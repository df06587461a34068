# Stand 3 through its real controls, which the tests find by their names;
# the state and transitions of both parts without a window. Part two's
# window tests are registered in stend3_part2.cmake.
foreach(name tst_stend3_window tst_stend3_part1_build tst_stend3_part1_demo tst_stend3_part1_exam)
  hs_add_test(${name} SOURCES ${name}.cpp support/stend3_fixture.h support/standtestcase.h LIBS hs_app)
endforeach()
hs_add_test(tst_stend3_model NO_WIDGETS SOURCES tst_stend3_model.cpp LIBS hs_models)

# Random user actions on stand 3 from fixed seeds, and part one's
# demonstration played to its end many times while the memory is watched.
hs_add_test(tst_monkey_stend3 SOURCES tst_monkey_stend3.cpp support/stend3_fixture.h LIBS hs_app LABELS long)
hs_add_test(tst_soak_stend3 SOURCES tst_soak_stend3.cpp support/stend3_fixture.h LIBS hs_app LABELS long)
hs_test_properties(tst_monkey_stend3 tst_soak_stend3 PROPERTIES TIMEOUT 600)
