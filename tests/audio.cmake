# tests: audio
# Sound files for these tests are made on the fly by a small generator.
qt_add_library(suite_audio_fixtures STATIC
    fixtures/audio/audiofixtures.h fixtures/audio/audiofixtures.cpp
)
target_include_directories(suite_audio_fixtures PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(suite_audio_fixtures PUBLIC Qt6::Core)

suite_test(tst_sound tst_sound.cpp LIBS suite_services suite_audio suite_audio_fixtures)
suite_test(tst_speech tst_speech.cpp LIBS suite_services suite_audio suite_audio_fixtures)

# The programs' way to the audio module: it loads on first need, and its absence is silent.
suite_test(tst_deferredaudio tst_deferredaudio.cpp LIBS suite_services suite_audio_fixtures PkgConfig::SDL2MIXER)
target_compile_definitions(tst_deferredaudio PRIVATE SUITE_AUDIO_MODULE="$<TARGET_FILE:suite_audio>")
add_dependencies(tst_deferredaudio suite_audio)
target_compile_definitions(tst_sound PRIVATE AUDIO_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/audio"
                                            SUITE_RECORDS_MUSIC=$<BOOL:${SUITE_RECORD_MUSIC}>)

# The background tracks' levels through the real mixer, each rendered whole (faster than real
# time), and the build's recordings against the synthesis.
suite_test(tst_musiclevel tst_musiclevel.cpp LIBS tavomi_screens musiclevel)
target_compile_definitions(tst_musiclevel PRIVATE SUITE_RECORDS_MUSIC=$<BOOL:${SUITE_RECORD_MUSIC}>)
set_tests_properties(tst_musiclevel PROPERTIES LABELS slow)
