#pragma once
#include <QByteArray>

namespace suite {

// Whether a standard MIDI file has all its chunks there: the "MThd" header, then chunks whose
// lengths stay inside the file, with at least as many "MTrk" chunks as the header counts.
// FluidSynth only reads the tracks once the music starts, too late to refuse the file, and
// reports a bad one on stderr.
bool isCompleteMidi(const QByteArray& data);

}  // namespace suite
