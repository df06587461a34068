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
  #
  # Asyncify instruments every function that may be on the stack when a
  # nested loop waits, which, with calls through pointers everywhere, is
  # almost all of Qt: about a third of the program's size. The libraries and
  # engines that never reach an event loop (fonts, text shaping, images,
  # compression, painting, PDF, our arithmetic) are left out of it
  # (web-asyncify-remove.txt): a name there must never call, even through a
  # pointer, anything that waits for events.
  set(remove ${PROJECT_SOURCE_DIR}/cmake/web-asyncify-remove.txt)
  # -Oz: binaryen's smallest code at the link (the compiles stay -Os, a
  # later -O on emcc's command line counts).
  target_link_libraries(${target} PRIVATE -sASYNCIFY "-sASYNCIFY_REMOVE=@${remove}" -fexceptions
                                          "-sDISABLE_EXCEPTION_CATCHING=0" -Oz)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${remove})

  # Qt's platform plugin compiles in fonts of its own, DejaVu Sans, DejaVu
  # Sans Mono and Vera (1 MB, 600 kB over the wire), which it loads in that
  # order and stops at the first missing. The windows are drawn with the
  # Liberation fonts, and what Liberation lacks comes from DejaVu Sans, as on
  # the desktop: the program ships those itself (resources/CMakeLists.txt,
  # tk::useShippedFonts), and Qt's copies stay out of the link.
  if(TARGET Qt6::QWasmIntegrationPlugin_resources_1)
    set_target_properties(Qt6::QWasmIntegrationPlugin_resources_1 PROPERTIES IMPORTED_OBJECTS_RELEASE ""
                                                                             IMPORTED_OBJECTS "")
  endif()
  # What tools/web/test reads of the windows (where the controls are, their
  # texts, a control's pixels). In the executable itself: from a static
  # library the linker would leave it out, as nothing calls it.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/webprobe.cpp)
endfunction()
