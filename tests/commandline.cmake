# The command line: what the one reader makes of each list of arguments,
# and the real program answering --help, --version and the command lines it
# refuses, with no display at all.
hs_add_test(tst_commandline PROGRAM SOURCES tst_commandline.cpp LIBS hs_app)
