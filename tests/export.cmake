# Plots for lab reports (the right-click menu of the drawing surfaces, the CSV
# file) and the scaled surfaces of the projector mode.
hs_add_test(tst_export SOURCES tst_export.cpp support/stend1_fixture.h LIBS hs_app)

# LibreOffice Calc reads the CSV into the same numbers; skipped without it.
hs_add_test(tst_export_calc SOURCES tst_export_calc.cpp LIBS hs_app LABELS package)
hs_test_properties(tst_export_calc PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The surface under fractional and whole device pixel ratios.
hs_add_test(tst_hidpi SOURCES tst_hidpi.cpp support/stend1_fixture.h LIBS hs_app)
foreach(factor 1.25 1.5 2)
  hs_add_run(tst_hidpi_${factor} tst_hidpi ENVIRONMENT QT_SCALE_FACTOR=${factor})
endforeach()

# The real program at factor 2 on an X server of its own: a
# screenshot of stand 1's default oscillogram.
hs_add_test(tst_hidpi_xvfb XCB PROGRAM SOURCES tst_hidpi_xvfb.cpp support/stend1_fixture.h LIBS hs_app)
hs_test_properties(tst_hidpi_xvfb PROPERTIES TIMEOUT 120)

# The real popup and the X clipboard.
hs_add_x_run(tst_export_x11 tst_export rightClickOpensTheMenu copyImageIsTheSurface)

# The data of stands 2 and 3, through their real controls.
hs_add_test(tst_export_stands SOURCES tst_export_stands.cpp support/stend2_fixture.h support/stend3_fixture.h support/stend3_part2_fixture.h
  LIBS hs_app)

# The measuring cursors: their texts, the scales read backwards, and the
# overlay on the three stands, which leaves the picture and the files as drawn.
hs_add_test(tst_cursors SOURCES tst_cursors.cpp LIBS hs_app)
