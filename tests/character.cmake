# tests: character
