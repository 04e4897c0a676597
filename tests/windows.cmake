# tests of the bubble and translucent windows
