/*
 * Accented letters and the ligature œ get their capitals too, while Japanese characters, digits
 * and signs come back unchanged.
 */
#include "text/Capitals.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

TEST(Capitals, ChangesLatinAndCyrillicLettersAndNothingElse) {
    EXPECT_EQ(inCapitals("pez mágico, œuf på ø"), "PEZ MÁGICO, ŒUF PÅ Ø");
    EXPECT_EQ(inCapitals("волшебная рыбка, ёж"), "ВОЛШЕБНАЯ РЫБКА, ЁЖ");
    EXPECT_EQ(inCapitals("“魔法の魚” 6÷2"), "“魔法の魚” 6÷2");
}

} // namespace
} // namespace vellmoor
