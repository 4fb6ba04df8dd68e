// The rate-the-game popup built from its template, with the waiting popup and the review stand-in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/templates/PopupRateGameTemplate.h"
#include "content/templates/WaitingCanvasTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "sdk/review/ReviewManager.h"
#include "services/PopupRateGame.h"
#include "services/WaitingCanvas.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using sdk::ReviewAnswer;
using sdk::ReviewManager;

class PopupRateGameTest : public gametest::GameTest {
protected:
    PopupRateGameTest() {
        RegisterPopupRateGameTemplate();
        RegisterWaitingCanvasTemplate();
        ReviewManager::Reset();
    }
    ~PopupRateGameTest() override { ReviewManager::Reset(); }

    // Shown as the win screen shows it, then its first frame.
    PopupRateGame& Open() {
        PopupRateGame& popup = *PopupRateGame::Instance();
        popup.Show();
        Frames(1);
        return popup;
    }
    // Clicks star button n (1 to 5).
    static void GiveStars(PopupRateGame& popup, int n) { popup.listBtnStar[static_cast<std::size_t>(n - 1)]->onClick.Invoke(); }
    // Draws the row as text for easy comparison: a star whose sprite is the one at listSprStar[1]
    // becomes '*', another becomes '.', so three stars read "***..".
    static std::string Stars(const PopupRateGame& popup) {
        std::string shown;
        for (const auto& image : popup.listImgStar) shown += image->sprite == popup.listSprStar[1] ? '*' : '.';
        return shown;
    }
    static bool Shown(const engine::Component& component) { return component.gameObject()->activeSelf(); }
    // Asks Instantiated() first, because Instance() would build the popup just by being asked.
    static bool WaitingShown() { return WaitingCanvas::Instantiated() && WaitingCanvas::Instance()->isShow; }
    // Finds the text inside a message of whatever type; the base fixture empties the log before
    // each test, so a match was written during this one.
    static bool Logged(std::string_view part) {
        for (const auto& entry : engine::Debug::Entries())
            if (entry.message.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(PopupRateGameTest, StarsFillUpToTheOneTappedAndSwapNoThanksForConfirm) {
    PopupRateGame& popup = Open();
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(Stars(popup), ".....");
    EXPECT_FALSE(Shown(*popup.btnConfirm));
    EXPECT_TRUE(Shown(*popup.btnNoThanks));

    GiveStars(popup, 3);
    EXPECT_EQ(popup.star, 3);
    EXPECT_EQ(Stars(popup), "***..");
    EXPECT_TRUE(Shown(*popup.btnConfirm));
    EXPECT_FALSE(Shown(*popup.btnNoThanks));
    // A lower tap must also empty stars two and three again.
    GiveStars(popup, 1);
    EXPECT_EQ(Stars(popup), "*....");
    GiveStars(popup, 5);
    EXPECT_EQ(Stars(popup), "*****");
}

TEST_F(PopupRateGameTest, NoThanksAndFewerThanFiveStarsCloseWithoutAReview) {
    PopupRateGame& popup = Open();
    popup.btnNoThanks->onClick.Invoke();
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(popup.isShow);

    popup.Show();
    // The last tap decides: five followed by four leaves four, which closes the popup without a
    // review.
    GiveStars(popup, 5);
    GiveStars(popup, 4);
    popup.btnConfirm->onClick.Invoke();
    EXPECT_FALSE(Shown(popup));
    // A review flow started by mistake would have run by then and show up in the request count.
    Seconds(1);
    EXPECT_FALSE(WaitingShown());
    EXPECT_EQ(ReviewManager::requests(), 0);
}

TEST_F(PopupRateGameTest, FiveStarsRunTheReviewFlowBehindTheWaitingPopup) {
    PopupRateGame& popup = Open();
    GiveStars(popup, 5);
    popup.btnConfirm->onClick.Invoke();
    EXPECT_TRUE(WaitingShown());
    EXPECT_EQ(WaitingCanvas::Instance()->text->text, "");
    // The tolerance is below one frame (about 0.017 s), so this holds only right after the click,
    // before a frame has run.
    EXPECT_NEAR(WaitingCanvas::Instance()->timeLeft(), PopupRateGame::kWaitingSeconds, 0.01f);
    EXPECT_TRUE(Shown(popup)) << "open until the flow ends";

    Frames(3);
    EXPECT_EQ(ReviewManager::requests(), 1);
    EXPECT_EQ(ReviewManager::launches(), 1);
    EXPECT_EQ(ReviewManager::reviewsShown(), 1);
    EXPECT_FALSE(WaitingShown());
    EXPECT_FALSE(Shown(popup));
}

TEST_F(PopupRateGameTest, AReviewErrorIsLoggedClosesBothPopupsAndIsNotRetried) {
    // A failed request ends the flow before the launch, hence 0 launches; a failed launch has been
    // counted once.
    struct Case {
        ReviewAnswer answer;
        int launches;
        const char* logged;
    };
    for (const Case& c : {Case{ReviewAnswer::RequestFails, 0, "review request failed: RequestFailed"},
                          Case{ReviewAnswer::LaunchFails, 1, "review launch failed: LaunchFailed"}}) {
        ReviewManager::Reset();
        ReviewManager::SetAnswer(c.answer);
        PopupRateGame& popup = Open();
        GiveStars(popup, 5);
        popup.Confirm();
        // Runs one second past the waiting time, so that a second attempt made at the time-out
        // would raise the request count.
        Seconds(PopupRateGame::kWaitingSeconds + 1);
        EXPECT_EQ(ReviewManager::requests(), 1) << c.logged;
        EXPECT_EQ(ReviewManager::launches(), c.launches) << c.logged;
        EXPECT_EQ(ReviewManager::reviewsShown(), 0) << c.logged;
        // The log is not emptied between the cases, but the two texts differ, so one case cannot
        // match the other's entry.
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        EXPECT_FALSE(WaitingShown()) << c.logged;
        EXPECT_FALSE(Shown(popup)) << c.logged;
    }
}

}  // namespace
}  // namespace game
