#pragma once

namespace game {

// The templates of the cosmetics the figures wear: each pet of the gacha catalogue at its model
// path (gacha.json: "Pets/Pet00", ...: a Pet tagged "Pet" with its animator and character
// controller) and each mask of the skin table (skins.json: "Masks/Mask00", ...).
void RegisterCosmeticTemplates();

}  // namespace game
