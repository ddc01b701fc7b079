/*
 * Holds typed settings in memory and saves them by merging into the file. Opening reads the file
 * into contents_; setters change memory and note the key in changed_. flush reads the file again
 * under a folder lock, lays the changed keys over it, replaces the file, and only then adopts the
 * result and empties changed_. path_ steers saving: when it is empty, flush succeeds without
 * writing. A file that cannot be read or kept whole is moved aside first, and if that fails it is
 * not overwritten.
 */
#include "engine/storage/user_defaults.h"

#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/safe_file.h"

namespace reef {

UserDefaults& UserDefaults::get() {
    static UserDefaults u;
    return u;
}

// The file and its path stay as they are, so a flush after this reads the file's entries back into
// memory.
void UserDefaults::clear() {
    contents_ = {};
    changed_.clear();
}

void UserDefaults::open(const std::string& filePath) {
    if (filePath.empty()) {
        load(files::Folder(), "", "");
        return;
    }
    const std::size_t slash = filePath.rfind('/');
    // "save/settings.xml" splits into "save" and "settings.xml"; a bare name uses ".";
    // "/settings.xml" uses "/", as cutting at the slash would leave an empty folder name.
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : filePath.substr(0, slash);
    std::string problem;
    files::Folder folder = files::openFolder(dir, problem);
    // Asked before the folder is moved into load.
    const bool opened = folder.isOpen();
    load(std::move(folder), slash == std::string::npos ? filePath : filePath.substr(slash + 1), filePath);
    // Has to follow load, which empties both members for a folder that is not open. A path_ that
    // is set while the folder is closed is what makes flush report a failure instead of treating
    // the store as memory only.
    if (!opened) {
        // Kept in memory; each save says why it cannot be written.
        path_ = filePath;
        folderProblem_ = "cannot open its folder: " + problem;
    }
}

void UserDefaults::open(files::Folder folder, const std::string& name) {
    // Built before the move below, which hands the folder over.
    const std::string path = folder.path() + "/" + name;
    load(std::move(folder), name, path);
}

void UserDefaults::load(files::Folder folder, const std::string& name, const std::string& path) {
    clear();
    folder_ = std::move(folder);
    name_ = name;
    folderProblem_.clear();
    path_ = folder_.isOpen() ? path : std::string();
    if (!folder_.isOpen()) return;
    files::removeStaleTemporariesAt(folder_, name_);
    // The file is still in place and could not be moved, so path_ is emptied and later saves leave
    // it alone. read needs path_ for its log lines, so it is cleared only afterwards.
    if (!read(contents_, When::Opening)) path_.clear();
}

// True means the file may be written, not that out was filled. For a missing file, or an
// unreadable one that was moved, out stays as the caller passed it: empty when opening, this run's
// contents when saving.
bool UserDefaults::read(settings::Contents& out, When when) {
    const files::ReadResult file = files::readRegularAt(folder_, name_, kMaxFileBytes);
    if (file.status == files::ReadResult::Status::Missing) return true;
    std::string problem = file.problem;
    settings::Parsed parsed;
    if (file.status == files::ReadResult::Status::Ok) {
        parsed = settings::parse(file.data);
        problem = parsed.unreadable;
    }
    // Only a file read whole takes this way out; a partly read one is also moved aside below,
    // because saving the entries that fit would lose the rest.
    if (problem.empty() && parsed.notWhole.empty()) {
        out = std::move(parsed.contents);
        return true;
    }
    // Whatever it holds may matter to someone: move it, never overwrite it.
    const std::string aside = files::keepAsideAt(folder_, name_);
    const char* cannotMove = "; it cannot be moved aside, so settings will not be saved";
    if (!problem.empty()) {
        const char* what = when == When::Opening ? "settings file unreadable, starting empty"
                                                 : "settings file unreadable when saving, saved afresh";
        if (aside.empty()) log::printf("engine", "%s: %s (%s)%s", what, path_.c_str(), problem.c_str(), cannotMove);
        else log::printf("engine", "%s: %s (%s); kept as %s", what, path_.c_str(), problem.c_str(),
                         besidePath(aside).c_str());
        return !aside.empty();
    }
    if (aside.empty()) {
        log::printf("engine", "settings file cannot be kept whole: %s (%s)%s", path_.c_str(), parsed.notWhole.c_str(),
                    cannotMove);
        // out is left untouched here: the original keeps its place, and the entries that fit are
        // not taken over.
        return false;
    }
    log::printf("engine", "settings file cannot be kept whole: %s (%s); kept as %s, the entries that fit read from it",
                path_.c_str(), parsed.notWhole.c_str(), besidePath(aside).c_str());
    out = std::move(parsed.contents);
    // The file is gone aside: a save starts from what was read.
    return true;
}

// For path_ "save/settings.xml" and name "settings.xml.unreadable" this gives
// "save/settings.xml.unreadable".
std::string UserDefaults::besidePath(const std::string& name) const {
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? name : path_.substr(0, slash + 1) + name;
}

// Looks at typed values only, so a key held in kept counts as absent and the getters return their
// default. The pointer goes stale once contents_ is cleared or replaced, as open and flush do.
const UserDefaults::Value* UserDefaults::find(std::string_view key) const {
    auto it = contents_.values.find(key);
    return it == contents_.values.end() ? nullptr : &it->second;
}

// A value of another type gives the default; nothing is converted, so an int 1 does not read as
// true.
bool UserDefaults::getBoolForKey(std::string_view key, bool def) const {
    auto* v = find(key);
    return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : def;
}
int UserDefaults::getIntegerForKey(std::string_view key, int def) const {
    auto* v = find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : def;
}
// float and double stand in for each other here and in getDoubleForKey, but an int does not. A
// double is rounded to float on the way out.
float UserDefaults::getFloatForKey(std::string_view key, float def) const {
    auto* v = find(key);
    if (!v) return def;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* d = std::get_if<double>(v)) return float(*d);
    return def;
}
double UserDefaults::getDoubleForKey(std::string_view key, double def) const {
    auto* v = find(key);
    if (!v) return def;
    if (auto* d = std::get_if<double>(v)) return *d;
    // Widening keeps the float's exact value: a stored 0.1f reads as about 0.100000001, not 0.1.
    if (auto* f = std::get_if<float>(v)) return *f;
    return def;
}
std::string UserDefaults::getStringForKey(std::string_view key, std::string_view def) const {
    auto* v = find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(def);
}

