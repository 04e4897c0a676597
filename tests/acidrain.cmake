# tests of Acid Rain
