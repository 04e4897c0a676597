# The assistant character: request queue, drawing, mouse.
suite_test(tst_character tst_character.cpp LIBS suite_services suite_test_support)
