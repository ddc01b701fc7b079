#pragma once
// A script file as a run plays it: its commands, with the commands of every
// file its `include FILE` lines name put in their place. An included path is
// taken from the including file's folder. The tour is built this way from
// the activities' visit scripts.
#include <string>
#include <vector>

#include "engine/automation/script.h"

struct ScriptFile {
    std::vector<reef::script::Command> commands;
    // "FILE: line N" of each command, for messages.
    std::vector<std::string> where;
    // "FILE: line N: ..." when the file or an included one is bad; empty when fine.
    std::string error;
    bool ok() const { return error.empty(); }
};

ScriptFile loadScriptFile(const std::string& path);
