#pragma once
#include <map>
#include <string>
#include <vector>

namespace suite {

constexpr int ticksPerQuarter = 480;

// One note, chord or rest of a phrase; a rest has no keys.
struct Note {
    int length = 0;  // ticks
    std::vector<int> keys;
};

struct Phrase {
    std::vector<Note> notes;
    int length = 0;  // ticks
};

// An instrument of the track; it keeps its MIDI channel for the whole track.
struct Part {
    std::string name;
    int channel = 0;
    bool percussion = false;
    int program = 0;  // General MIDI, 0-based
    int velocity = 100;
    int pan = 64;
    int gate = 92;  // percent of a note's length it sounds
};

// What one part plays through a section, and how.
struct Voice {
    int part = 0;
    int program = 0;
    int octave = 0;
    int velocity = 100;
    std::vector<std::string> phrases;  // in order, repeats written out
};

struct Section {
    std::vector<Voice> voices;
    int length = 0;  // ticks
};

struct Score {
    std::string title;
    double tempo = 120;  // quarter notes a minute
    int beats = 4;       // time signature
    int beatUnit = 4;
    double period = 0;   // seconds the programs play before starting the track over
    int level = 127;     // every velocity is scaled by level/127: evens out the tracks' loudness
    std::vector<Part> parts;
    std::map<std::string, Phrase> phrases;
    std::map<std::string, Section> sections;
    std::vector<std::string> play;

    int barLength() const { return ticksPerQuarter * 4 / beatUnit * beats; }
    int length() const
    {
        int ticks = 0;
        for (const std::string& name : play)
            ticks += sections.at(name).length;
        return ticks;
    }
    double seconds() const { return length() / double(ticksPerQuarter) * 60.0 / tempo; }
};

}  // namespace suite
