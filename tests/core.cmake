hs_add_test(tst_signal NO_WIDGETS SOURCES tst_signal.cpp LIBS hs_signal)
hs_add_test(tst_canvas NO_WIDGETS SOURCES tst_canvas.cpp LIBS hs_toolkit_core)
hs_add_test(tst_toolkit SOURCES tst_toolkit.cpp LIBS hs_app JPEG::JPEG)

# Real message boxes on the X server too: there Qt prints no warning for them.
hs_add_x_run(tst_toolkit_x11 tst_toolkit realMessageBox)
# The window base, the timers under a box, the link label and the field
# helpers that every stand shares.
hs_add_test(tst_standwindow SOURCES tst_standwindow.cpp LIBS hs_app)

# A model test that includes a widget header does not build: hs_models links
# Qt Core and Qt Gui, never Qt Widgets (docs/architecture.md). The check
# builds two probes written as model tests, never part of the build itself:
# one includes <QWidget> and must fail to compile, the other reaches QWidget
# by its module's folder and must fail to link.
foreach(probe compile link)
  add_executable(probe_widget_${probe} EXCLUDE_FROM_ALL support/widget_in_model_${probe}.cpp)
  target_link_libraries(probe_widget_${probe} PRIVATE hs_models Qt6::Test)
endforeach()
add_test(NAME models_without_widgets
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check-no-widgets.cmake)

# The toolkit's rooms keep their order: a file includes nothing of a room
# above its own, no two files include each other, and no toolkit file names
# a window or a control of the program's forms (docs/architecture.md).
add_test(NAME toolkit_rooms COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check-rooms.sh ${PROJECT_SOURCE_DIR})
