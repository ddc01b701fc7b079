/*
 * Turns settings XML into two maps and back. parse puts an entry in values when its type is known
 * and its text parses, and otherwise in kept, as printed XML that print can write back. It then
 * runs fit, which drops entries when the contents are past the count or byte limit; what was lost
 * is told in a reason string. fit and print build typed entries with the same helper, so the sizes
 * one measures hold for the other. All state is in the Contents being handled.
 */
#include "engine/storage/settings_text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/number_text.h"

namespace reef::settings {

namespace {
// fit starts its byte total from these two, so text that print adds around the entries has to be
// counted there as well.
constexpr std::string_view kHead = "<?xml version=\"1.0\"?>\n<defaults>\n";
constexpr std::string_view kTail = "</defaults>\n";

struct StringWriter : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& o) : out(o) {}
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// One entry as the file holds it: indented one step, a line of its own.
void appendEntry(std::string& out, const pugi::xml_node& e) {
    StringWriter w(out);
    e.print(w, "  ", pugi::format_default, pugi::encoding_utf8, 1);
}

// Goes through a pugixml node instead of joining strings, so quotes, & and < in a key or value
// come out escaped. The escaped length is also what fit has to count.
void appendTyped(std::string& out, const std::string& key, const Value& v) {
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("entry");
    e.append_attribute("key") = key.c_str();
    e.append_attribute("type") = typeName(v);
    e.append_attribute("value") = valueText(v).c_str();
    appendEntry(out, e);
}

// The whole text must be the number: "12px" stops at the p and fails, an empty text fails, and
// 99999999999 is out of range for an int. A failed entry is kept as text instead of being cut or
// rounded.
template <class T>
bool parseNumber(const char* s, T& out) {
    std::string_view v(s);
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = fromChars(v.data(), v.data() + v.size(), out);
    else r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// The value an entry holds, if its type is known and its text parses.
std::optional<Value> entryValue(const pugi::xml_node& e) {
    // pugixml gives an empty string for an absent attribute, so an entry without a type ends at
    // nullopt, and a string entry without a value reads as an empty string.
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
        // Texts such as inf or nan can parse as numbers; they are refused here, so such an entry
        // stays in kept and the store holds no such value from a file.
        if (parseNumber(text, v) && std::isfinite(v)) return v;
    } else if (type == "double") {
        double v;
        if (parseNumber(text, v) && std::isfinite(v)) return v;
    }
    return std::nullopt;
}

// How deep the elements under e go (e itself is 1), walked without
// recursion and stopping once past limit.
int deepest(const pugi::xml_node& e, int limit) {
    // Text nodes count as a level too: an entry holding one element with text in it gives 3. With
    // limit 16 the walk ends once it has seen level 17, which is enough for the caller's
    // comparison.
    int depth = 1, most = 1;
    pugi::xml_node n = e.first_child();
    if (n) depth = 2;
    while (n && most <= limit) {
        most = std::max(most, depth);
        if (pugi::xml_node c = n.first_child()) {
            n = c;
            ++depth;
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling. Stopping at e keeps the walk
        // from running on into the entries after it.
        while (n != e && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n == e) break;
        n = n.next_sibling();
    }
    return most;
}

void addReason(std::string& why, const std::string& more) {
    if (more.empty()) return;
    if (!why.empty()) why += "; ";
    why += more;
}
}  // namespace

// A key is in values or in kept, not in both, or print would write it twice. set and keep each
// clear the other map first, so the later call for a key wins.
void Contents::set(std::string_view key, Value v) {
    if (auto it = kept.find(key); it != kept.end()) kept.erase(it);
    if (auto it = values.find(key); it != values.end()) it->second = std::move(v);
    else values.emplace(std::string(key), std::move(v));
}

void Contents::keep(std::string_view key, std::string text) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    // A repeated key takes a new order number, so it moves to the place of its last occurrence.
    kept.insert_or_assign(std::string(key), Kept{nextOrder++, std::move(text)});
}

