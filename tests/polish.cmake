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