// The text is made for the trace event before v is moved into the store.
void UserDefaults::set(std::string_view key, Value v) {
    const std::string text = settings::valueText(v);
    trace::Event ev("defaults");
    ev.str("key", key);
    if (std::holds_alternative<bool>(v)) ev.boolean("value", std::get<bool>(v));
    else if (std::holds_alternative<std::string>(v)) ev.str("value", text);
    else ev.raw("value", text);
    contents_.set(key, std::move(v));
    // The key is noted even when the value is the same as before, so this run's value wins over
    // one another writer saved. Looking first avoids building a string for a key already noted.
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

// The argument's type picks the variant's alternative, and with it the type written to the file
// and the getters that will find the value.
void UserDefaults::setBoolForKey(std::string_view k, bool v) { set(k, v); }
void UserDefaults::setIntegerForKey(std::string_view k, int v) { set(k, v); }
void UserDefaults::setFloatForKey(std::string_view k, float v) { set(k, v); }
void UserDefaults::setDoubleForKey(std::string_view k, double v) { set(k, v); }
void UserDefaults::setStringForKey(std::string_view k, std::string_view v) { set(k, std::string(v)); }

bool UserDefaults::flush() {
    if (path_.empty()) return true;
    // The folder is not tried again here. changed_ is left alone, so the store goes on working in
    // memory.
    if (!folder_.isOpen()) {
        log::printf("engine", "cannot save settings to %s: %s", path_.c_str(), folderProblem_.c_str());
        return false;
    }
    // Held until return, so it spans the read, the merge and the replacement. Taken any later,
    // another holder's save could land after the read and be overwritten.
    const files::FolderLock lock(folder_);
    // What another writer saved since stays; only this run's keys change.
    settings::Contents merged = contents_;
    // merged starts as a copy because read leaves it alone when there is no file to take entries
    // from.
    if (!read(merged, When::Saving)) return false;
    // If the file now has a=1 and b=2 and this run set b to 3, the result is a=1 and b=3. Keys
    // merely loaded earlier are not applied, so another writer's newer values stay.
    for (const std::string& k : changed_)
        if (const Value* v = find(k)) merged.set(k, *v);
    // Past the limits others' entries give way to ours; theirs go aside
    // whole first. Ours alone past them: nothing is touched.
    settings::Contents trimmed = merged;
    // Trimming works on a copy and is adopted only if the text then fits. If this run's keys alone
    // are too large, merged stays untrimmed and the size check below refuses it with the file
    // still in place.
    if (const std::string why = settings::fit(trimmed, changed_);
        !why.empty() && settings::print(trimmed).size() <= kMaxFileBytes) {
        // An empty name from keepAsideAt means a failed move, so a file that is simply not there,
        // perhaps because read just moved it, has to be told apart first.
        const bool there = files::existsAt(folder_, name_);
        const std::string aside = there ? files::keepAsideAt(folder_, name_) : std::string();
        if (there && aside.empty()) {
            log::printf("engine", "cannot save settings to %s: it is past its limits and cannot be moved aside",
                        path_.c_str());
            return false;
        }
        log::printf("engine", "settings file cannot be kept whole: %s (%s)%s%s", path_.c_str(), why.c_str(),
                    there ? "; kept as " : "", there ? besidePath(aside).c_str() : "");
        merged = std::move(trimmed);
    }
    const std::string text = settings::print(merged);
    // Never write what the next start would refuse to read.
    std::string error = text.size() > kMaxFileBytes ? "settings would exceed " + std::to_string(kMaxFileBytes) + " bytes"
                                                    : std::string();
    // An error already set skips the write; otherwise the replacement fills it in on failure.
    const bool ok = error.empty() && files::replaceAtomicallyAt(folder_, name_, text, error);
    if (!ok) {
        log::printf("engine", "cannot save settings to %s: %s", path_.c_str(), error.c_str());
        return false;
    }
    // Memory takes over the merged entries, other writers' included, only after the file is
    // replaced. On the failures above changed_ is kept, so the next flush applies the same keys
    // again.
    contents_ = std::move(merged);
    changed_.clear();
    return true;
}

}  // namespace reef
