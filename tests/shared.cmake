suite_test(tst_programfolder tst_programfolder.cpp LIBS suite_text)
suite_test(tst_formtimer tst_formtimer.cpp LIBS suite_shared)
suite_test(tst_captionlabel tst_captionlabel.cpp LIBS suite_shared)
