#include "engine/storage/user_defaults.h"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

#include "engine/core/number_text.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"

namespace reef {

namespace {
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
                return std::string(buf, r.ptr);
            }
        },
        v);
}
const char* typeName(const UserDefaults::Value& v) {
    static const char* names[] = {"bool", "int", "float", "double", "string"};
    return names[v.index()];
}
template <class T>
bool parseNumber(const char* s, T& out) {
    std::string_view v(s);
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = fromChars(v.data(), v.data() + v.size(), out);
    else r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

bool writeAll(int fd, const std::string& data) {
    std::size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        off += std::size_t(n);
    }
    return true;
}
}  // namespace

UserDefaults& UserDefaults::get() {
    static UserDefaults u;
    return u;
}

void UserDefaults::clear() { values_.clear(); }

void UserDefaults::open(const std::string& filePath) {
    values_.clear();
    path_ = filePath;
    if (path_.empty()) return;
    pugi::xml_document doc;
    auto res = doc.load_file(path_.c_str());
    if (!res) {
        if (res.status != pugi::status_file_not_found)
            log::printf("engine", "settings file unreadable, starting empty: %s (%s)", path_.c_str(), res.description());
        return;
    }
    pugi::xml_node root = doc.child("defaults");
    if (!root) {
        log::printf("engine", "settings file unreadable, starting empty: %s (no defaults element)", path_.c_str());
        return;
    }
    for (pugi::xml_node e = root.child("entry"); e; e = e.next_sibling("entry")) {
        std::string key = e.attribute("key").value();
        std::string type = e.attribute("type").value();
        const char* text = e.attribute("value").value();
        if (key.empty()) continue;
        if (type == "bool") values_[key] = std::strcmp(text, "true") == 0;
        else if (type == "int") { int v; if (parseNumber(text, v)) values_[key] = v; }
        else if (type == "float") { float v; if (parseNumber(text, v) && std::isfinite(v)) values_[key] = v; }
        else if (type == "double") { double v; if (parseNumber(text, v) && std::isfinite(v)) values_[key] = v; }
        else if (type == "string") values_[key] = std::string(text);
    }
}

const UserDefaults::Value* UserDefaults::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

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

void UserDefaults::set(std::string_view key, Value v) {
    std::string text = valueText(v);
    trace::Event ev("defaults");
    ev.str("key", key);
    if (std::holds_alternative<bool>(v)) ev.boolean("value", std::get<bool>(v));
    else if (std::holds_alternative<std::string>(v)) ev.str("value", text);
    else ev.raw("value", text);
    values_[std::string(key)] = std::move(v);
}

void UserDefaults::setBoolForKey(std::string_view k, bool v) { set(k, v); }
void UserDefaults::setIntegerForKey(std::string_view k, int v) { set(k, v); }
void UserDefaults::setFloatForKey(std::string_view k, float v) { set(k, v); }
void UserDefaults::setDoubleForKey(std::string_view k, double v) { set(k, v); }
void UserDefaults::setStringForKey(std::string_view k, std::string_view v) { set(k, std::string(v)); }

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
    std::ostringstream ss;
    doc.save(ss, "  ");
    // Write a sibling file, sync it, then rename over the old one.
    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && writeAll(fd, ss.str()) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        log::printf("engine", "cannot save settings to %s: %s", path_.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
    }
    return ok;
}

}  // namespace reef
