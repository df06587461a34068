# The program in English: the language chosen at start-up and remembered
# from the menu, the numbers with the point, the translated windows' texts
# measured against their controls and stand 2 worked through its controls.
hs_add_test(tst_english SOURCES tst_english.cpp support/stend2_fixture.h LIBS hs_app)
# No Russian word in any window, box or report of the English program, on
# the X server too, where the help and the dialogs show without a warning.
hs_add_x_run(tst_english_x11 tst_english noRussianInAnyWindow)

# Every text of the translated sources has a finished English translation:
# lupdate over the sources, into a copy of the kept translation file.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
add_test(NAME translations_complete
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check-translations.sh ${PROJECT_SOURCE_DIR}
                 $<TARGET_FILE:Qt6::lupdate>)
# An outside tool over our sources, no code of ours: the normal pass runs it,
# the sanitizer pass leaves it out.
set_tests_properties(translations_complete PROPERTIES LABELS package)
