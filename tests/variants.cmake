# Variants of the knowledge checks and the teacher's answer key: the
# generator and the draws without a window; the menu's dialog; the real
# stands against the key the program writes; the --answer-key command line;
# the table of the checks.
hs_add_test(tst_variants SOURCES tst_variants.cpp LIBS hs_app)
# On an X server: the offscreen plugin warns about the dialog's fixed-size
# layout, and the sanitized run treats every warning as fatal.
hs_add_test(tst_variant_dialog XCB SOURCES tst_variant_dialog.cpp LIBS hs_app)
hs_add_test(tst_variant_stands PROGRAM SOURCES tst_variant_stands.cpp support/stend1_fixture.h support/stend2_fixture.h
  support/stend3_fixture.h LIBS hs_app)
hs_add_test(tst_answer_key PROGRAM SOURCES tst_answer_key.cpp LIBS hs_app)
# The table of the knowledge checks, and a fifth check added as a row and a
# window of its own.
hs_add_test(tst_checks SOURCES tst_checks.cpp LIBS hs_app)
hs_add_x_run(tst_checks_x11 tst_checks fifthCheckIsARowAndAWindow)
