#pragma once
// Typed key-value store kept in one file. flush() replaces the file
// atomically, so a crash leaves the old or the new file, never a torn one,
// and merges what another writer saved since, so no one's entries are lost.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/private_folder.h"
#include "engine/storage/settings_text.h"

namespace reef {

class UserDefaults {
public:
    static constexpr std::size_t kMaxFileBytes = settings::kMaxFileBytes;

    static UserDefaults& get();
    // Chooses the file and loads it. An unreadable file (not XML, too
    // large, not a regular file) is renamed aside and the store starts
    // empty, with a log line; so is a file it cannot keep whole (too many
    // entries, too deep, too large to write back), after the entries that
    // fit were read from it. Entries of an unknown type or with a value
    // that does not parse are kept as they were and written back. Without
    // a file the store lives in memory only.
    void open(const std::string& filePath);
    // The same in a folder the caller opened and checked (name inside it).
    void open(files::Folder folder, const std::string& name);
    void clear();

    bool getBoolForKey(std::string_view key, bool def = false) const;
    int getIntegerForKey(std::string_view key, int def = 0) const;
    float getFloatForKey(std::string_view key, float def = 0.f) const;
    double getDoubleForKey(std::string_view key, double def = 0.0) const;
    std::string getStringForKey(std::string_view key, std::string_view def = {}) const;

    void setBoolForKey(std::string_view key, bool v);
    void setIntegerForKey(std::string_view key, int v);
    void setFloatForKey(std::string_view key, float v);
    void setDoubleForKey(std::string_view key, double v);
    void setStringForKey(std::string_view key, std::string_view v);

    // Writes the store: the file as it is now, with the keys set since the
    // last load or save replaced. False (and a log line) when it failed.
    bool flush();
    const std::string& filePath() const { return path_; }

    using Value = settings::Value;

private:
    UserDefaults() = default;
    void load(files::Folder folder, const std::string& name, const std::string& path);
    enum class When { Opening, Saving };
    // Reads the file into out; false when it must not be written over.
    bool read(settings::Contents& out, When when);
    void set(std::string_view key, Value v);
    // A file beside the settings file, named as the log shows it.
    std::string besidePath(const std::string& name) const;
    const Value* find(std::string_view key) const;

    settings::Contents contents_;
    // Keys set since the last load or save: what a save applies.
    std::set<std::string, std::less<>> changed_;
    files::Folder folder_;
    std::string name_;
    std::string path_;
    std::string folderProblem_;
};

}  // namespace reef
