#pragma once

namespace app {

// Adds the `review` command (`review ANSWER`: what the in-app review stand-in answers next:
// review, request-fails, launch-fails) and the dump's `rate` section (the rate popup and what
// the review stand-in was asked). Safe to call more than once.
void RegisterReviewCommands();

// Starts the review stand-in afresh for a run: it answers with a review flow.
void StartReviewStandIn();

}  // namespace app
