#include "engine/core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace reef {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word) {
        if (p == last || (*p | 0x20) != *word) return false;
    }
    return true;
}

// Length of the longest number from_chars would read at first: an optional
// minus, then digits with at most one point and an optional exponent, or
// inf, infinity or nan. Zero when there is none (no space, no plus, no hex).
std::size_t numberLength(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (startsWithNoCase(p, last, "infinity")) return std::size_t(p + 8 - first);
    if (startsWithNoCase(p, last, "inf")) return std::size_t(p + 3 - first);
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        const char* q = p;
        if (q != last && *q == '(') {
            ++q;
            while (q != last && (isDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        return std::size_t(p - first);
    }
    std::size_t digits = 0;
    while (p != last && isDigit(*p)) ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && isDigit(*p)) ++p, ++digits;
    }
    if (digits == 0) return 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q)) ++q;
            p = q;
        }
    }
    return std::size_t(p - first);
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& out) {
    const std::size_t n = numberLength(first, last);
    if (n == 0) return {first, std::errc::invalid_argument};
    // strtod wants a terminated string; the program never changes the
    // locale, so the point is '.'.
    const std::string text(first, n);
    errno = 0;
    char* end = nullptr;
    T v;
    if constexpr (std::is_same_v<T, float>) v = std::strtof(text.c_str(), &end);
    else v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + n) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (std::isinf(v) || v == T(0))) return {first + n, std::errc::result_out_of_range};
    out = v;
    return {first + n, std::errc()};
}

// The shortest digits that read back as v, as to_chars prints them: plain
// or with an exponent, whichever is shorter (plain on a tie).
template <class T>
std::string shortest(T v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == T(0)) return std::signbit(v) ? "-0" : "0";
    constexpr int maxDigits = std::is_same_v<T, float> ? 9 : 17;
    char buf[64];
    int precision = 1;
    for (; precision < maxDigits; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, double(v));
        T back;
        if constexpr (std::is_same_v<T, float>) back = std::strtof(buf, nullptr);
        else back = std::strtod(buf, nullptr);
        if (back == v) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, double(v));
    // buf: [-]d[.ddd]e(+|-)xx
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const std::size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : std::string());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string sci = digits.substr(0, 1);
    if (digits.size() > 1) sci += "." + digits.substr(1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    sci += ex;

    std::string plain;
    const int n = int(digits.size());
    if (exponent >= 0) {
        // A whole number as long as its shortest digits padded with zeros:
        // the exact value is as short and closer.
        if (n <= exponent + 1) {
            std::snprintf(buf, sizeof buf, "%.0f", std::fabs(double(v)));
            plain = buf;
        }
        else plain = digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
    } else {
        plain = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return (negative ? "-" : "") + (plain.size() <= sci.size() ? plain : sci);
}

template <class T>
std::to_chars_result print(char* first, char* last, T v) {
    const std::string s = shortest(v);
    if (std::size_t(last - first) < s.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, s.data(), s.size());
    return {first + s.size(), std::errc()};
}

}  // namespace

std::from_chars_result fromChars(const char* first, const char* last, double& out) { return parse(first, last, out); }
std::from_chars_result fromChars(const char* first, const char* last, float& out) { return parse(first, last, out); }
std::to_chars_result toChars(char* first, char* last, double v) { return print(first, last, v); }
std::to_chars_result toChars(char* first, char* last, float v) { return print(first, last, v); }

}  // namespace reef
