# The drawn pictures: sizes, highlights that fit the menu, words inside their hot-spots;
# and the description reader and word fitting of suite_artgen.
suite_test(tst_art tst_art.cpp LIBS Qt6::Gui suite_art suite_places)
target_include_directories(tst_art PRIVATE ${PROJECT_SOURCE_DIR})
add_dependencies(tst_art suite_data_pictures)
# The descriptions themselves, read where they are kept.
target_compile_definitions(tst_art PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
