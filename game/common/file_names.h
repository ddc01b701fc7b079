#pragma once
// Asset names from a pattern: "loading_puzzle_piece_%d.png" with 3 gives
// "loading_puzzle_piece_3.png". Patterns are the game's own literals.
#include <string>

std::string numberedFile(const char* pattern, int n);
std::string numberedFile(const char* pattern, int a, int b);
