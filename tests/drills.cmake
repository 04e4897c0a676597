# tests of the four drills
