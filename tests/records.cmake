# tests of the typing records: the store and its rules without a window, the units the screens
# hand over, and the records window
suite_test(tst_records tst_records.cpp LIBS tavomi_records)
target_compile_definitions(tst_records PRIVATE RECORDS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/records")
set_tests_properties(tst_records PROPERTIES LABELS unit TIMEOUT 60)
suite_test(tst_recordedunits tst_recordedunits.cpp drilltest.h LIBS tavomi_screens suite_test_support)
suite_test(tst_recordswindow tst_recordswindow.cpp LIBS tavomi_screens suite_test_support)
