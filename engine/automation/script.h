#pragma once
// The script language that drives a run: one command a line, '#' starts a
// comment, times in seconds, points in design points from the bottom left.
//   wait S | tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 S
//   key back | background | foreground | host NAME [ARG] | dump
//   screenshot NAME | quit | route NAME
// A UTF-8 byte-order mark at the start is skipped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reef::script {

// A script is a hand-written or generated list of steps; past this size it
// is a mistake (a wrong file, a runaway generator), not a script.
constexpr std::size_t kMaxScriptBytes = 1u << 20;

// Route marks where the commands leading to NAME start (for tools that
// follow a script's routes); playing it does nothing.
enum class Op { Wait, Tap, Down, Move, Up, Drag, KeyBack, Background, Foreground, Host, Dump, Screenshot, Quit, Route };

struct Command {
    Op op = Op::Wait;
    double a[5] = {0, 0, 0, 0, 0};
    std::string name;  // host callback, screenshot or route name
    std::string arg;   // host callback argument (rest of the line), may be empty
    bool hasArg = false;
    int line = 0;
};

struct ParseResult {
    std::vector<Command> commands;
    bool ok = true;
    int errorLine = 0;
    std::string error;  // "line N: ..." ready to print
};

ParseResult parse(std::string_view text);
const char* opName(Op op);

}  // namespace reef::script
