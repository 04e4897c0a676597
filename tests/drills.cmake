# tests of the four drills
suite_test(tst_drilllogic tst_drilllogic.cpp LIBS tavomi_screens)
suite_test(tst_form3 tst_form3.cpp drilltest.h LIBS tavomi_screens suite_test_support)
suite_test(tst_form4 tst_form4.cpp drilltest.h LIBS tavomi_screens suite_test_support)
suite_test(tst_form5 tst_form5.cpp drilltest.h LIBS tavomi_screens suite_test_support)
suite_test(tst_form6 tst_form6.cpp drilltest.h LIBS tavomi_screens suite_test_support)
target_compile_definitions(tst_form3 PRIVATE DRILL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/drills")
