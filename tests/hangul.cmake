# tests: hangul
suite_test(tst_hangultextbox tst_hangultextbox.cpp LIBS suite_shared)
