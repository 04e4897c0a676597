# tests of Word Catch
suite_test(tst_wordcatchround tst_wordcatchround.cpp LIBS tavomi_screens suite_test_support)
