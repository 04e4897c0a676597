# tests: audio
# Sound files for these tests are made on the fly by a small generator.
qt_add_library(suite_audio_fixtures STATIC
    fixtures/audio/audiofixtures.h fixtures/audio/audiofixtures.cpp
)
target_include_directories(suite_audio_fixtures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/audio)
target_link_libraries(suite_audio_fixtures PUBLIC Qt6::Core)

suite_test(tst_sound tst_sound.cpp LIBS suite_services suite_audio_fixtures)
target_compile_definitions(tst_sound PRIVATE AUDIO_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/audio")
suite_test(tst_speech tst_speech.cpp LIBS suite_services suite_audio_fixtures)
