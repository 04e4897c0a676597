suite_test(tst_mumain tst_mumain.cpp LIBS tavomi_screens suite_test_support)
suite_test(tst_backgroundmusic tst_backgroundmusic.cpp LIBS tavomi_screens suite_test_support)
suite_test(tst_charactermenu tst_charactermenu.cpp LIBS tavomi_screens suite_test_support)
suite_test(tst_tavomikeys tst_tavomikeys.cpp LIBS tavomi_screens suite_test_support)
# What a screen reader sees of Tavomi through AT-SPI, on an X server and session bus of its own:
# the main menu's entries by name and role, a caption's changes. Skipped where AT-SPI is missing.
add_test(NAME tavomi_atspi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/atspi/tavomi_tree.sh ${SUITE_DIR})
set_tests_properties(tavomi_atspi PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" TIMEOUT 120 SKIP_RETURN_CODE 77
                     LABELS system)
