# tests: hangul
