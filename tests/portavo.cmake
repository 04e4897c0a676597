# tests of Portavo
suite_test(tst_portavo_flag tst_portavo_flag.cpp LIBS portavo_screens)
suite_test(tst_portavo_dialogue tst_portavo_dialogue.cpp LIBS portavo_screens)
suite_test(tst_portavo_hover tst_portavo_hover.cpp LIBS portavo_screens)
suite_test(tst_portavo_form1 tst_portavo_form1.cpp LIBS portavo_screens suite_test_support)
