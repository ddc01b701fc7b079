/*
 * Keeps typed settings in memory and stores them as XML entries with key, type and value. open
 * loads the file, the setters change values_ only, and flush writes everything back. Entries that
 * open cannot understand go to kept_ and are written out again unchanged, so they survive a save.
 * A key lives in values_ or in kept_, not in both; open and set drop the kept one before storing a
 * value.
 */
#include "engine/storage/user_defaults.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>

#include "engine/core/number_text.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/safe_file.h"

namespace reef {

namespace {
// bool needs its own branch, or it would fall to the number branch, which is meant for arithmetic
// types only.
std::string valueText(const UserDefaults::Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return x;
            else {
                char buf[64];
                std::to_chars_result r;
                if constexpr (std::is_floating_point_v<T>) r = toChars(buf, buf + sizeof buf, x);
                else r = std::to_chars(buf, buf + sizeof buf, x);
                // The end comes from r.ptr, because to_chars writes no terminating zero.
                return std::string(buf, r.ptr);
            }
        },
        v);
}
const char* typeName(const UserDefaults::Value& v) {
    // Indexed by the variant's position, so the order must match Value's alternatives; entryValue
    // looks for these same words.
    static const char* names[] = {"bool", "int", "float", "double", "string"};
    return names[v.index()];
}
template <class T>
bool parseNumber(const char* s, T& out) {
    std::string_view v(s);
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = fromChars(v.data(), v.data() + v.size(), out);
    else r = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole text must be used: "12" passes, "12px" and an empty text fail, and so does an int
    // out of range.
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// The value an entry holds, if its type is known and its text parses.
std::optional<UserDefaults::Value> entryValue(const pugi::xml_node& e) {
    // A missing attribute reads as an empty text: without a type the entry is unknown, while a
    // string without a value is an empty string.
    const std::string_view type = e.attribute("type").value();
    const char* text = e.attribute("value").value();
    if (type == "string") return std::string(text);
    if (type == "bool") {
        if (std::strcmp(text, "true") == 0) return true;
        if (std::strcmp(text, "false") == 0) return false;
    } else if (type == "int") {
        int v;
        if (parseNumber(text, v)) return v;
    } else if (type == "float") {
        float v;
        // Number parsing accepts "inf" and "nan", so those are turned away here.
        if (parseNumber(text, v) && std::isfinite(v)) return v;
    } else if (type == "double") {
        double v;
        if (parseNumber(text, v) && std::isfinite(v)) return v;
    }
    return std::nullopt;
}
}  // namespace

UserDefaults& UserDefaults::get() {
    static UserDefaults u;
    return u;
}

UserDefaults::UserDefaults() : kept_(std::make_unique<pugi::xml_document>()) {}
UserDefaults::~UserDefaults() = default;

// path_ stays set, so a flush after this writes an empty set of settings.
void UserDefaults::clear() {
    values_.clear();
    kept_->reset();
}

void UserDefaults::open(const std::string& filePath) {
    // The old values go first, so every early return below leaves an empty store, not the previous
    // file's settings.
    clear();
    path_ = filePath;
    if (path_.empty()) return;
    files::removeStaleTemporaries(path_);
    const files::ReadResult file = files::readRegular(path_, kMaxFileBytes);
    // No file yet is normal: path_ is kept, and the first flush creates it.
    if (file.status == files::ReadResult::Status::Missing) return;
    // Stays empty only for a file that was read and holds a defaults element; each other case ends
    // up in the branch that moves it aside.
    std::string problem = file.problem;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (file.status == files::ReadResult::Status::Ok) {
        auto res = doc.load_buffer(file.data.data(), file.data.size());
        if (!res) problem = res.description();
        else if (!(root = doc.child("defaults"))) problem = "no defaults element";
    }
    if (!problem.empty()) {
        // Whatever it holds may matter to someone: move it, never overwrite it.
        const std::string aside = files::keepAside(path_);
        if (aside.empty()) {
            log::printf("engine", "settings file unreadable, starting empty: %s (%s); it cannot be moved aside, so "
                        "settings will not be saved", path_.c_str(), problem.c_str());
            // Without a path, flush writes nothing, which protects the file that could not be
            // moved.
            path_.clear();
        } else {
            log::printf("engine", "settings file unreadable, starting empty: %s (%s); kept as %s", path_.c_str(),
                        problem.c_str(), aside.c_str());
        }
        return;
    }
    pugi::xml_node keptRoot = kept_->append_child("kept");
    for (pugi::xml_node e = root.child("entry"); e; e = e.next_sibling("entry")) {
        const std::string key = e.attribute("key").value();
        // The last entry for a key wins. If "lives" comes first as int 5 and again with an unknown
        // type, the 5 is erased and the second entry kept; in the other order the kept one is
        // dropped and the value stored.
        dropKept(key);
        if (std::optional<Value> v = entryValue(e); v && !key.empty()) {
            values_[key] = std::move(*v);
        } else {
            values_.erase(key);
            keptRoot.append_copy(e);
        }
    }
}

