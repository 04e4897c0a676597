# Acid Rain and its score table. The table has a library of its own (text and files only), so the
# build can write the shipped table with the same code the game reads and writes it with.
qt_add_library(tavomi_scoretable STATIC scoretable.h scoretable.cpp)
target_include_directories(tavomi_scoretable PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavomi_scoretable PUBLIC suite_text)

target_sources(tavomi_screens PRIVATE
    acidrain.h acidrain.cpp
    tickrate.h tickrate.cpp
    form1.h form1.cpp
)
target_link_libraries(tavomi_screens PUBLIC tavomi_scoretable)
