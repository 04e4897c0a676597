# The background tracks as they leave the mixer: each one whole, through the programs' own music
# set-up (SDL_mixer, the build's recording of the track, the music gain), rendered faster than
# real time; and each recording against the same track synthesised live by FluidSynth.
echo "Background tracks, peak and loudness (targets: peak < -1 dBFS, no full-scale sample, RMS within 3 dB of each other), and each recording against the live synthesis (target: loudness within 0.3 dB, every octave band within 1 dB)"
"$build/tools/musiclevel/suite_musiclevel" "$suite"/sound/*.mid 2>/dev/null | sed 's/^/   /'
echo "   method: tools/musiclevel renders each .mid of sound/ (its recording in sound/rendered/ when the build made one) through the audio module on SDL's disk driver with no pacing; RMS over the 400 ms blocks above -60 dBFS; the octave bands 63 Hz-16 kHz by two-pole band-pass filters on the channels' mean, over the whole track"
