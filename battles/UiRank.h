#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterRacing;

// One racer of the live ranking, with its distance as last taken.
struct Bxh {
    engine::Ref<CharacterRacing> characterRacing;
    float distance = 0;
    bool isPlayer = false;
};

// The live ranking of the race HUD: the racers by distance, largest first, re-sorted every 0.2 s
// while the HUD shows; each sort also switches off the track's boxes far behind the hindmost.
class UiRank : public engine::Component {
public:
    static constexpr float kSortSeconds = 0.2f;
    static constexpr int kBoxesKept = 5;  // boxes left on behind the hindmost racer's last box

    std::vector<Bxh> bxhs;  // in ranking order between sorts
    std::vector<engine::Ref<engine::Text>> nameList, distanceList;  // per row; a name's parent is its row
    std::array<engine::Color, 4> colors;            // the player's name, others', the player's distance, others'
    std::array<std::string, 2> materials;           // distance fonts: the player's, others'
    bool isUpdate = false;
    float timer = kSortSeconds;

    // The player's race figure, then every seated rival's; sorting on.
    void Init();
    void UpdateDistance();
    void Arrange();

    void Update() override;
    void OnDisable() override { isUpdate = false; }

    // Sorts by distance, largest first, by swapping each pair (i, j) whose entry at i is
    // strictly further: this fixes the order of equal distances.
    static void Sort(std::vector<Bxh>& entries);

private:
    void ShowRow(std::size_t row, bool isShown) const;
    void SwitchOffBoxesBehind() const;
};

}  // namespace game
