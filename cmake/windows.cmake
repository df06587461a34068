# The Windows side of the program's executable: a GUI program (no console
# window), the icon that Explorer, the Start menu and the list of installed
# programs show, and the version resource. The icon is made at build time
# from the same PNG icons as the Linux package (ImageMagick's convert).

function(hs_windows_executable target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)

  find_program(HS_CONVERT convert REQUIRED)
  set(icons ${PROJECT_SOURCE_DIR}/resources/icons/hicolor)
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${HS_CONVERT} ${icons}/16x16.png ${icons}/32x32.png ${icons}/48x48.png ${icons}/64x64.png
            ${icons}/128x128.png ${icons}/256x256.png ${ico}
    DEPENDS ${icons}/16x16.png ${icons}/32x32.png ${icons}/48x48.png ${icons}/64x64.png
            ${icons}/128x128.png ${icons}/256x256.png
    COMMENT "Making the Windows icon")

  set(HS_RC_ICON ${ico})
  set(HS_RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  set(HS_RC_VERSION ${PROJECT_VERSION})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
  target_sources(${target} PRIVATE ${rc})
endfunction()
