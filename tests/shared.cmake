suite_test(tst_programfolder tst_programfolder.cpp LIBS suite_text)
suite_test(tst_leadingnumber tst_leadingnumber.cpp LIBS suite_text)
suite_test(tst_formtimer tst_formtimer.cpp LIBS suite_core)
suite_test(tst_captionlabel tst_captionlabel.cpp LIBS suite_core)
# The program folder's pictures, their built-in copies and the screens that show them.
suite_test(tst_pictureload tst_pictureload.cpp LIBS suite_core)
# the window system chosen in X11 and Wayland sessions
suite_test(tst_platform tst_platform.cpp LIBS suite_core)
# The two files the suite writes (Acid Rain's score table, the launcher's flag file), rewritten
# by a process killed at random moments.
suite_test(tst_crashsafe tst_crashsafe.cpp LIBS tavomi_scoretable portavo_screens)
