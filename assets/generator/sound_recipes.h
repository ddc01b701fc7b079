#pragma once
// The recipes file (assets/sounds/recipes.tsv): how each effect word and
// the voices are made, as text a person edits. One line a recipe:
//   word <TAB> tone <TAB> tool <TAB> arguments [| sox effects after]
// tone: the default Hz for {hz} (a manifest line "chime 1568" picks
// another), or "-". tool: sox (arguments after `sox -n OUT`), gm (a
// General MIDI program or "drums", then notes SEMITONES/START/LENGTH
// [/VELOCITY] from the tone's key; for drums SEMITONES is the drum's key)
// or espeak (espeak-ng options; the words follow).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lagoonetta::assets {

enum class SoundTool { Sox, Gm, Espeak };

struct Recipe {
    std::string word;
    double tone = 0;  // Hz, 0 for none
    SoundTool tool = SoundTool::Sox;
    std::vector<std::string> args;   // the tool's
    std::vector<std::string> after;  // sox effects on the tool's output
    std::string text;                // the line as written, for the stamps
    int line = 0;
};

class Recipes {
public:
    // Throws std::runtime_error "FILE:LINE: reason" for a bad line.
    static Recipes read(const std::filesystem::path& file);

    const Recipe* find(const std::string& word) const;
    // The words, for an error message: "burst, chime, ...".
    std::string words() const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, Recipe> byWord_;
};

// {hz} becomes the tone and {hz*F} the tone times F.
std::vector<std::string> withTone(const std::vector<std::string>& args, double hz);

}  // namespace lagoonetta::assets
