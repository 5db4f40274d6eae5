// The command line: what it accepts, and what it says when it refuses.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa {
namespace {

// Feeds parseOptions a made-up command line and keeps both its result and what it wrote to stderr,
// so one call lets a test judge the value and the refusal text. The tests cover accepted and
// refused values of --seconds.
struct Parsed {
    ParsedOptions result;
    std::string errors; // what was printed to stderr
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "wreck-arena");
    // These pointers lead into the strings held by args, so the program name has to go in first:
    // inserting it later would move the strings.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    Parsed p{parseOptions(static_cast<int>(argv.size()), argv.data()), {}};
    p.errors = ::testing::internal::GetCapturedStderr();
    return p;
}

TEST(OptionsTest, SecondsTakesZeroOrMore) {
    for (const auto& [text, seconds] : {std::pair{"0", 0.0}, {"2.5", 2.5}, {"99", 99.0}}) {
        const Parsed p = parse({"--seconds", text});
        EXPECT_FALSE(p.result.exitStatus) << text << ": " << p.errors;
        EXPECT_EQ(p.result.options.seconds, seconds) << text;
    }
}

TEST(OptionsTest, RefusedSecondsNameTheValidRangePlainly) {
    for (const char* text : {"-1", "-0.5", "abc", "nan"}) {
        const Parsed p = parse({"--seconds", text});
        EXPECT_EQ(p.result.exitStatus, 2) << text;
        EXPECT_NE(p.errors.find(std::string("--seconds: wants 0 (no limit) or more seconds, not ") +
                                text + "\n"),
                  std::string::npos)
            << p.errors;
        // With its newline the sentence for -0.5 is 56 characters long, so 120 leaves room for a
        // prefix but not for the largest double written out in 309 digits.
        EXPECT_LT(p.errors.size(), 120u) << "no 300-digit bound: " << p.errors;
    }
}

} // namespace
} // namespace wa
