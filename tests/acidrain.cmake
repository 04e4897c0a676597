# tests of Acid Rain
suite_test(tst_scoretable tst_scoretable.cpp LIBS tavomi_scoretable)
suite_test(tst_form1 tst_form1.cpp LIBS tavomi_screens suite_test_support)
foreach(t tst_scoretable tst_form1)
    target_compile_definitions(${t} PRIVATE ACIDRAIN_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/acidrain")
endforeach()
suite_test(tst_acidrainround tst_acidrainround.cpp LIBS tavomi_screens suite_test_support)
