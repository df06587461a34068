# The tests of the libraries without widgets, built for WebAssembly
# (-DHS_WEB_TESTS=ON in a browser build: tools/web/build configures it so,
# tools/web/test builds and runs them) and run under Node, so that the
# browser's arithmetic is checked against the same expectations as the
# desktop's. Each test is a .js and .wasm pair in web-tests/ of the build
# folder: `node --no-experimental-fetch web-tests/tst_signal.js` runs it and
# exits with QTest's status.
#
# tst_canvas and tst_stend1_model start a QGuiApplication (QTEST_MAIN with Qt
# Gui linked). Node has no page for Qt's wasm platform to draw in: the model
# test needs nothing of the application but its being there, and is built
# with a QCoreApplication here; the canvas test draws text, which needs the
# platform's fonts, and runs in the browser instead (tools/web/test).

set(HS_WEB_TEST_DIR ${PROJECT_BINARY_DIR}/web-tests)
# All of them: `cmake --build <folder> --target hs_web_tests` (tools/web/build --tests).
add_custom_target(hs_web_tests)

# hs_add_web_test(<name> <library> [CORE_APPLICATION])
function(hs_add_web_test name library)
  cmake_parse_arguments(ARG "CORE_APPLICATION" "" "" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/tests/${name}.cpp)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/web-tests/${name}_moc)
  file(MAKE_DIRECTORY ${moc_dir})
  add_custom_command(OUTPUT ${moc_dir}/${name}.moc COMMAND Qt6::moc --no-notes ${source} -o ${moc_dir}/${name}.moc
                     DEPENDS ${source} Qt6::moc COMMENT "moc ${name}.cpp" VERBATIM)
  add_executable(${name} ${source} ${moc_dir}/${name}.moc)
  set_source_files_properties(${moc_dir}/${name}.moc PROPERTIES HEADER_FILE_ONLY ON)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF RUNTIME_OUTPUT_DIRECTORY ${HS_WEB_TEST_DIR})
  target_include_directories(${name} PRIVATE ${moc_dir})
  if(ARG_CORE_APPLICATION)
    # QTEST_MAIN picks its application by the modules the test is built with.
    target_compile_options(${name} PRIVATE -UQT_GUI_LIB)
  endif()
  # Qt's link options make a module for its page loader; a test is a plain
  # program that runs at once under Node and exits with its status. Link
  # items come after Qt's options on emcc's command line, where the last
  # setting counts.
  add_dependencies(hs_web_tests ${name})
  target_link_libraries(${name} PRIVATE ${library} Qt6::Test -sMODULARIZE=0 -sEXIT_RUNTIME=1 -sENVIRONMENT=node
                                        -fexceptions "-sDISABLE_EXCEPTION_CATCHING=0")
endfunction()

hs_add_web_test(tst_signal hs_signal)
hs_add_web_test(tst_stend1_model hs_models CORE_APPLICATION)
hs_add_web_test(tst_stend2_model hs_models)
hs_add_web_test(tst_stend3_model hs_models)
hs_add_web_test(tst_stend3_part2_calc hs_models)
