suite_test(tst_programfolder tst_programfolder.cpp LIBS suite_text)
suite_test(tst_leadingnumber tst_leadingnumber.cpp LIBS suite_text)
suite_test(tst_formtimer tst_formtimer.cpp LIBS suite_core)
# the click areas as buttons to the keyboard and to assistive technology
suite_test(tst_keyboardbutton tst_keyboardbutton.cpp LIBS suite_core)
suite_test(tst_captionlabel tst_captionlabel.cpp LIBS suite_core suite_places)  # Acid Rain's labels
# The program folder's pictures, their built-in copies and the screens that show them.
suite_test(tst_pictureload tst_pictureload.cpp LIBS suite_core suite_places)
# the window system chosen in X11 and Wayland sessions
suite_test(tst_platform tst_platform.cpp LIBS suite_core)
# The two files the suite writes (Acid Rain's score table, the launcher's flag file), rewritten
# by a process killed at random moments.
suite_test(tst_crashsafe tst_crashsafe.cpp LIBS tavomi_scoretable portavo_screens)
# The screens' font names drawn in the Nanum fonts, in a Korean locale (generated or not:
# fontconfig reads LANG itself) and in another.
suite_test(tst_koreanfonts tst_koreanfonts.cpp LIBS suite_core)
add_test(NAME tst_koreanfonts_ko COMMAND tst_koreanfonts)
set_tests_properties(tst_koreanfonts_ko PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV};LANG=ko_KR.UTF-8" TIMEOUT 300)
set_property(TEST tst_koreanfonts APPEND PROPERTY ENVIRONMENT LANG=C.UTF-8)
