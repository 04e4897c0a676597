# tests of the running race
suite_test(tst_raceround tst_raceround.cpp LIBS tavomi_screens suite_test_support)
suite_test(tst_form9 tst_form9.cpp LIBS tavomi_screens suite_test_support)
target_compile_definitions(tst_form9 PRIVATE RACE_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/race")
