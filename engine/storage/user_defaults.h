#pragma once
// Typed key-value store kept in one file. flush() replaces the file
// atomically, so a crash leaves the old or the new file, never a torn one.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace pugi { class xml_document; }

namespace reef {

class UserDefaults {
public:
    // Settings are a few hundred bytes; a file past this is not ours.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    static UserDefaults& get();
    ~UserDefaults();
    // Chooses the file and loads it. An unreadable file (not XML, too
    // large, not a regular file) is renamed aside and the store starts
    // empty, with a log line. Entries of an unknown type or with a value
    // that does not parse are kept as they were and written back. Without
    // a file the store lives in memory only.
    void open(const std::string& filePath);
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

    // Writes the store; false (and a log line) when the write failed.
    bool flush();
    const std::string& filePath() const { return path_; }

    using Value = std::variant<bool, int, float, double, std::string>;

private:
    void set(std::string_view key, Value v);
    const Value* find(std::string_view key) const;
    UserDefaults();
    void dropKept(std::string_view key);
    std::map<std::string, Value, std::less<>> values_;
    // Entries this store cannot read, written back unchanged.
    std::unique_ptr<pugi::xml_document> kept_;
    std::string path_;
};

}  // namespace reef
