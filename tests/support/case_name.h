// Names for the cases of a parameterized test, made from the description a
// case carries: "enter on an option is OK" runs as .../EnterOnAnOptionIsOK.
// ASCII letters and digits only, whatever the locale, so that the name the
// test list gives is the name that each locale's rerun filters by.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace wisplet::testing {

inline std::string CaseName(std::string_view description) {
    std::string name;
    bool wordStart = true;
    for (char c : description) {
        const bool lower = c >= 'a' && c <= 'z';
        if (!lower && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) {
            wordStart = true;
            continue;
        }
        name += wordStart && lower ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name;
}

// The name GoogleTest gives each case of a suite whose cases carry a `name`.
struct NamedCase {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace wisplet::testing
