// The script driver itself: the manual clock, saved values across runs, and how bad scripts
// and failed expectations end a run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Command.h"
#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"

namespace {
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

// The frame count starts from zero in each run even with the same data folder. At 60 frames a
// second "wait 1" is 60 frames, at --fps 30 it is 30. The expectations are checked inside the
// script, so exit code 0 means they held.
TEST(DriverScript, OneSecondIsSixtyFramesOfTheManualClock) {
    e2e::TempFolder data("driver-clock");
    const e2e::RunResult run = e2e::RunGymgame("wait 1\nexpect frame == 60\nexpect time == 1.0\ndump time\n", data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "1.0\n");
    const e2e::RunResult slower = e2e::RunGymgame("wait 1\nexpect frame == 30\n", data.path(), "--fps 30");
    EXPECT_EQ(slower.exitCode, 0) << slower.err;
}

TEST(DriverScript, TheDeviceClockSetToALocalTimeMovesOnWithTheFrames) {
    e2e::TempFolder data("driver-device-clock");
    // The "~" operator looks for a part of the text, and the last digit of the seconds is left out
    // to allow for the frames run. Two seconds after 23:59:59 it is 00:00:01 on the next day;
    // going back 3600 s gives 23:00:01 on the day before.
    const e2e::RunResult run = e2e::RunGymgame(
        "clock set 06/01/2026 23:59:59\nexpect clock == \"06/01/2026 23:59:59\"\n"
        "wait 2\nexpect clock ~ \"06/02/2026 00:00:0\"\nclock advance -3600\nexpect clock ~ \"06/01/2026 23:00:0\"\n",
        data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The two runs share one data folder, so what the second one dumps must have been written to disk
// by the first.
TEST(DriverScript, SavedValuesKeepTheirTypesIntoTheNextRun) {
    e2e::TempFolder data("driver-prefs");
    const e2e::RunResult first = e2e::RunGymgame(
        "pref set Count int 7\npref set Ratio float 2.5\npref set Name string \"two words\"\n"
        "pref set Gone int 1\npref delete Gone\n",
        data.path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const e2e::RunResult second = e2e::RunGymgame("dump prefs\n", data.path());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    const auto prefs = engine::ParseJson(second.out);
    ASSERT_TRUE(prefs) << second.out;
    // The JSON library treats 7 and 7.0 as equal, so the stored type is checked apart from the
    // value.
    EXPECT_TRUE((*prefs)["Count"].is_number_integer());
    EXPECT_EQ((*prefs)["Count"], 7);
    EXPECT_TRUE((*prefs)["Ratio"].is_number_float());
    EXPECT_EQ((*prefs)["Ratio"], 2.5f);
    EXPECT_EQ((*prefs)["Name"], "two words");
    EXPECT_FALSE(prefs->contains("Gone"));
}

TEST(DriverScript, BadScriptsAndFailedExpectationsEndWithTheirCodes) {
    e2e::TempFolder data("driver-errors");
    // Code 2 means the script could not be carried out: an unknown command, a bad argument, or a
    // path the dump does not have. Code 1 is kept for an expectation that was evaluated and
    // failed. Line numbers in the messages count from 1.
    struct Case {
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"wait 1\njump 3\n", 2, "line 2: jump 3: unknown command 'jump'"},
        {"frames\n", 2, "line 1: frames: usage: frames N"},
        {"wait soon\n", 2, "line 1: wait soon: 'soon' is not a duration the game can run"},
        {"pref set A long 1\n", 2, "the type is int, float or string"},
        {"clock set 13/01/2026 12:00:00\n", 2, "usage: clock advance SECONDS"},
        {"expect nowhere == 1\n", 2, "the dump has no 'nowhere'"},
        {"frames 2\nexpect frame == 3\n", 1, "line 2: expect failed: expect frame == 3 (actual: 2)"},
    };
    for (const Case& c : cases) {
        const e2e::RunResult run = e2e::RunGymgame(c.script, data.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.script;
    }
}

// These lines go straight to the parser, without running the game. A backslash escapes a quote or
// another backslash and otherwise stands for itself, so C:\dir is kept. A # inside quotes is text,
// outside them it starts a comment, and "" is an empty word rather than none.
TEST(DriverScript, WordsKeepQuotedSpacesEscapedQuotesAndBackslashes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"pref set Name string \"two words\"", {"pref", "set", "Name", "string", "two words"}},
        {R"(pref set DataSize string "{\"size\":1.9}")", {"pref", "set", "DataSize", "string", R"({"size":1.9})"}},
        {R"(pref set DataSize string {\"size\":1.9})", {"pref", "set", "DataSize", "string", R"({"size":1.9})"}},
        {R"(type field "a\\b")", {"type", "field", R"(a\b)"}},
        {R"(type field C:\dir)", {"type", "field", R"(C:\dir)"}},
        {R"(type field "# not a comment" # a comment)", {"type", "field", "# not a comment"}},
        {R"(type field "")", {"type", "field", ""}},
    };
    for (const Case& c : cases) {
        const auto command = app::ParseCommand(c.line, 1);
        ASSERT_TRUE(command) << c.line;
        // The parser keeps the command's name apart from its arguments; they are joined so that
        // one list can be compared.
        std::vector<std::string> words{command->name};
        words.insert(words.end(), command->args.begin(), command->args.end());
        EXPECT_THAT(words, ElementsAreArray(c.words)) << c.line;
        EXPECT_EQ(command->problem, "") << c.line;
    }
    // A line with an unclosed quote still yields a command, which carries the reason in its
    // problem field.
    EXPECT_EQ(app::ParseCommand("pref set A string \"open", 1)->problem, "a double quote is not closed");
}

TEST(DriverScript, AScriptWritesAJsonRecordAndAnUnclosedQuoteIsABadScript) {
    e2e::TempFolder data("driver-json");
    // The four backslashes in the raw string are halved twice: the script's quoting leaves two,
    // which is the JSON escape for one. The record read back at the end therefore has a single
    // backslash between a and b.
    const e2e::RunResult run = e2e::RunGymgame(R"(pref set DataSize string "{\"size\":1.9,\"name\":\"a \\\\ b\"}"
expect prefs.DataSize == {\"size\":1.9,\"name\":\"a \\\\ b\"}
dump prefs.DataSize
)",
                                               data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto stored = engine::ParseJson(run.out);
    // The output is parsed twice: the dump prints the saved value as a JSON string, and that
    // string holds the record.
    ASSERT_TRUE(stored && stored->is_string()) << run.out;
    const auto record = engine::ParseJson(stored->get<std::string>());
    ASSERT_TRUE(record) << stored->get<std::string>();
    EXPECT_EQ((*record)["size"], 1.9f);
    EXPECT_EQ((*record)["name"], "a \\ b");

    const e2e::RunResult unclosed = e2e::RunGymgame("frames 1\npref set A string \"open\n", data.path());
    EXPECT_EQ(unclosed.exitCode, 2);
    EXPECT_THAT(unclosed.err, HasSubstr("line 2: pref set A string \"open: a double quote is not closed"));
}

TEST(DriverScript, BadCommandLinesExit2AndHelpExits0) {
    e2e::TempFolder data("driver-options");
    const std::string script = data.path() + "/none.gym";
    // The cases are a repeated option, a frame rate of zero, an unsupported value, an unknown
    // option, a negative seed, a missing script path and no arguments at all. Each must also say
    // something on the error output.
    for (const std::string& arguments : {"--seed 1 --seed 2 run " + script, "--fps 0 run " + script,
                                         "--ads loud run " + script, "--unknown run " + script, "--seed -1 run " + script,
                                         std::string("run"), std::string("")}) {
        const e2e::RunResult run = e2e::RunGymgameWith(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.err;
        EXPECT_NE(run.err, "") << arguments;
    }
    const e2e::RunResult help = e2e::RunGymgameWith("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Help was asked for, so it goes to the normal output and not to the error output.
    EXPECT_THAT(help.out, HasSubstr("--data-dir"));
}

// Numbers of seconds that are negative, not finite, or more frames than a run can count are
// refused before a frame runs, rather than wrapping to a few frames or none.
TEST(DriverScript, DurationsThatCannotBeRunAreRefused) {
    e2e::TempFolder data("driver-durations");
    // At 60 frames a second, 35791394 s are 2147483640 frames, which still fit a signed 32-bit
    // count; one second more does not. 71582788.3 s would be 4294967298 frames, which wraps to 2
    // in 32 bits.
    for (const char* seconds : {"71582788.3", "1e10", "35791395", "-1", "-0.5", "nan", "inf", "-inf"}) {
        // The three commands that take a duration must refuse it with the same message, so each
        // value is tried with each of them.
        for (const std::string& command : {std::string("wait "), std::string("hold btnAgree "), std::string("stick 0 1 ")}) {
            const std::string line = command + seconds;
            const e2e::RunResult run = e2e::RunGymgame(line + "\nexpect frame == 0\n", data.path());
            EXPECT_EQ(run.exitCode, 2) << line;
            EXPECT_THAT(run.err, HasSubstr("line 1: " + line + ": '" + seconds +
                                           "' is not a duration the game can run: a number of seconds from 0 to 35791394"))
                << line;
        }
    }
    // Zero is the lowest duration allowed and runs no frame, so the half second after it ends at
    // frame 30.
    const e2e::RunResult zero = e2e::RunGymgame("wait 0\nexpect frame == 0\nwait 0.5\nexpect frame == 30\n", data.path());
    EXPECT_EQ(zero.exitCode, 0) << zero.err;
}

// A saved key or value that is not UTF-8 prints with U+FFFD in its place and stays as it was saved.
TEST(DriverScript, SavedBytesThatAreNotUtf8NeitherStopADumpNorGetLost) {
    e2e::TempFolder data("driver-bytes");
    // The byte FF cannot occur in UTF-8, and E9 begins a sequence that is not continued here, so
    // both the key and the value are invalid.
    const e2e::RunResult first = e2e::RunGymgame("pref set Name\xff string caf\xe9\n"
                                                 "dump\n"
                                                 "dump prefs\n"
                                                 "expect prefs ~ caf\n"
                                                 "expect prefs.Name\xff == caf\xe9\n",
                                                 data.path());
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.out, HasSubstr("\"Name\xEF\xBF\xBD\": \"caf\xEF\xBF\xBD\""));
    // The C++ runtime prints "terminate" when an exception is not caught, as a JSON writer's may
    // be on such bytes.
    EXPECT_THAT(first.err, Not(HasSubstr("terminate")));
    // Matching the raw bytes in a new run shows that U+FFFD was used for printing and not written
    // back to the saved values.
    const e2e::RunResult second = e2e::RunGymgame("expect prefs.Name\xff == caf\xe9\n", data.path());
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

TEST(DriverScript, TheTutorialPresetRecordsEveryStep) {
    e2e::TempFolder data("driver-preset");
    std::string script = "preset tutorial-done\nexpect prefs.TutMove == 1\n";
    for (int step : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15})
        script += "expect prefs.IdTutLifting" + std::to_string(step) + " == 1\n";
    const e2e::RunResult run = e2e::RunGymgame(script + "dump prefs\n", data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // None of the recorded ids begins with 7, so this substring cannot match another step by
    // accident, as "IdTutLifting1" would match 10 to 15.
    EXPECT_THAT(run.out, Not(HasSubstr("IdTutLifting7"))) << "ids 7 and 8 are no steps";
    const e2e::RunResult unknown = e2e::RunGymgame("preset rich\n", data.path());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_THAT(unknown.err, HasSubstr("line 1: preset rich: the presets are: tutorial-done"));
}

}  // namespace
