# Part two of stand 3: its calculation table as plain functions, and the
# window's step-by-step calculation, demonstration and knowledge check driven
# through their real controls; a seeded monkey and a soak of the demonstration.
hs_add_test(tst_stend3_part2_calc NO_WIDGETS SOURCES tst_stend3_part2_calc.cpp LIBS hs_models)

foreach(name tst_stend3_part2_steps tst_stend3_part2_demo tst_stend3_part2_exam)
  hs_add_test(${name} SOURCES ${name}.cpp support/stend3_fixture.h support/stend3_part2_fixture.h support/standtestcase.h LIBS hs_app)
endforeach()

hs_add_test(tst_monkey_stend3_part2 SOURCES tst_monkey_stend3_part2.cpp support/stend3_fixture.h support/stend3_part2_fixture.h
  LIBS hs_app LABELS long)
hs_add_test(tst_soak_stend3_part2 SOURCES tst_soak_stend3_part2.cpp support/stend3_fixture.h support/stend3_part2_fixture.h
  LIBS hs_app LABELS long)
hs_test_properties(tst_monkey_stend3_part2 tst_soak_stend3_part2 PROPERTIES TIMEOUT 600)
