# tests of the bubble and translucent windows
suite_test(tst_bubble tst_bubble.cpp LIBS suite_core suite_test_support)
suite_test(tst_translucent tst_translucent.cpp LIBS suite_core)
# the screens on a screen scaled to 200 %
suite_test(tst_hidpi tst_hidpi.cpp LIBS tavomi_screens suite_test_support)
set_property(TEST tst_hidpi APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=2)
add_dependencies(tst_hidpi suite_data_pictures)
