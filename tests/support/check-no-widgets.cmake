# Passes when a model test cannot have a widget: the probe that includes
# <QWidget> fails to compile, the one that reaches QWidget by its module's
# folder fails to link (tests/core.cmake). Each fails for want of the
# widgets, not for anything else.
#
#   cmake -DBUILD_DIR=<build folder> -P check-no-widgets.cmake

function(expect_failure target pattern what)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${target} was built: a model test can use a widget")
  endif()
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "${target} failed, but not for want of ${what}:\n${output}")
  endif()
  message(STATUS "${target}: no ${what}, as it should be")
endfunction()

expect_failure(probe_widget_compile "QWidget'?:? (No such file or directory|file not found)" "widget header")
expect_failure(probe_widget_link "undefined (reference|symbol)[^\n]*QWidget" "widget library")
