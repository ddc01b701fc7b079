/*
 * Flattens a script and its includes into one list of commands, depth first. load() reads a file,
 * sets its include lines aside, parses the rest, then merges the file's own commands with those of
 * each include by line number, calling itself for every include. All the calls append to the same
 * ScriptFile and draw on the same byte budget. loadScriptFile() checks the routes on the finished
 * list and empties it on any error.
 */
#include "game/frame/script_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "engine/platform/utf8.h"
#include "engine/storage/safe_file.h"
#include "game/frame/screen_table.h"

namespace {

namespace fs = std::filesystem;

// Deeper than this is an include loop, not a tour.
constexpr int kMaxIncludeDepth = 8;

std::string_view trimmed(std::string_view s) {
    const std::size_t hash = s.find('#');
    if (hash != std::string_view::npos) s = s.substr(0, hash);
    const std::size_t from = s.find_first_not_of(" \t\r");
    if (from == std::string_view::npos) return {};
    return s.substr(from, s.find_last_not_of(" \t\r") + 1 - from);
}

// Gives "BathView, Pool_View, Princess_Phase3, DanceParty", in level order.
std::string activityNames() {
    std::string names;
    for (ScreenId id : kActivityScreens) names += (names.empty() ? "" : ", ") + std::string(screenIdName(id));
    return names;
}

struct Include {
    int line;
    std::string file;
};

// `budget` is what is left of the size one script may have, includes and all.
// `label` names the file in messages: an included one by its include line's
// name, quoted and cut, since a script may hold any bytes.
bool load(const std::string& path, const std::string& label, int depth, std::size_t& budget, ScriptFile& out) {
    using reef::files::ReadResult;
    const ReadResult file = reef::files::readRegular(path, budget);
    if (file.status != ReadResult::Status::Ok) {
        std::string why = file.status == ReadResult::Status::Missing ? std::string(std::strerror(ENOENT)) : file.problem;
        if (file.status == ReadResult::Status::TooLarge && depth > 0)
            why += " (what is left of " + std::to_string(reef::script::kMaxScriptBytes) + " bytes for a script and its includes)";
        out.error = "cannot read script " + label + ": " + why;
        return false;
    }
    // Never given back, so files side by side share it as nested ones do: with 100 bytes left, a
    // 30-byte include leaves 70 for whatever is read next, and a file included twice is paid for
    // twice.
    budget -= file.data.size();
    std::string_view text = file.data;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark

    // Include lines become blank lines, so the parser's line numbers stay
    // those of the file; the included commands go in by line afterwards.
    std::string own;
    std::vector<Include> includes;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        const std::string_view t = trimmed(line);
        // The bare word is matched too, so that it reaches the missing-file message below; a word
        // such as "includes" goes on to the parser.
        if (t == "include" || t.starts_with("include ") || t.starts_with("include\t")) {
            const std::string_view name = trimmed(t.substr(7));
            if (name.empty()) {
                out.error = label + ": line " + std::to_string(n) + ": include needs a file";
                return false;
            }
            includes.push_back({n, std::string(name)});
            own += '\n';
        } else {
            own += line;
            own += '\n';
        }
    }
    // The file's own lines are parsed before any include is opened, so a mistake here is reported
    // ahead of one in an included file.
    reef::script::ParseResult parsed = reef::script::parse(own);
    if (!parsed.ok) {
        out.error = label + ": " + parsed.error;
        return false;
    }

    std::size_t next = 0;
    auto takeOwn = [&](int beforeLine) {
        for (; next < parsed.commands.size() && parsed.commands[next].line < beforeLine; ++next) {
            out.where.push_back(label + ": line " + std::to_string(parsed.commands[next].line));
            out.commands.push_back(std::move(parsed.commands[next]));
        }
    };
    for (const Include& inc : includes) {
        takeOwn(inc.line);
        // The script itself is depth 0, so files down to depth 8 are read and an include line in
        // one at depth 8 fails.
        if (depth >= kMaxIncludeDepth) {
            out.error = label + ": line " + std::to_string(inc.line) + ": includes nest deeper than " +
                        std::to_string(kMaxIncludeDepth) + " (does a file include itself?)";
            return false;
        }
        const fs::path target = fs::path(path).parent_path() / inc.file;
        if (!load(target.string(), reef::utf8::quoted(inc.file), depth + 1, budget, out)) {
            // The inner call has already set out.error; each level puts its own include line in
            // front, so the message reads from the outer script down to the fault.
            out.error = label + ": line " + std::to_string(inc.line) + ": " + out.error;
            return false;
        }
    }
    // A bound far past any line number, to take what follows the last include.
    takeOwn(1 << 30);
    return true;
}

}  // namespace

ScriptFile loadScriptFile(const std::string& path) {
    ScriptFile out;
    std::size_t budget = reef::script::kMaxScriptBytes;
    if (load(path, reef::utf8::quotedPath(path), 0, budget, out)) {
        // A route leads to an activity.
        for (std::size_t i = 0; i < out.commands.size() && out.error.empty(); ++i) {
            // Checked after the merge, so where[i] names the included file and line the route came
            // from. The first bad route ends the loop.
            const reef::script::Command& c = out.commands[i];
            ScreenId id{};
            if (c.op == reef::script::Op::Route && !(screenByName(c.name, id) && activityIndex(id) >= 0))
                out.error = out.where[i] + ": route needs an activity's screen (" + activityNames() + "), not " +
                            reef::utf8::quoted(c.name);
        }
    }
    if (!out.ok()) {
        // A failed load may have gathered commands before it stopped; none of them are handed out.
        out.commands.clear();
        out.where.clear();
    }
    return out;
}
