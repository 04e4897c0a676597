suite_test(tst_mumain tst_mumain.cpp LIBS tavomi_screens suite_test_support)
