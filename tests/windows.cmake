# tests of the bubble and translucent windows
suite_test(tst_bubble tst_bubble.cpp LIBS suite_core suite_test_support)
suite_test(tst_translucent tst_translucent.cpp LIBS suite_core)
# the screens on a screen scaled to 200 %
suite_test(tst_hidpi tst_hidpi.cpp LIBS tavomi_screens suite_test_support)
set_property(TEST tst_hidpi APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=2)
add_dependencies(tst_hidpi suite_data_pictures)
# reading the screen, on an X server of its own, at 100 % and at 200 %
qt_add_executable(tst_screengrab tst_screengrab.cpp)
target_link_libraries(tst_screengrab PRIVATE suite_core Qt6::Test)
foreach(scale 1 2)
    add_test(NAME tst_screengrab_${scale}x COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11/on_xvfb.sh $<TARGET_FILE:tst_screengrab>)
    set_tests_properties(tst_screengrab_${scale}x PROPERTIES TIMEOUT 120
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;SUITE_DIR=${SUITE_DIR};QT_SCALE_FACTOR=${scale}")
endforeach()
