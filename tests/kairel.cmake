# tests of Kairel
