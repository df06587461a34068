# Stand 2 through its real controls, which the tests find by their names;
# its state and transitions without a window; and the long checks: random user actions on the stand, and its demonstrations
# played to their end while the memory is watched.
foreach(name tst_stend2_build tst_stend2_demo tst_stend2_exam)
  hs_add_test(${name} SOURCES ${name}.cpp support/stend2_fixture.h support/standtestcase.h LIBS hs_app)
endforeach()
hs_add_x_run(tst_stend2_build_x11 tst_stend2_build noTickUnderABox)

hs_add_test(tst_monkey_stend2 SOURCES tst_monkey_stend2.cpp support/stend2_fixture.h LIBS hs_app LABELS long)
hs_add_test(tst_stend2_model NO_WIDGETS SOURCES tst_stend2_model.cpp LIBS hs_models)
hs_add_test(tst_soak_stend2 SOURCES tst_soak_stend2.cpp LIBS hs_stands LABELS long)
hs_test_properties(tst_monkey_stend2 tst_soak_stend2 PROPERTIES TIMEOUT 600)
