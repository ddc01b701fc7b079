#include "game/frame/screen_images.h"

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/image_preparer.h"
#include "engine/storage/file_utils.h"

namespace {

// A screen's own sets; what may come next, most likely first (the level
// selection is asked for when the title's play or an exit popup's "Yes"
// is tapped, a wait before it opens); and the
// sets of others it draws a few images from (a file two screens share is
// listed under the first), asked for last as most of them are not drawn.
using Sets = std::array<const char*, 3>;
struct ImageSets {
    ScreenId id;
    Sets own, next, shared;
};
constexpr ImageSets kSets[] = {
    {ScreenId::Splash, {"common", "splash"}, {"title", "popup"}, {}},
    {ScreenId::Title, {"title"}, {"panel"}, {}},
    {ScreenId::LevelSelection, {"levelselection"}, {"title", "panel"}, {}},
    {ScreenId::Bath, {"bath", "panel"}, {"popup"}, {}},
    {ScreenId::Pool, {"pool", "panel"}, {"popup"}, {"spa"}},
    {ScreenId::Spa, {"spa", "panel"}, {"popup"}, {"title"}},
    {ScreenId::Party, {"party", "panel"}, {"popup"}, {"title"}},
};

const ImageSets& setsOf(ScreenId id) {
    for (const ImageSets& s : kSets)
        if (s.id == id) return s;
    return kSets[0];
}

// Set name to resolved paths, read once from the pack.
const std::map<std::string, std::vector<std::string>>& table() {
    static const auto sets = [] {
        std::map<std::string, std::vector<std::string>> out;
        reef::FileUtils& files = reef::FileUtils::get();
        std::istringstream in(files.readFile("image-sets.tsv").value_or(""));
        std::string line;
        while (std::getline(in, line)) {
            const auto tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            std::string path = files.fullPathForFilename(line.substr(tab + 1));
            if (!path.empty()) out[line.substr(0, tab)].push_back(std::move(path));
        }
        return out;
    }();
    return sets;
}

void prepareSets(std::initializer_list<const Sets*> lists) {
    reef::ImagePreparer& p = reef::ImagePreparer::get();
    if (!p.enabled()) return;
    std::vector<std::string> paths;
    for (const Sets* sets : lists)
        for (const char* set : *sets)
            if (auto it = set ? table().find(set) : table().end(); it != table().end())
                paths.insert(paths.end(), it->second.begin(), it->second.end());
    p.prepare(paths);
}

}  // namespace

void prepareImagesAfterBuilding(ScreenId id) {
    const ImageSets& s = setsOf(id);
    prepareSets({&s.own, &s.next, &s.shared});
}

void prepareImagesFor(ScreenId next) {
    const ImageSets& s = setsOf(next);
    prepareSets({&s.own, &s.shared});
}