// Without a "kept" element, as after clear, pugixml gives a null node and the loop does nothing.
void UserDefaults::dropKept(std::string_view key) {
    pugi::xml_node keptRoot = kept_->child("kept");
    for (pugi::xml_node e = keptRoot.first_child(); e;) {
        // Fetched before the removal, since e is no longer valid after it.
        pugi::xml_node next = e.next_sibling();
        if (key == e.attribute("key").value()) keptRoot.remove_child(e);
        e = next;
    }
}

const UserDefaults::Value* UserDefaults::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// A stored value of another type counts as absent: the getters return def rather than convert,
// except between float and double.
bool UserDefaults::getBoolForKey(std::string_view key, bool def) const {
    auto* v = find(key);
    return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : def;
}
int UserDefaults::getIntegerForKey(std::string_view key, int def) const {
    auto* v = find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : def;
}
float UserDefaults::getFloatForKey(std::string_view key, float def) const {
    auto* v = find(key);
    // An int is not widened: a key stored as int 3 gives def here.
    if (!v) return def;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* d = std::get_if<double>(v)) return float(*d);
    return def;
}
double UserDefaults::getDoubleForKey(std::string_view key, double def) const {
    auto* v = find(key);
    if (!v) return def;
    if (auto* d = std::get_if<double>(v)) return *d;
    if (auto* f = std::get_if<float>(v)) return *f;
    return def;
}
std::string UserDefaults::getStringForKey(std::string_view key, std::string_view def) const {
    auto* v = find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(def);
}

// Changes memory only; flush puts it on disk. The text and the type tests come before v is moved
// into the map.
void UserDefaults::set(std::string_view key, Value v) {
    std::string text = valueText(v);
    trace::Event ev("defaults");
    ev.str("key", key);
    if (std::holds_alternative<bool>(v)) ev.boolean("value", std::get<bool>(v));
    else if (std::holds_alternative<std::string>(v)) ev.str("value", text);
    else ev.raw("value", text);
    // flush writes kept entries after the values and open lets the last one win, so a stale kept
    // entry would erase this value at the next start.
    dropKept(key);
    values_[std::string(key)] = std::move(v);
}

// The argument's type picks the alternative held in Value, and so the type word in the file;
// setting a key with another type replaces its old type.
void UserDefaults::setBoolForKey(std::string_view k, bool v) { set(k, v); }
void UserDefaults::setIntegerForKey(std::string_view k, int v) { set(k, v); }
void UserDefaults::setFloatForKey(std::string_view k, float v) { set(k, v); }
void UserDefaults::setDoubleForKey(std::string_view k, double v) { set(k, v); }
void UserDefaults::setStringForKey(std::string_view k, std::string_view v) { set(k, std::string(v)); }

// Without a path there is nothing to save to, and that counts as success.
bool UserDefaults::flush() {
    if (path_.empty()) return true;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("defaults");
    for (const auto& [k, v] : values_) {
        pugi::xml_node e = root.append_child("entry");
        e.append_attribute("key") = k.c_str();
        e.append_attribute("type") = typeName(v);
        e.append_attribute("value") = valueText(v).c_str();
    }
    for (pugi::xml_node e : kept_->child("kept").children()) root.append_copy(e);
    std::ostringstream ss;
    doc.save(ss, "  ");
    const std::string text = ss.str();
    // Never write what the next start would refuse to read.
    std::string error = text.size() > kMaxFileBytes ? "settings would exceed " + std::to_string(kMaxFileBytes) + " bytes"
                                                    : std::string();
    // Text over the limit skips the write, so the previous file stays as it was; the limit is the
    // same one open reads with.
    const bool ok = error.empty() && files::replaceAtomically(path_, text, error);
    if (!ok) log::printf("engine", "cannot save settings to %s: %s", path_.c_str(), error.c_str());
    return ok;
}

}  // namespace reef
