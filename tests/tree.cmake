# tests: the tree itself
# Project headers are included by their path from the top of the tree.
add_test(NAME includes_from_root COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tree/includes_from_root.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(includes_from_root PROPERTIES LABELS unit TIMEOUT 30)
