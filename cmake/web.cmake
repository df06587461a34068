# The browser side of the program's executable (tools/web/build): Qt's own
# link options make the .js and .wasm pair that the page's loader starts
# (MODULARIZE, createQtAppInstance); these add what the program needs.

function(hs_web_executable target)
  # The message boxes, the variant dialog and the file dialogs run a nested
  # event loop (exec()); Qt for WebAssembly has one only where the program is
  # linked with Asyncify (one level deep: the stands open without one).
  # The handlers' error boundary catches the program's errors: Qt's link
  # options turn exception catching off, and a link item comes after them
  # on emcc's command line, where the last setting counts.
  target_link_libraries(${target} PRIVATE -sASYNCIFY -fexceptions "-sDISABLE_EXCEPTION_CATCHING=0")
  # What tools/web/test reads of the windows (where the controls are, their
  # texts, a control's pixels). In the executable itself: from a static
  # library the linker would leave it out, as nothing calls it.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/webprobe.cpp)
endfunction()
