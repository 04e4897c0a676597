# tests: hangul
suite_test(tst_hangultextbox tst_hangultextbox.cpp LIBS suite_shared)
suite_test(tst_inputbox tst_inputbox.cpp LIBS suite_shared)
