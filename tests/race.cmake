# tests of the running race
suite_test(tst_raceround tst_raceround.cpp LIBS tavomi_screens suite_test_support)
