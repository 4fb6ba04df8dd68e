#pragma once
#include <memory>
#include <optional>
#include <string_view>

namespace sdk {

// How a review request or launch ended.
enum class ReviewErrorCode { NoError, RequestFailed, LaunchFailed };
const char* ToString(ReviewErrorCode code);

// What the store hands back for one review flow; launching it shows the review dialog.
struct ReviewInfo {};

// A request or launch that completes on the main thread at the start of a later frame.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result;  // a request's review info, when it succeeded
};

// What the stand-in's store answers: a review flow, a request that fails, or a flow whose launch fails.
enum class ReviewAnswer { Review, RequestFails, LaunchFails };
std::optional<ReviewAnswer> ParseReviewAnswer(std::string_view word);  // "review", "request-fails", "launch-fails"
const char* ToString(ReviewAnswer answer);

// Stand-in for the store's in-app review service. Nothing is shown: a launched flow counts as
// a review dialog the player saw. It answers as `SetAnswer` says.
class ReviewManager {
public:
    // The stand-in's behaviour, for the program and tests.
    static void SetAnswer(ReviewAnswer answer);
    static ReviewAnswer answer();
    // Forgets everything: answers Review, nothing requested or launched.
    static void Reset();
    static int requests();  // review flows requested
    static int launches();  // review flows launched, failed launches included
    static int reviewsShown();

    // The service's interface.
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace sdk
