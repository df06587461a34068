# The lab report of every stand: its PDF read back with poppler-utils
# (pdftotext, pdftoppm), the faults of saving and printing, the commands.
hs_add_test(tst_report SOURCES tst_report.cpp support/stend1_fixture.h support/stend2_fixture.h
  support/stend3_fixture.h support/stend3_part2_fixture.h LIBS hs_app)
hs_test_properties(tst_report PROPERTIES TIMEOUT 300)

# The report menu popping up at Ctrl+R, and the real save dialog, on a real
# X server.
hs_add_x_run(tst_report_x11 tst_report commandsOfEachStand folderRememberedAfterSuccessOnly)
