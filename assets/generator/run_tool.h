#pragma once
// Starts outside tools by their full path with an argument list (never a
// shell), so a file name can never change what a command does.

#include <string>
#include <vector>

namespace lagoonetta::assets {

// The program's full path on PATH, or empty when it is not there.
std::string findInPath(const std::string& program);

// Runs program with args, its standard output dropped; returns its exit
// status. Throws std::runtime_error when it cannot start or is killed.
int runTool(const std::string& program, const std::vector<std::string>& args);

}  // namespace lagoonetta::assets
