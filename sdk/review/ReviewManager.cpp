/*
 * Simulates an in-app review in two steps, a request that yields a ReviewInfo and a launch that
 * takes one. The configured answer decides which step fails, and counters record the calls. Both
 * steps return a shared operation at once and fill it in later through the main-thread queue, so
 * callers poll isDone before reading the error or result.
 */
#include "sdk/review/ReviewManager.h"

#include "engine/core/MainThread.h"

namespace sdk {
namespace {

struct ReviewState {
    ReviewAnswer answer = ReviewAnswer::Review;
    int requests = 0;
    int launches = 0;
    int shown = 0;
};

ReviewState& State() {
    static ReviewState state;
    return state;
}

// Completes `operation` on the next frame, never inside the call that started it.
std::shared_ptr<ReviewOperation> CompleteLater(ReviewErrorCode error, std::optional<ReviewInfo> result = {}) {
    auto operation = std::make_shared<ReviewOperation>();
    // The posted task shares ownership, so the operation outlives a caller that drops its pointer.
    // Outcome values are copied, so a later SetAnswer or Reset does not alter an operation under
    // way.
    engine::MainThread::Post([operation, error, result] {
        operation->error = error;
        operation->result = result;
        operation->isDone = true;
    });
    return operation;
}

}  // namespace

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::RequestFailed: return "RequestFailed";
        case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
        case ReviewErrorCode::NoError: break;
    }
    return "NoError";
}

std::optional<ReviewAnswer> ParseReviewAnswer(std::string_view word) {
    // Comparing with ToString keeps the words in one place. The match is exact, so "launch-fails"
    // is accepted and "Launch-Fails" is not; a new answer must be added to this list as well.
    for (ReviewAnswer answer : {ReviewAnswer::Review, ReviewAnswer::RequestFails, ReviewAnswer::LaunchFails})
        if (word == ToString(answer)) return answer;
    return std::nullopt;
}

const char* ToString(ReviewAnswer answer) {
    switch (answer) {
        case ReviewAnswer::RequestFails: return "request-fails";
        case ReviewAnswer::LaunchFails: return "launch-fails";
        case ReviewAnswer::Review: break;
    }
    return "review";
}

void ReviewManager::SetAnswer(ReviewAnswer answer) { State().answer = answer; }
ReviewAnswer ReviewManager::answer() { return State().answer; }
void ReviewManager::Reset() { State() = {}; }
int ReviewManager::requests() { return State().requests; }
int ReviewManager::launches() { return State().launches; }
int ReviewManager::reviewsShown() { return State().shown; }

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    ReviewState& s = State();
    ++s.requests;
    if (s.answer == ReviewAnswer::RequestFails) return CompleteLater(ReviewErrorCode::RequestFailed);
    return CompleteLater(ReviewErrorCode::NoError, ReviewInfo{});
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo&) {
    ReviewState& s = State();
    ++s.launches;
    if (s.answer == ReviewAnswer::LaunchFails) return CompleteLater(ReviewErrorCode::LaunchFailed);
    // Counted when the launch is called, not when its operation completes. With LaunchFails, one
    // call gives one launch and no review shown.
    ++s.shown;
    return CompleteLater(ReviewErrorCode::NoError);
}

}  // namespace sdk
