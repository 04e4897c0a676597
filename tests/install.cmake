# The installed tree: program folder, command-line start, menu entries, icons, AppStream.
add_test(NAME install_tree
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(install_tree PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" TIMEOUT 300)

# A Wayland session without X: each program starts on Wayland itself (weston, headless).
add_test(NAME starts_on_wayland
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland/starts_on_wayland.sh ${SUITE_DIR})
set_tests_properties(starts_on_wayland PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" TIMEOUT 120)

# The Debian package: lintian without errors, stripped binaries, manual pages, dependencies.
add_test(NAME debian_package
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/check_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(debian_package PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" TIMEOUT 600
                     SKIP_RETURN_CODE 77 LABELS slow)

# No window system at all, or only names of ones that are not there: each program says so and
# ends with a status of its own, never Qt's abort.
add_test(NAME no_display COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11/no_display.sh ${SUITE_DIR})
set_tests_properties(no_display PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" TIMEOUT 120)
