# tests of the bubble and translucent windows
suite_test(tst_bubble tst_bubble.cpp LIBS suite_core suite_test_support)
suite_test(tst_translucent tst_translucent.cpp LIBS suite_core)
