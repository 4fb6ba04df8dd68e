#pragma once
#include <string>
#include <vector>

namespace game {

// The texts one kind of notification draws its title and text from.
struct DataNoti {
    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

}  // namespace game
