#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game asks of the platform it runs on. Headless: a URL is recorded, not launched.
class Application {
public:
    // The save folder: the one set, else $XDG_DATA_HOME/gymgame, else ~/.local/share/gymgame.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();  // oldest first

    static NetworkReachability internetReachability();  // ReachableViaLocalAreaNetwork unless set
    static void SetInternetReachability(NetworkReachability reachability);

    static void Reset();  // back to the defaults, no URLs opened
};

}  // namespace engine
