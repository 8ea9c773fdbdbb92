/*
 * Holds the data for each item that a tool changes, and finds an item's row while compiling.
 * `CombiningView` keeps a reference to its row and reads all its behaviour from there: where to
 * tap, which tool is needed, what is spent, what turns into what, and when. `changed` is the item
 * in view in every row but the paint thinner's, where the rag changes and the thinner is spent.
 * The optional fields may be empty: the knife is not used up, and stamping the mailer completes no
 * hint. The delays are independent, so the trophy shows its result at 2000ms but is heard at
 * 3500ms.
 */
#pragma once

#include "satchel/views/CombiningView.hpp"

namespace vellmoor {

/// Every tool that works on an item in its view.
// clang-format off
inline constexpr Combination combinations[] = {
    {.subject = invStoneVEncasedInRustedMetal, .tool = invSulfuricAcid, .usedUp = invSulfuricAcid,
     .spot = "stone", .at = {20, -40}, .size = {600, 400}, .description = Text::stoneRusted,
     .done = &GameData::stoneRustDissolved, .step = Hint::dissolveRust,
     .changed = invStoneVEncasedInRustedMetal, .result = invStoneV, .shown = 3500ms, .heard = 3500ms,
     .sound = "vm2_sfx_etch_V"},
    {.subject = invComicBookMailer, .tool = invStamp, .usedUp = invStamp,
     .spot = "mailer", .at = {}, .size = sceneArtSize, .description = Text::mailerUnstamped,
     .done = &GameData::mailerStamped, .step = std::nullopt,
     .changed = invComicBookMailer, .result = invComicBookMailerWithStamp, .shown = 1600ms, .heard = 1600ms,
     .sound = "vm2_sfx_place_stamp"},
    {.subject = invBrokenTrophy, .tool = invSuperGlue, .usedUp = invSuperGlue,
     .spot = "trophy", .at = {20, -40}, .size = {600, 400}, .description = Text::trophyBroken,
     .done = &GameData::trophyGlued, .step = Hint::glueTrophy,
     .changed = invBrokenTrophy, .result = invRepairedTrophy, .shown = 2000ms, .heard = 3500ms,
     .sound = "vm2_sfx_glue_statue"},
    {.subject = invMagicFishFoodSuperItem, .tool = invMagicFishFoodKey, .usedUp = invMagicFishFoodKey,
     .spot = "can", .at = {20, -40}, .size = {600, 400}, .description = Text::fishFoodSealed,
     .done = &GameData::fishFoodCanOpened, .step = Hint::openFishFood,
     .changed = invMagicFishFoodSuperItem, .result = invMagicFishFood, .shown = 300ms, .heard = 300ms,
     .sound = "vm2_sfx_open_fishfood"},
    // The wrench stays on show until the wheel is off.
    {.subject = invTricycle, .tool = invWrench, .usedUp = invWrench, .spentAfter = 3400ms,
     .spot = "tricycle", .at = {0, -40}, .size = {600, 500}, .description = Text::tricycleWheelBolted,
     .done = &GameData::tricycleWheelRemoved, .step = Hint::removeTricycleWheel,
     .changed = invTricycle, .result = invTricycleWheel, .shown = 2500ms, .heard = 3000ms,
     .sound = "vm2_sfx_remove_tricycle_wheel"},
    {.subject = invUnsharpenedPencil, .tool = invUtilityKnife, .usedUp = std::nullopt,
     .spot = "pencil", .at = {20, -40}, .size = {600, 400}, .description = Text::pencilBlunt,
     .done = &GameData::pencilSharpened, .step = Hint::sharpenPencil,
     .changed = invUnsharpenedPencil, .result = invSharpenedPencil, .shown = 3900ms, .heard = 3900ms,
     .sound = "vm2_sfx_sharpen_pencil"},
    {.subject = invMagnet, .tool = invString, .usedUp = invString,
     .spot = "magnet", .at = {0, -40}, .size = {600, 500}, .description = Text::magnetShortReach,
     .done = &GameData::magnetStringTied, .step = Hint::tieStringToMagnet,
     .changed = invMagnet, .result = invMagnetWithString, .shown = 300ms, .heard = 300ms,
     .sound = "vm2_vm1_sfx_tie_magnet_string"},
    {.subject = invLog, .tool = invHammerAndChisel, .usedUp = invHammerAndChisel,
     .spot = "log", .at = {0, -50}, .size = {500, 500}, .description = Text::logUncarved,
     .done = &GameData::woodenFalconCarved, .step = Hint::carveFalcon,
     .changed = invLog, .result = invCarvedWoodenFalcon, .shown = 7050ms, .heard = 7050ms,
     .sound = "vm2_vm1_sfx_chisel_falcon"},
    // The thinner is spent on the rag, which is what changes.
    {.subject = invPaintThinner, .tool = invOldRag, .usedUp = invPaintThinner,
     .spot = "bottle", .at = {0, -40}, .size = {500, 500}, .description = Text::paintThinner,
     .done = &GameData::ragSoakedInThinner, .step = Hint::soakRag,
     .changed = invOldRag, .result = invOldRagSoakedInPaintThinner, .shown = 5000ms, .heard = 5000ms,
     .sound = "vm2_vm1_sfx_soak_rag"},
    {.subject = invMechanicalMouse, .tool = invWindingKey, .usedUp = invWindingKey,
     .spot = "mouse", .at = {0, -40}, .size = {700, 400}, .description = Text::mouseUnwound,
     .done = &GameData::mechanicalMouseWound, .step = Hint::windMouse,
     .changed = invMechanicalMouse, .result = invWoundMechanicalMouse, .shown = 4000ms, .heard = 4000ms,
     .sound = "vm2_vm1_sfx_wind_mouse"},
    {.subject = invEmptyOilcan, .tool = invOpenedCanOfMotorOil, .usedUp = invOpenedCanOfMotorOil,
     .spot = "oilcan", .at = {0, -40}, .size = {500, 500}, .description = Text::oilcanEmpty,
     .done = &GameData::oilcanFilled, .step = Hint::fillOilcan,
     .changed = invEmptyOilcan, .result = invOilcanFilledWithOil, .shown = 3700ms, .heard = 3700ms,
     .sound = "vm2_vm1_sfx_fill_oilcan"},
};
// clang-format on

/// The row of an item's view. An item without one does not build.
consteval const Combination& combinationOf(Item subject) {
    // Goes by `subject` alone and stops at the first match, so each subject may have just one row;
    // a second would never be found. The order of the rows does not matter otherwise.
    // `invPaintThinner` finds the row that changes the rag, while `invOldRag` finds nothing, since
    // it is a tool there and not a subject. The array has static storage, so the returned
    // reference stays valid for as long as a view holds it.
    for (const Combination& row : combinations)
        if (row.subject == subject) return row;
    // This is never thrown at run time. A `consteval` call has to be worked out by the compiler,
    // and a throw cannot be part of a constant expression, so reaching this line is a build error:
    // `combinationOf(invWrench)` would not compile. For the same reason the argument must be a
    // constant, and an item known only while the game runs cannot be looked up here.
    throw "no combination for this item";
}

} // namespace vellmoor
