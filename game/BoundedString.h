// Text with a maximum length: longer text stored into it is cut silently.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvolin {

template <std::size_t MaxLength>
class BoundedString {
public:
    BoundedString() = default;
    BoundedString(std::string_view text) { *this = text; }  // NOLINT: converts like a plain string

    BoundedString& operator=(std::string_view text)
    {
        text_.assign(text.substr(0, MaxLength));
        return *this;
    }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT: reads like a plain string
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char& operator[](std::size_t i) { return text_[i]; }
    char operator[](std::size_t i) const { return text_[i]; }
    std::size_t find(char c) const { return text_.find(c); }

    friend bool operator==(const BoundedString& a, std::string_view b) { return a.text_ == b; }

private:
    std::string text_;
};

}  // namespace tarvolin
