/*
 * Tests where Application places saved data, and that it records opened URLs and lets reachability
 * be set. Both tests work on static state, which the fixture resets around each of them, while
 * ScopedEnv controls the environment variables that the path depends on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Application.h"

namespace engine::application_test {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied, because setenv may change the text that getenv returned. A null
    // value unsets the variable. Only the name's pointer is kept, so it must outlive this object,
    // as a literal does.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    const char* name;
    // Empty if the variable was not set at all, which differs from being set to an empty text.
    std::optional<std::string> previous;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, DataPathFollowsXdgThenHomeUnlessSet) {
    ScopedEnv home("HOME", "/home/tester");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(Application::persistentDataPath(), "/data/xdg/gymgame");
    }
    {
        // A relative path is not accepted, so HOME decides. No Reset comes between the two blocks,
        // so the changed environment must be read again.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Application::persistentDataPath(), "/home/tester/.local/share/gymgame");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::persistentDataPath(), "/home/tester/.local/share/gymgame");

    // A path set by hand beats the environment and gets no folder added, until Reset drops it.
    Application::SetPersistentDataPath("/tmp/save");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/save");
    Application::Reset();
    EXPECT_EQ(Application::persistentDataPath(), "/home/tester/.local/share/gymgame");
}

TEST_F(ApplicationTest, OpenUrlRecordsAndReachabilityIsSettable) {
    EXPECT_TRUE(Application::OpenedUrls().empty());
    Application::OpenURL("https://example.com/a");
    Application::OpenURL("market://details?id=x");
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.com/a", "market://details?id=x"}));

    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);

    Application::Reset();
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace engine::application_test
