#pragma once
#include <QByteArray>
#include <SDL_mixer.h>

namespace suite {

// A wave effect's file, decoded whole into a chunk of the open device's format; null when
// SDL_mixer refuses the bytes. The file is read by the caller and handed over from memory: from
// a file of its own, SDL_mixer 2.6 leaves the file open when it is shorter than the 12 bytes of
// a header, so every open of such a file would cost the program a file descriptor. A RIFF chunk
// that claims more bytes than the file holds is cut to what it holds before SDL sees it, so a
// cut or damaged file costs no more memory than its size.
Mix_Chunk* loadWave(const QByteArray& file);

}  // namespace suite