Parsed parse(std::string_view text) {
    Parsed p;
    pugi::xml_document doc;
    const pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size());
    if (!res) {
        p.unreadable = res.description();
        return p;
    }
    const pugi::xml_node root = doc.child("defaults");
    if (!root) {
        p.unreadable = "no defaults element";
        return p;
    }
    std::size_t count = 0, tooDeep = 0;
    // Entry 10001 raises count past the limit and ends the loop before it is stored; the first
    // 10000 have been handled, and count stays above the limit for the message below.
    for (pugi::xml_node e = root.child("entry"); e; e = e.next_sibling("entry")) {
        if (++count > kMaxEntries) break;
        const std::string_view key = e.attribute("key").value();
        if (std::optional<Value> v = entryValue(e); v && !key.empty()) {
            p.contents.set(key, std::move(*v));
        } else if (deepest(e, kMaxDepth) > kMaxDepth) {
            // An earlier entry with the same key goes too. The last one in the file decides, and
            // an older value must not come back because the newer one was dropped.
            ++tooDeep;
            p.contents.values.erase(std::string(key));
            p.contents.kept.erase(std::string(key));
        } else {
            std::string kept;
            appendEntry(kept, e);
            p.contents.keep(key, std::move(kept));
        }
    }
    if (count > kMaxEntries)
        addReason(p.notWhole, "more than " + std::to_string(kMaxEntries) + " entries, the rest dropped");
    if (tooDeep > 0)
        addReason(p.notWhole, std::to_string(tooDeep) + " entries nested deeper than " + std::to_string(kMaxDepth) +
                                  " elements dropped");
    // Input within the limit can still print larger, since entries are written again with
    // indentation and escapes. Trimming here and not at save time lets the caller learn of the
    // loss while the original file still exists.
    addReason(p.notWhole, fit(p.contents));
    return p;
}

std::string print(const Contents& c) {
    std::string out(kHead);
    for (const auto& [k, v] : c.values) appendTyped(out, k, v);
    std::vector<const Kept*> kept;
    kept.reserve(c.kept.size());
    for (const auto& [k, e] : c.kept) kept.push_back(&e);
    // The map runs by key, so the entries are sorted back into file order through pointers,
    // without copying their text.
    std::sort(kept.begin(), kept.end(), [](const Kept* a, const Kept* b) { return a->order < b->order; });
    for (const Kept* e : kept) out += e->text;
    out += kTail;
    return out;
}

std::string fit(Contents& c, const Keys& keep) {
    std::size_t total = kHead.size() + kTail.size();
    std::vector<std::pair<std::size_t, std::string>> sizes;  // typed entries that may go
    sizes.reserve(c.values.size());
    std::string one;
    for (const auto& [k, v] : c.values) {
        one.clear();
        appendTyped(one, k, v);
        total += one.size();
        // Protected keys count towards the total but do not become candidates, so the text may
        // still be too large at the end. A caller that passes keep has to check the printed size.
        if (keep.find(k) == keep.end()) sizes.emplace_back(one.size(), k);
    }
    std::size_t keptBytes = 0;
    for (const auto& [k, e] : c.kept) keptBytes += e.text.size();
    const std::size_t count = c.values.size() + c.kept.size();
    if (total + keptBytes <= kMaxFileBytes && count <= kMaxEntries) return {};

    const std::string why = count > kMaxEntries ? "more than " + std::to_string(kMaxEntries) + " entries"
                                                : "it would not fit in " + std::to_string(kMaxFileBytes) + " bytes";
    const std::size_t keptCount = c.kept.size();
    // The kept entries go together, however small the excess: 9990 values and 20 kept make 10010,
    // so all 20 go and the 9990 values stay.
    c.kept.clear();
    std::size_t dropped = 0;
    // Past the count the last keys go; past the size the largest values.
    for (std::size_t n = c.values.size(); n > kMaxEntries && !sizes.empty(); --n) {
        // sizes was filled in key order, so its back is the last key that may go. Taking its bytes
        // off total keeps the size pass below right.
        total -= sizes.back().first;
        c.values.erase(sizes.back().second);
        sizes.pop_back();
        ++dropped;
    }
    // Largest first, so few values are lost; equal sizes stay in key order, which makes the choice
    // repeatable.
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [size, key] : sizes) {
        if (total <= kMaxFileBytes) break;
        total -= size;
        c.values.erase(key);
        ++dropped;
    }
    std::string out = why + ", so " + std::to_string(keptCount) + " entries it cannot read";
    if (dropped > 0) out += " and " + std::to_string(dropped) + " values";
    return out + " were dropped";
}

const char* typeName(const Value& v) {
    // Indexed by the variant's alternative, so the order must match Value, and the words must
    // match those entryValue compares with.
    static const char* names[] = {"bool", "int", "float", "double", "string"};
    return names[v.index()];
}

std::string valueText(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return x;
            else {
                // Nothing here ends the text with a null, so the string's length comes from r.ptr.
                // An int needs at most 11 characters, as in -2147483648.
                char buf[64];
                std::to_chars_result r;
                if constexpr (std::is_floating_point_v<T>) r = toChars(buf, buf + sizeof buf, x);
                else r = std::to_chars(buf, buf + sizeof buf, x);
                return std::string(buf, r.ptr);
            }
        },
        v);
}

}  // namespace reef::settings
