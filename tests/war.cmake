# tests of War
suite_test(tst_warround tst_warround.cpp LIBS tavomi_screens suite_test_support)
