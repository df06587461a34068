# Whole-window checks that run long: random user actions from fixed seeds, and
# stand 1 played through many times while its memory is watched.
hs_add_test(tst_monkey SOURCES tst_monkey.cpp LIBS hs_app LABELS long)
hs_add_test(tst_soak SOURCES tst_soak.cpp LIBS hs_stands LABELS long)
hs_test_properties(tst_monkey tst_soak PROPERTIES TIMEOUT 600)
