# tests of the typing records: the store and its rules without a window, the units the screens
# hand over, and the records window
suite_test(tst_records tst_records.cpp LIBS tavomi_records)
target_compile_definitions(tst_records PRIVATE RECORDS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/records")
set_tests_properties(tst_records PROPERTIES LABELS unit TIMEOUT 60)
suite_test(tst_recordedunits tst_recordedunits.cpp drilltest.h LIBS tavomi_screens suite_test_support)
suite_test(tst_recordswindow tst_recordswindow.cpp LIBS tavomi_records_window_parts suite_test_support)
# Tavomi comes up without Qt Charts (and the OpenGL libraries it brings): only the records
# window's library, loaded when the window opens, needs it.
add_test(NAME tavomi_starts_without_charts
         COMMAND sh -c "ldd \"$1\" | grep -q libQt6Widgets && ! ldd \"$1\" | grep libQt6Charts && ldd \"$2\" | grep -q libQt6Charts"
                 sh $<TARGET_FILE:Tavomi> $<TARGET_FILE:tavomi_records_window>)
set_tests_properties(tavomi_starts_without_charts PROPERTIES LABELS unit TIMEOUT 30)
# Real processes writing the records: one killed in mid-write, two on one file at once. The
# writing program is records_child.
qt_add_executable(records_child recordschild.cpp recordschild.h)
target_link_libraries(records_child PRIVATE tavomi_records)
suite_test(tst_recordprocesses tst_recordprocesses.cpp recordschild.h LIBS tavomi_records Qt6::Sql)
add_dependencies(tst_recordprocesses records_child)
target_compile_definitions(tst_recordprocesses PRIVATE RECORDS_CHILD="$<TARGET_FILE:records_child>"
                                                       RECORDS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/records")
set_tests_properties(tst_recordprocesses PROPERTIES LABELS unit TIMEOUT 120)
