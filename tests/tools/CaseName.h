// Names each case of a parameterised test by its description, so that a failing case
// keeps its name from build to build and can be run again by it.
#pragma once

#include <string>

namespace tarvolin::testing {

// "a repeat in any case is kept once" gives "ARepeatInAnyCaseIsKeptOnce": every run of
// ASCII letters and digits is a word, its first letter upper-cased; all else is dropped.
inline std::string CaseName(const std::string& what)
{
    std::string name;
    bool wordStart = true;
    for (char c : what) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9')) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name;
}

// The fourth argument of INSTANTIATE_TEST_SUITE_P for cases that carry a `what`.
struct NamedByWhat {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return CaseName(info.param.what);
    }
};

}  // namespace tarvolin::testing
