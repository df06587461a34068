# The program as a native Wayland client, in a headless Weston of its own
# (support/on-weston.sh): splash, menu, each stand and a build in each.
hs_add_test(tst_wayland WAYLAND SOURCES tst_wayland.cpp LIBS hs_app)
hs_test_properties(tst_wayland PROPERTIES TIMEOUT 60)
