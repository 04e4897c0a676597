# tests: hangul
suite_test(tst_hangultextbox tst_hangultextbox.cpp LIBS suite_core)
suite_test(tst_keyboardlayout tst_keyboardlayout.cpp LIBS suite_core)
suite_test(tst_inputbox tst_inputbox.cpp LIBS suite_services)
