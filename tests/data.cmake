# The assembled program folder: word and sentence lists, wave effects, background tracks.
suite_test(tst_data tst_data.cpp LIBS suite_text)
add_dependencies(tst_data suite_data_txt suite_data_sound suite_data_music suite_textconv)
target_compile_definitions(tst_data PRIVATE
    SUITE_TEXTCONV="$<TARGET_FILE:suite_textconv>"
    SUITE_LIST_SOURCES="${CMAKE_SOURCE_DIR}/data/txt")
