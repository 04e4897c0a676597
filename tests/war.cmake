# tests of War
suite_test(tst_warround tst_warround.cpp LIBS tavomi_screens suite_test_support)
suite_test(tst_form7 tst_form7.cpp LIBS tavomi_screens suite_test_support)
target_compile_definitions(tst_form7 PRIVATE WAR_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/war")
