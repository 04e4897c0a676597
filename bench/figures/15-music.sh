# The background tracks as they leave the mixer: each one whole, through the programs' own music
# set-up (SDL_mixer, FluidSynth, the music gain), rendered faster than real time.
echo "Background tracks, peak and loudness (targets: peak < -1 dBFS, no full-scale sample, RMS within 3 dB of each other)"
"$build/tools/musiclevel/suite_musiclevel" "$suite"/sound/*.mid 2>/dev/null | sed 's/^/   /'
echo "   method: tools/musiclevel renders each .mid of sound/ through the audio module on SDL's disk driver with no pacing; RMS over the 400 ms blocks above -60 dBFS"
