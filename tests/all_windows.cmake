# Rules every window keeps (long texts, readable lists), over all windows of
# the program, including those added later.
hs_add_test(tst_all_windows SOURCES tst_all_windows.cpp LIBS hs_app)
