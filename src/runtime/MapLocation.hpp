/*
 * Lists the places of the map once, as pairs of name and cell, and expands that list twice: into
 * the enumerators and into the check of a raw number. A place added to the list is therefore known
 * to both. The list macro is undefined at the end, so files that include this one cannot expand
 * it.
 */
#pragma once

#include <optional>

namespace vellmoor {

// clang-format off
#define VELLMOOR_MAP_LOCATIONS(PLACE)                                                                                  \
    PLACE(frontYard1, 5)        PLACE(frontYard2, 14)         PLACE(underPorch, 16)       PLACE(basement2, 21)         \
    PLACE(basement1, 22)        PLACE(frontOfHouse, 24)       PLACE(outsideGarage, 25)    PLACE(patio, 30)             \
    PLACE(livingRoom, 31)       PLACE(foyer, 32)              PLACE(diningRoom, 33)       PLACE(frontPorch, 34)        \
    PLACE(garage, 35)           PLACE(miniGolf, 37)           PLACE(bridge, 38)           PLACE(gameRoom, 39)          \
    PLACE(turningRoom, 40)      PLACE(backHallway, 41)        PLACE(landing, 42)          PLACE(kitchen, 43)           \
    PLACE(mudRoom, 44)          PLACE(stormCellar, 45)        PLACE(outsideLab, 46)       PLACE(baseOfTree, 47)        \
    PLACE(attic1, 48)           PLACE(library, 49)            PLACE(study, 50)            PLACE(kidsRoom, 51)          \
    PLACE(masterBedroom, 52)    PLACE(backYard, 54)           PLACE(lab1, 55)             PLACE(treehouse, 56)         \
    PLACE(attic2, 58)           PLACE(outsideWindow, 59)      PLACE(balcony, 60)          PLACE(walkInCloset, 61)      \
    PLACE(bathroom, 62)         PLACE(lab2, 64)               PLACE(oldBasement, 85)      PLACE(oldFrontOfHouse, 86)   \
    PLACE(oldLab, 93)           PLACE(oldDiningRoom, 94)      PLACE(oldFoyer, 95)         PLACE(oldParlour, 96)        \
    PLACE(oldKitchen, 97)       PLACE(oldAttic, 103)          PLACE(oldUpstairsHall, 104) PLACE(oldMasterBedroom, 105) \
    PLACE(oldBackYard, 106)     PLACE(oldBathroom, 112)       PLACE(oldAroundCorner, 113) PLACE(oldKidsRoom, 114)      \
    PLACE(oldOutsideShed, 115)  PLACE(oldStudy, 122)          PLACE(oldInsideShed, 124)
// clang-format on

/// A place on the map. Its number is its cell in a grid nine wide, counted from 1 at the bottom left.
enum class MapLocation {
// The cell becomes the enumerator's value: patio is 30, the third cell of the fourth row up, since
// three full rows take 27.
#define PLACE(name, cell) name = cell,
    VELLMOOR_MAP_LOCATIONS(PLACE)
#undef PLACE
};

/// Nothing for a cell that is empty.
constexpr std::optional<MapLocation> mapLocationAt(int cell) {
    // Casting any int would give a MapLocation that names no place, so the number is first matched
    // against the list. 22 gives basement1; 23 is not listed and gives nothing.
    switch (cell) {
// Here `cell` is the macro's parameter, a number from the list; in the return below it is the
// function's argument. Two places with one cell would be a duplicate case and fail to compile.
#define PLACE(name, cell) case cell:
        VELLMOOR_MAP_LOCATIONS(PLACE)
#undef PLACE
        return static_cast<MapLocation>(cell);
    // Also takes zero, negative numbers and those beyond the last place.
    default: return std::nullopt;
    }
}

#undef VELLMOOR_MAP_LOCATIONS

} // namespace vellmoor
