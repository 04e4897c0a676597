/*
 * Reads a line-based track description into a Score. The text is split into word lists up front,
 * and Parser walks them with one cursor, m_at, which block, phrase and section move to the line in
 * hand so that any failure reports that line. Phrases must come before the phrases and sections
 * that use them. The section names of the play line are checked only at the end, together with the
 * period. Errors are thrown as Failure and turned by parseScore into a message prefixed with the
 * line number.
 */
#include "tools/midi/scoreparser.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace suite {
namespace {

struct Failure {
    std::string message;
};

// fail never returns, so its callers need no value after it.
[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

// Words of a line; a word starting with '#' begins a comment ("F#4" is a word, "# x" a comment).
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        // A line beginning with '#' yields no words, and run skips it.
        if (word.front() == '#')
            break;
        out.push_back(word);
    }
    return out;
}

int wholeNumber(const std::string& word, int low, int high)
{
    size_t used = 0;
    int value = 0;
    try {
        // If stoi reads only a prefix such as "12" of "12x", or throws, used falls short of the
        // word's length and the word fails with the range message.
        value = std::stoi(word, &used);
    } catch (...) {
        used = 0;
    }
    if (used != word.size() || value < low || value > high)
        fail("'" + word + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

double realNumber(const std::string& word)
{
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(word, &used);
    } catch (...) {
        used = 0;
    }
    // !(value > 0) also rejects NaN, which compares false to everything.
    if (used != word.size() || !(value > 0))
        fail("'" + word + "' is not a positive number");
    return value;
}

// "q", "e.", "e3" (triplet), "h~e" (tied).
int duration(const std::string& word)
{
    int total = 0;
    std::istringstream in(word);
    for (std::string piece; std::getline(in, piece, '~');) {
        static const std::string letters = "whqest";
        // A letter's index halves the whole note: w 1920, h 960, q 480, e 240, s 120, t 60 ticks.
        const size_t base = piece.empty() ? std::string::npos : letters.find(piece[0]);
        if (base == std::string::npos)
            fail("'" + word + "' is not a length (w h q e s t, then . or 3)");
        int ticks = ticksPerQuarter * 4 >> base;
        const std::string rest = piece.substr(1);
        // A dot adds half and a triplet takes two thirds: "e." is 360 and "e3" is 160; "h~e" sums
        // to 960 + 240 = 1200.
        if (rest == ".")
            ticks = ticks * 3 / 2;
        else if (rest == "3")
            ticks = ticks * 2 / 3;
        else if (!rest.empty())
            fail("'" + word + "' is not a length (w h q e s t, then . or 3)");
        total += ticks;
    }
    // An empty length, as in the word "C4:", reads no piece and fails here.
    if (total == 0)
        fail("'" + word + "' is not a length");
    return total;
}

std::string quarters(int ticks)
{
    std::ostringstream out;
    // The tick count is shown in quarters for messages: 1440 ticks reads 3 and 720 reads 1.5.
    out << double(ticks) / ticksPerQuarter;
    return out.str();
}

// "C4" is middle C (60); "F#3", "Bb5"; General MIDI drum names for percussion parts.
int key(const std::string& word)
{
    static const std::map<std::string, int> drums = {
        {"kick", 36},  {"rim", 37},     {"snare", 38},      {"clap", 39},    {"lowtom", 45},
        {"hat", 42},   {"pedalhat", 44}, {"openhat", 46},   {"midtom", 47},  {"hitom", 50},
        {"crash", 49}, {"ride", 51},    {"tambourine", 54}, {"cowbell", 56}, {"woodblock", 76},
        {"lowwood", 77}, {"shaker", 82}, {"triangle", 81},
    };
    if (const auto drum = drums.find(word); drum != drums.end())
        return drum->second;
    // Letters sit at their semitone index, with dots for the black keys, so C is 0, D 2, E 4, F 5,
    // G 7, A 9 and B 11; a leading '.' is refused.
    static const std::string names = "C.D.EF.G.A.B";
    const size_t step = word.empty() ? std::string::npos : names.find(word[0]);
    if (step == std::string::npos || word[0] == '.')
        fail("'" + word + "' is not a note (C4, F#3, Bb5) or a drum name");
    int semitone = int(step);
    size_t i = 1;
    // Each '#' raises and each 'b' lowers a semitone, and several may stack.
    for (; i < word.size() && (word[i] == '#' || word[i] == 'b'); ++i)
        semitone += word[i] == '#' ? 1 : -1;
    const int octave = wholeNumber(word.substr(i), -1, 9);
    // Octave -1 starts at 0, so C4 is 5 × 12 = 60 and Bb5 is 6 × 12 + 11 − 1 = 82. Cb-1 gives −1
    // and fails.
    const int value = (octave + 1) * 12 + semitone;
    if (value < 0 || value > 127)
        fail("'" + word + "' is outside the MIDI range");
    return value;
}

class Parser {
public:
    explicit Parser(const std::string& text)
    {
        std::istringstream in(text);
        // Every line is kept, blank or comment, so an index into m_lines plus one is the line
        // number in the file.
        for (std::string line; std::getline(in, line);)
            m_lines.push_back(words(line));
    }

    Score run()
    {
        for (m_at = 0; m_at < m_lines.size(); ++m_at) {
            const std::vector<std::string>& w = m_lines[m_at];
            if (!w.empty())
                statement(w);
        }
        // The checks after the loop point m_at at the play line or the period line, so their
        // failures name that line.
        m_at = m_playLine;
        if (m_score.play.empty())
            fail("no 'play' line");
        for (const std::string& name : m_score.play)
            if (!m_score.sections.count(name))
                fail("no section named '" + name + "'");
        m_at = m_periodLine;
        const double seconds = m_score.seconds();
        // The track's length must come within 10 % of the period: with a period of 60, anything
        // from 54 to 66 s passes.
        if (m_score.period > 0 && std::abs(seconds - m_score.period) > 0.1 * m_score.period)
            fail("the track plays " + std::to_string(int(std::lround(seconds))) + " s, more than 10 % off its period");
        return m_score;
    }

    size_t line() const { return m_at + 1; }

private:
    void statement(const std::vector<std::string>& w)
    {
        const std::string& what = w[0];
        if (what == "title") {
            m_score.title.clear();
            // The title's words are joined by single spaces, and a later title line replaces an
            // earlier one.
            for (size_t i = 1; i < w.size(); ++i)
                m_score.title += (i > 1 ? " " : "") + w[i];
        } else if (what == "tempo" && w.size() == 2) {
            m_score.tempo = realNumber(w[1]);
        } else if (what == "time" && w.size() == 2) {
            const size_t slash = w[1].find('/');
            if (slash == std::string::npos)
                fail("time is written as beats/unit, such as 3/4");
            m_score.beats = wholeNumber(w[1].substr(0, slash), 1, 32);
            m_score.beatUnit = wholeNumber(w[1].substr(slash + 1), 1, 16);
            // A power of two has a single bit set, so x & (x − 1) is zero only for 1, 2, 4, 8 and
            // 16 here.
            if (m_score.beatUnit & (m_score.beatUnit - 1))
                fail("the beat unit must be 1, 2, 4, 8 or 16");
        } else if (what == "level" && w.size() == 2) {
            m_score.level = wholeNumber(w[1], 1, 127);
        } else if (what == "period" && w.size() == 2) {
            m_score.period = realNumber(w[1]);
            m_periodLine = m_at;
        } else if (what == "part" && w.size() >= 2) {
            part(w);
        } else if (what == "phrase" && w.size() == 2) {
            // block leaves the cursor on 'end'. m_at is then put back there, so the ++m_at in run
            // resumes on the line after it.
            const size_t start = m_at;
            const auto body = block();
            phrase(w[1], body, start + 1);
            m_at = start + body.size() + 1;
        } else if (what == "phrase" && w.size() > 3 && w.back() == "end") {
            // The one-line form is "phrase name notes... end", with at least one word between the
            // name and end.
            phrase(w[1], {std::vector<std::string>(w.begin() + 2, w.end() - 1)}, m_at);
        } else if (what == "section" && w.size() == 2) {
            section(w[1]);
        } else if (what == "play" && w.size() >= 2) {
            // Each play line appends to the list, and m_playLine keeps the last one.
            m_playLine = m_at;
            for (size_t i = 1; i < w.size(); ++i)
                repeated(w[i], m_score.play);
        } else {
            fail("cannot read '" + what + "' here");
        }
    }

    void part(const std::vector<std::string>& w)
    {
        if (partIndex(w[1]) >= 0)
            fail("part '" + w[1] + "' is declared twice");
        Part part;
        part.name = w[1];
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "percussion") {
                part.percussion = true;
                continue;
            }
            if (i + 1 >= w.size())
                fail("'" + w[i] + "' needs a value");
            const std::string& value = w[++i];
            // Each option except percussion takes the next word as its value, which i now points
            // at. Programs are written 1 to 128 and stored 0-based, and pan is written −64 to 63
            // around a centre of 64.
            if (w[i - 1] == "program")
                part.program = wholeNumber(value, 1, 128) - 1;
            else if (w[i - 1] == "velocity")
                part.velocity = wholeNumber(value, 1, 127);
            else if (w[i - 1] == "pan")
                part.pan = 64 + wholeNumber(value, -64, 63);
            else if (w[i - 1] == "gate")
                part.gate = wholeNumber(value, 10, 100);
            else
                fail("a part takes program, velocity, pan, gate or percussion, not '" + w[i - 1] + "'");
        }
        // Channel 10 is General MIDI's drum kit: only the percussion part plays on it.
        int melodic = 0;
        for (const Part& other : m_score.parts)
            melodic += other.percussion ? 0 : 1;
        if (part.percussion) {
            part.channel = 9;
            for (const Part& other : m_score.parts)
                if (other.percussion)
                    fail("only one percussion part");
        } else {
            if (melodic >= 15)
                fail("more than 15 melodic parts");
            // Melodic parts take channels 0 to 8 and then skip 9: the tenth melodic part gets
            // channel 10 and the fifteenth gets 15.
            part.channel = melodic < 9 ? melodic : melodic + 1;
        }
        m_score.parts.push_back(part);
    }

    // The lines up to 'end'.
    std::vector<std::vector<std::string>> block()
    {
        const size_t start = m_at;
        std::vector<std::vector<std::string>> body;
        for (++m_at; m_at < m_lines.size(); ++m_at) {
            if (m_lines[m_at].size() == 1 && m_lines[m_at][0] == "end")
                return body;
            body.push_back(m_lines[m_at]);
        }
        // On a missing end, the cursor returns to the opening line so the error points at it.
        m_at = start;
        fail("no 'end' for this block");
    }

    // The notes of a phrase, `body` being its lines from line index `first` on.
    void phrase(const std::string& name, const std::vector<std::vector<std::string>>& body, size_t first)
    {
        if (m_score.phrases.count(name))
            fail("phrase '" + name + "' is written twice");
        Phrase phrase;
        // A written length stays in force for the notes after it, across lines: "C4:e D4 E4:q F4"
        // is two eighths, then two quarters.
        int length = ticksPerQuarter;  // until a length is written, notes are quarters
        int lastBar = -1;
        for (size_t row = 0; row < body.size(); ++row) {
            m_at = first + row;
            for (const std::string& word : body[row]) {
                // The first bar line only sets a mark, and ticks before it go unchecked. Each
                // later bar line checks the ticks since the mark against barLength, which in 3/4
                // is 480 × 4 / 4 × 3 = 1440.
                if (word == "|") {
                    // "| |" across a line break is one bar line.
                    if (lastBar >= 0 && phrase.length != lastBar && phrase.length - lastBar != m_score.barLength())
                        fail("a bar of phrase '" + name + "' lasts " + quarters(phrase.length - lastBar) +
                             " quarters, not " + quarters(m_score.barLength()));
                    lastBar = phrase.length;
                    continue;
                }
                // The earlier phrase's notes are copied in place and its length is added, so the
                // bar checks count them.
                if (word.front() == '@') {
                    include(word.substr(1), phrase);
                    continue;
                }
                const size_t colon = word.find(':');
                if (colon != std::string::npos)
                    length = duration(word.substr(colon + 1));
                Note note;
                note.length = length;
                // Without a colon, substr(0, npos) keeps the whole word. "r" is a rest with no
                // keys, and "C4+E4+G4" is a chord of three.
                const std::string pitches = word.substr(0, colon);
                if (pitches != "r") {
                    std::istringstream in(pitches);
                    for (std::string one; std::getline(in, one, '+');)
                        note.keys.push_back(key(one));
                }
                phrase.notes.push_back(note);
                phrase.length += length;
            }
        }
        if (phrase.notes.empty())
            fail("phrase '" + name + "' is empty");
        m_score.phrases[name] = phrase;
    }

    // "@name" or "@name*2" inside a phrase: an earlier phrase played in its place.
    void include(const std::string& word, Phrase& into)
    {
        std::vector<std::string> names;
        repeated(word, names);
        for (const std::string& name : names) {
            const auto earlier = m_score.phrases.find(name);
            if (earlier == m_score.phrases.end())
                fail("no phrase named '" + name + "' before this one");
            into.notes.insert(into.notes.end(), earlier->second.notes.begin(), earlier->second.notes.end());
            into.length += earlier->second.length;
        }
    }

    void section(const std::string& name)
    {
        if (m_score.sections.count(name))
            fail("section '" + name + "' is written twice");
        const size_t start = m_at;
        // block leaves m_at on 'end', and each voice line then moves it to its own line for
        // messages.
        const auto body = block();
        if (body.empty())
            fail("section '" + name + "' is empty");
        Section section;
        for (size_t row = 0; row < body.size(); ++row) {
            m_at = start + 1 + row;
            const Voice added = voice(body[row]);
            for (const Voice& other : section.voices)
                if (other.part == added.part)
                    fail("part '" + body[row][0] + "' plays twice in section '" + name + "'");
            section.voices.push_back(added);
        }
        // Parts that drift apart would sound out of step from here on.
        for (size_t row = 0; row < section.voices.size(); ++row) {
            m_at = start + 1 + row;
            int length = 0;
            for (const std::string& phrase : section.voices[row].phrases)
                length += m_score.phrases.at(phrase).length;
            // The first voice's total length becomes the section's, and every other voice must
            // match it tick for tick.
            if (row == 0)
                section.length = length;
            else if (length != section.length)
                fail("this part lasts " + std::to_string(length) + " ticks in section '" + name + "', the first " +
                     std::to_string(section.length));
        }
        m_at = start + body.size() + 1;
        m_score.sections[name] = section;
    }

    // "melody program 41 octave 1 velocity 110 : tune tune*2"
    Voice voice(const std::vector<std::string>& w)
    {
        const auto colon = std::find(w.begin(), w.end(), ":");
        // The colon needs a part name before it and at least one phrase after it.
        if (colon == w.end() || colon == w.begin() || colon + 1 == w.end())
            fail("a section line is: part [program N] [octave N] [velocity N] : phrase phrase*2 ...");
        Voice voice;
        voice.part = partIndex(w[0]);
        if (voice.part < 0)
            fail("no part named '" + w[0] + "'");
        const Part& part = m_score.parts[size_t(voice.part)];
        // A voice starts from its part's program and velocity; options before the colon override
        // them for this section only.
        voice.program = part.program;
        voice.velocity = part.velocity;
        for (auto it = w.begin() + 1; it != colon; ++it) {
            // Options come in name-value pairs, so an option whose value would be the colon fails.
            if (it + 1 == colon)
                fail("'" + *it + "' needs a value");
            const std::string& option = *it++;
            if (option == "program")
                voice.program = wholeNumber(*it, 1, 128) - 1;
            else if (option == "octave")
                voice.octave = wholeNumber(*it, -4, 4);
            else if (option == "velocity")
                voice.velocity = wholeNumber(*it, 1, 127);
            else
                fail("a section line takes program, octave or velocity, not '" + option + "'");
        }
        for (auto it = colon + 1; it != w.end(); ++it)
            repeated(*it, voice.phrases);
        for (const std::string& name : voice.phrases) {
            const auto phrase = m_score.phrases.find(name);
            if (phrase == m_score.phrases.end())
                fail("no phrase named '" + name + "' (phrases come before the sections using them)");
            // Percussion keys are drum numbers and are never shifted. Melodic phrases must stay
            // within 0 to 127 after the octave shift: C9 (120) fails at octave 1.
            if (part.percussion)
                continue;
            for (const Note& note : phrase->second.notes)
                for (int k : note.keys)
                    if (k + 12 * voice.octave < 0 || k + 12 * voice.octave > 127)
                        fail("phrase '" + name + "' leaves the MIDI range an octave up or down");
        }
        return voice;
    }

    // "name" or "name*3", appended that many times.
    static void repeated(const std::string& word, std::vector<std::string>& into)
    {
        const size_t star = word.find('*');
        // Repeat counts run from 1 to 64: "tune*3" appends tune three times, and "tune" (star is
        // npos) appends the whole word once.
        const int times = star == std::string::npos ? 1 : wholeNumber(word.substr(star + 1), 1, 64);
        into.insert(into.end(), size_t(times), word.substr(0, star));
    }

    int partIndex(const std::string& name) const
    {
        for (size_t i = 0; i < m_score.parts.size(); ++i)
            if (m_score.parts[i].name == name)
                return int(i);
        return -1;
    }

    std::vector<std::vector<std::string>> m_lines;
    size_t m_at = 0;
    size_t m_playLine = 0;
    size_t m_periodLine = 0;
    Score m_score;
};

}  // namespace

ParsedScore parseScore(const std::string& text)
{
    Parser parser(text);
    try {
        return {parser.run(), {}};
    } catch (const Failure& failure) {
        return {{}, "line " + std::to_string(parser.line()) + ": " + failure.message};
    }
}

}  // namespace suite
