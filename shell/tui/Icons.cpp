#include "shell/tui/Icons.h"

#include <cctype>

namespace marvola::tui {

namespace {

struct Badge {
    std::string_view stem; // the name without its number, lower case
    std::string_view badge;
};

constexpr Badge kBadges[] = {
    {"adler", "SPQR"},                 // the legion's eagle
    {"herz", "♥♥"},    {"sack", "HS"}, // the sestertius sign
    {"urne", "Ur"},    {"sklave", "Sk"}, {"soldat", "Le"},
    {"stop", "!!"},    {"schiff", "Sc"}, {"karte", "Ka"},
};

} // namespace

std::string iconBadge(std::string_view name) {
    std::string stem;
    for (char ch : name)
        if (std::isalpha(static_cast<unsigned char>(ch)))
            stem.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    if (stem.empty())
        return {};
    for (const auto& b : kBadges)
        if (stem == b.stem)
            return std::string(b.badge);
    std::string two = stem.substr(0, 2);
    two[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(two[0])));
    return two;
}

} // namespace marvola::tui
