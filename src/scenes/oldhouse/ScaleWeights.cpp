/*
 * Works out how the balance hangs and whether it is solved. Tray heights and needle follow the
 * total loads, while isBalanced compares the trays colour by colour.
 */
#include "scenes/oldhouse/ScaleWeights.hpp"

#include <utility>

namespace vellmoor {
namespace {

/// The lightest and heaviest loads a tray can carry: the five lightest weights, and the five heaviest.
constexpr double lightest = 0.6;
constexpr double heaviest = 5.8;
constexpr double highest = 420;
constexpr double travel = 100;
constexpr double degreesPerLoad = 5;

} // namespace

// A straight line between the two extremes: load 1.9 gives 420 + 1.3 / 5.2 * 100 = 445.
double ScaleWeights::trayHeight(double load) { return highest + (load - lightest) / (heaviest - lightest) * travel; }

double ScaleWeights::needleAngle() const { return (rightLoad() - leftLoad()) * degreesPerLoad; }

bool ScaleWeights::isBalanced() const {
    // A level needle is not enough: with both yellow weights on one tray and both purple on the
    // other, the loads can be equal and the colours still differ.
    for (const Colour colour : {Colour::pink, Colour::yellow, Colour::green, Colour::purple})
        if (sum(true, colour) != sum(false, colour)) return false;
    return true;
}

void ScaleWeights::swap(int weight, int other) { std::swap(places_.at(weight - 1), places_.at(other - 1)); }

double ScaleWeights::load(bool left) const {
    int total = 0;
    for (int weight = 1; weight <= count; ++weight)
        if (onLeft(placeOf(weight)) == left) total += weights.at(weight - 1).value;
    // Whole numbers are summed and divided once, so equal trays give exactly equal loads.
    return total / 10.0;
}

int ScaleWeights::sum(bool left, Colour colour) const {
    int total = 0;
    for (int weight = 1; weight <= count; ++weight) {
        const Weight& it = weights.at(weight - 1);
        if (onLeft(placeOf(weight)) == left && it.colour == colour) total += it.value;
    }
    return total;
}

} // namespace vellmoor
