// suite_midigen <track.txt> <out.mid>: one track description to a Standard MIDI File.
#include "tools/midi/scoreparser.h"
#include "tools/midi/smfwriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: suite_midigen <track.txt> <out.mid>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "suite_midigen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    // Binary mode reads the file's bytes unchanged, and the whole text goes to the parser at once.
    text << in.rdbuf();
    const suite::ParsedScore parsed = suite::parseScore(text.str());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "suite_midigen: %s: %s\n", argv[1], parsed.error.c_str());
        return 1;
    }
    const std::string smf = suite::writeSmf(parsed.score);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(smf.data(), static_cast<std::streamsize>(smf.size()));
    // A failed open leaves out in a failed state, so the write does nothing and this one check
    // reports both failures.
    if (!out.flush()) {
        std::fprintf(stderr, "suite_midigen: cannot write %s\n", argv[2]);
        return 1;
    }
    // The printed length is rounded to whole seconds.
    std::printf("%s: %.0f s\n", parsed.score.title.c_str(), parsed.score.seconds());
    return 0;
}
