# The desktop entry and the AppStream metainfo that the install step ships.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_file_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/dist/org.kortiwan.HarmonicStands.desktop)
endif()
if(APPSTREAMCLI)
  add_test(NAME metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${PROJECT_SOURCE_DIR}/dist/org.kortiwan.HarmonicStands.metainfo.xml)
endif()
foreach(name desktop_file_valid metainfo_valid)
  if(TEST ${name})
    set_tests_properties(${name} PROPERTIES LABELS package)
  endif()
endforeach()
