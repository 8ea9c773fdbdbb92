#include "text/Capitals.hpp"

namespace vellmoor {
namespace {

constexpr char32_t capitalOf(char32_t letter) {
    const bool isLatin = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
    if (isLatin || (letter >= U'а' && letter <= U'я')) return letter - (U'a' - U'A');
    return letter == U'ё' ? U'Ё' : letter == U'œ' ? U'Œ' : letter;
}

} // namespace

/// Each of these letters takes as many bytes as its capital, one or two, so it can be changed in place.
std::string inCapitals(std::string_view text) {
    std::string result(text);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80U) {
            result[at] = static_cast<char>(capitalOf(lead));
        } else if ((lead & 0xE0U) == 0xC0U && at + 1 < text.size()) {
            const char32_t tail = static_cast<unsigned char>(text[at + 1]);
            const char32_t capital = capitalOf((lead & 0x1FU) << 6U | (tail & 0x3FU));
            result[at] = static_cast<char>(0xC0U | capital >> 6U);
            result[at + 1] = static_cast<char>(0x80U | (capital & 0x3FU));
        }
    }
    return result;
}

} // namespace vellmoor
