# tests of Portavo and the prerequisite checks it starts
suite_test(tst_portavo_flag tst_portavo_flag.cpp LIBS portavo_screens)
suite_test(tst_portavo_dialogue tst_portavo_dialogue.cpp LIBS portavo_screens)
suite_test(tst_portavo_hover tst_portavo_hover.cpp LIBS portavo_screens)
suite_test(tst_portavo_form1 tst_portavo_form1.cpp LIBS portavo_screens suite_test_support)
suite_test(tst_portavo_keyboard tst_portavo_keyboard.cpp LIBS portavo_screens suite_test_support)
suite_test(tst_portavo_checks tst_portavo_checks.cpp LIBS portavo_checks)
# The checks are also run as the launcher starts them, from the assembled program folder, where
# the character's check looks for the programs that show it.
add_dependencies(tst_portavo_checks util_MSAgent util_AgtX0412 util_Genie util_lhttskok util_spchapi Kairel Tavomi)
