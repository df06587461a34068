# What a lecturer sees in front of a class: the cursors' readout out of the
# way of what it measures.
hs_add_test(tst_readout_place SOURCES tst_readout_place.cpp LIBS hs_toolkit)

# Words under a scale factor: as wide as written at the scaled size, with
# the unscaled spacing, in both languages.
hs_add_test(tst_textscale SOURCES tst_textscale.cpp LIBS hs_app)
foreach(factor 1 1.5 2)
  foreach(language ru en)
    hs_add_run(tst_textscale_${factor}_${language} tst_textscale
      ENVIRONMENT QT_SCALE_FACTOR=${factor} HS_TEST_LANGUAGE=${language})
  endforeach()
endforeach()

# The close box of a stand at every point of its knowledge check, on an X
# server of its own; once more with busy threads loading the machine.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
hs_add_test(tst_closebox XCB SOURCES tst_closebox.cpp LIBS hs_app PkgConfig::XCB)
hs_add_run(tst_closebox_loaded tst_closebox XCB ENVIRONMENT HS_BUSY_THREADS=3)
hs_test_properties(tst_closebox tst_closebox_loaded PROPERTIES TIMEOUT 300)

# Stand 3's part one check starts with the keyboard in its first answer field.
hs_add_test(tst_stend3_focus SOURCES tst_stend3_focus.cpp support/stend3_fixture.h support/standtestcase.h LIBS hs_app)

# The projector mode's factor and where windows open.
hs_add_test(tst_projector SOURCES tst_projector.cpp LIBS hs_app)
