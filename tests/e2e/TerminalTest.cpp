// The terminal front end: the in-place layout it draws on a terminal, its input read from the
// frame loop, and `gymgame play` with its output piped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "app/LineInput.h"
#include "app/TerminalLayout.h"
#include "tests/e2e/GymgameRun.h"

namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> Texts(const std::vector<app::ListingLine>& lines) {
    std::vector<std::string> texts;
    for (const app::ListingLine& line : lines) texts.push_back(line.text);
    return texts;
}

std::vector<app::ListingLine> Lines(int count, const std::string& prefix) {
    std::vector<app::ListingLine> lines;
    for (int i = 1; i <= count; ++i) lines.push_back({prefix + std::to_string(i)});
    return lines;
}

TEST(TerminalLayout, EverythingFitsWithThePromptOnTheLastRow) {
    app::TerminalContent content;
    content.view = {{"== map: Lifting"}, {"   [1] btnBuy (greyed)", true}};
    content.output = {"> ui", "done"};
    content.typing = "tap 1";
    const auto screen = app::LayoutTerminal(content, 7, 40);
    EXPECT_THAT(Texts(screen), ElementsAre("== map: Lifting", "   [1] btnBuy (greyed)", "> ui", "done", "", "", "> tap 1"));
    EXPECT_TRUE(screen[1].greyed) << "a greyed button stays dim";
    EXPECT_FALSE(screen[0].greyed);
}

TEST(TerminalLayout, WhatDoesNotFitIsCutAndCounted) {
    struct Case {
        const char* name;
        int viewLines, outputLines, rows;
        std::vector<std::string> expected;
    } cases[] = {
        {"a long view leaves a third to the output", 10, 5, 7,
         {"v1", "v2", "v3", "... 7 more lines", "... 4 earlier lines", "o5", "> "}},
        {"a short view leaves the rest to the output", 2, 10, 7, {"v1", "v2", "... 7 earlier lines", "o8", "o9", "o10", "> "}},
        {"no output: the view takes every row", 10, 0, 5, {"v1", "v2", "v3", "... 7 more lines", "> "}},
        {"one row: only the prompt", 3, 3, 1, {"> "}},
    };
    for (const Case& c : cases) {
        app::TerminalContent content;
        content.view = Lines(c.viewLines, "v");
        for (const app::ListingLine& line : Lines(c.outputLines, "o")) content.output.push_back(line.text);
        EXPECT_EQ(Texts(app::LayoutTerminal(content, c.rows, 40)), c.expected) << c.name;
    }
}

TEST(TerminalLayout, AWarningStaysOnTopAndLinesAreClippedOnCharacters) {
    app::TerminalContent content;
    content.warning = "progress will not be saved";
    content.view = {{"== wallet: caf\xC3\xA9 money"}};
    content.typing = "tap btnWeightLifting";
    const auto screen = app::LayoutTerminal(content, 3, 12);
    // "é" is two bytes and one column; the prompt keeps the end of what is typed and a column for the cursor.
    EXPECT_THAT(Texts(screen), ElementsAre("!! progress ", "== wallet: c", "> htLifting"));
    content.view = {{"caf\xC3\xA9!"}};
    EXPECT_EQ(app::LayoutTerminal(content, 3, 4)[1].text, "caf\xC3\xA9");
    EXPECT_EQ(app::TextColumns("caf\xC3\xA9"), 4);
    std::string typed = "caf\xC3\xA9";
    app::EraseLastCharacter(typed);
    EXPECT_EQ(typed, "caf");
}

TEST(LineInput, TakesWholeLinesWithoutWaitingAndTheLastOneAtTheEnd) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    app::LineInput input(pipe[0]);
    EXPECT_TRUE(input.Take().empty()) << "nothing typed: no wait, no line";
    EXPECT_FALSE(input.ended());
    ASSERT_EQ(::write(pipe[1], "ui\ntap 1\nqu", 11), 11);
    EXPECT_THAT(input.Take(), ElementsAre("ui", "tap 1"));
    ASSERT_EQ(::write(pipe[1], "it", 2), 2);
    ::close(pipe[1]);
    EXPECT_THAT(input.Take(), ElementsAre("quit"));
    EXPECT_TRUE(input.ended());
    EXPECT_TRUE(input.Take().empty());
    ::close(pipe[0]);
}

// The end of the input ends the game, after the frame that ran its last lines.
TEST(PlayInTerminal, PipedOutputPrintsTheViewAndRunsTypedCommands) {
    e2e::TempFolder data("play-plain");
    const e2e::RunResult run = e2e::PlayGymgame("frames 1\nui\nbogus\n", data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Type commands (help lists them; quit ends the game)."));
    EXPECT_THAT(run.out, HasSubstr("(the game runs in real time here; frames is for scripts)"));
    EXPECT_THAT(run.out, HasSubstr("== map: "));
    EXPECT_THAT(run.out, HasSubstr("line 3: bogus: unknown command 'bogus'"));
    EXPECT_THAT(run.out, Not(HasSubstr("\x1b["))) << "no terminal codes when the output is not a terminal";
}

// Input keeps coming after quit; nothing may read it once the front end is gone. A reader that
// outlives it shows up only in some runs, so there are a few.
TEST(PlayInTerminal, QuitWithMoreInputPendingEndsCleanly) {
    e2e::TempFolder data("play-flood");
    for (int run = 0; run < 3; ++run) {
        const e2e::RunResult play = e2e::PlayGymgame("printf 'quit\\n'; yes ui | head -2000000", data.path(), true);
        EXPECT_EQ(play.exitCode, 0) << play.err;
        EXPECT_THAT(play.err, Not(HasSubstr("AddressSanitizer")));
        EXPECT_THAT(play.err, Not(HasSubstr("runtime error")));
    }
}

}  // namespace
