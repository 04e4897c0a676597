# tests of Word Catch
suite_test(tst_wordcatchround tst_wordcatchround.cpp LIBS tavomi_screens suite_test_support)
suite_test(tst_form8 tst_form8.cpp LIBS tavomi_screens suite_test_support)
target_compile_definitions(tst_form8 PRIVATE WORDCATCH_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/wordcatch")
