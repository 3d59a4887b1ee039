#pragma once
// A text of exactly N characters, as the connection state keeps its codes and labels.
// Assigning pads with blanks or cuts to N characters; before the first assignment it holds
// N NUL characters, which equal neither "Eng" nor "Nor" nor any label.
// Characters are counted as Unicode code points of the UTF-8 text, so "Halvårslast" is padded
// to the same width as an ASCII text of that length.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnok {

namespace detail {
// Byte offset just past the first `count` code points of `s` (or s.size()).
std::size_t Utf8PrefixBytes(std::string_view s, std::size_t count, std::size_t* codePoints);
} // namespace detail

template <std::size_t N>
class FixedText {
public:
    FixedText() : text_(N, '\0') {}
    FixedText(std::string_view s) { assign(s); }
    FixedText(const char* s) { assign(s); }

    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    FixedText& operator=(const char* s) {
        assign(s);
        return *this;
    }

    void assign(std::string_view s) {
        std::size_t points = 0;
        const std::size_t bytes = detail::Utf8PrefixBytes(s, N, &points);
        text_.assign(s.substr(0, bytes));
        text_.append(N - points, ' ');
    }

    // Back to the N NUL characters of a text never assigned, keeping the storage.
    void clear() { text_.assign(N, '\0'); }

    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }
    static constexpr std::size_t length() { return N; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const FixedText& a, const char* b) { return a.text_ == std::string_view(b); }

private:
    std::string text_;
};

} // namespace varnok
