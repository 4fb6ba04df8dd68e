#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class UiRank;

// One row of the result board.
struct DataRacing {
    std::string name;
    std::string distance;  // the distance label
    bool isPlayer = false;
};

// The race's result board of the master scene: filled from the ranking when the player's balloon
// stops, it shows the podium (rows 0 to 2) and, below it, the player's own row when the player is
// not on it. It decides the level: first of two racers, or on the podium of three or more. In the
// player's first battle a player below third place is moved to third.
class BxhEndGame : public engine::Component {
public:
    static constexpr int kPodium = 3;
    static constexpr std::size_t kOwnRow = 3;

    std::vector<engine::Ref<engine::Image>> images;  // the row images; a row's labels are below it
    std::array<engine::Sprite, 2> bar;               // the player's row, other rows
    std::vector<engine::Ref<engine::Text>> txtName, txtDistance;
    std::array<engine::Color, 2> colors;  // distance labels: the player's, others'
    engine::Ref<game::UiRank> UiRank;     // the live ranking it copies
    engine::Ref<engine::GameObject> obj;  // the board's panel
    std::vector<DataRacing> dataRacings;
    bool isWin = false;  // the first battle's board puts the player on the podium
    bool isInit = false;

    // The board of the master scene's registry; null when there is none.
    static BxhEndGame* Find();

    void Init();
    void Clear();
    void SetBxh();
    bool IsInTop() const;

private:
    void SetRow(std::size_t row, const std::string& name, const std::string& distance, bool isPlayer) const;
    void ShowRow(std::size_t row, bool isShown) const;
};

}  // namespace game
