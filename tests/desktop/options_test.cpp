// Options in both usual forms, and the mistakes a player makes typing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/options.h"

namespace {

// Feeds made-up command lines to parseOptions and looks at the options it fills or the message it
// gives back. Parsed carries both results, and parse builds an argument list the way a program
// would receive it. The tests cover accepted spellings, then log levels and flags, then mistakes,
// and at the end the help text. An empty error means the line was accepted.
struct Parsed {
    Options options;
    std::optional<std::string> error;
};

Parsed parse(std::vector<std::string> args) {
    // The program's name takes the place of argv[0]. It goes in before any pointer is taken, since
    // inserting moves the strings.
    args.insert(args.begin(), "lagoonetta");
    std::vector<char*> argv;
    // These pointers lead into args and stay good until parse returns. No null pointer closes the
    // list, so the count passed below is its one limit.
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    p.error = parseOptions(int(argv.size()), argv.data(), p.options);
    return p;
}

TEST(Options, ValuesComeSeparateOrAfterAnEqualsSign) {
    for (const auto& args : {std::vector<std::string>{"--seconds", "3"}, {"--seconds=3"}}) {
        Parsed p = parse(args);
        // The message is built when the check fails, so the empty optional is not read on success.
        ASSERT_FALSE(p.error) << *p.error;
        EXPECT_EQ(p.options.seconds, 3.0);
    }
    Parsed p = parse({"--window=800x600", "--start=MainScreen", "--assets=my art", "--trace=-", "--seed=7"});
    ASSERT_FALSE(p.error) << *p.error;
    EXPECT_EQ(p.options.width, 800);
    EXPECT_EQ(p.options.height, 600);
    EXPECT_EQ(p.options.startScreen, "MainScreen");
    EXPECT_EQ(p.options.assets, "my art");
    EXPECT_EQ(p.options.trace, "-");
    EXPECT_EQ(p.options.seed, 7u);
    // Only the first '=' splits: a folder may hold one.
    EXPECT_EQ(parse({"--data-dir=a=b"}).options.dataDir, "a=b");
}

TEST(Options, LogLevelsStatsAndVersion) {
    EXPECT_EQ(parse({}).options.logLevel, reef::log::Level::Warn);
    const std::pair<const char*, reef::log::Level> levels[] = {{"error", reef::log::Level::Error},
                                                               {"warn", reef::log::Level::Warn},
                                                               {"info", reef::log::Level::Info},
                                                               {"debug", reef::log::Level::Debug}};
    // Both forms must agree for each level, as a separate word and after an equals sign.
    for (const auto& [name, level] : levels) {
        EXPECT_EQ(parse({"--log-level", name}).options.logLevel, level) << name;
        EXPECT_EQ(parse({std::string("--log-level=") + name}).options.logLevel, level) << name;
    }
    EXPECT_TRUE(parse({"--stats"}).options.stats);
    EXPECT_TRUE(parse({"--labels"}).options.labels);
    EXPECT_FALSE(parse({}).options.labels);
    EXPECT_TRUE(parse({"--version"}).options.version);
}

TEST(Options, MistakesNameTheOption) {
    // Flags refuse a value, even a plausible one such as "yes". Level names are matched by case,
    // so "Debug" is an error while "debug" is not.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--seconds="}, "--seconds"},       {{"--seconds=abc"}, "--seconds"},
        {{"--headless=yes"}, "--headless takes no value"}, {{"--version=2"}, "--version takes no value"},
        {{"--labels=on"}, "--labels takes no value"},
        {{"--log-level", "loud"}, "--log-level"}, {{"--log-level"}, "--log-level"},
        {{"--log-level=Debug"}, "--log-level"}, {{"--assets="}, "--assets needs a value"},
        {{"--nonsense=1"}, "unknown option '--nonsense'"},
    };
    for (const auto& [args, message] : bad) {
        Parsed p = parse(args);
        ASSERT_TRUE(p.error) << args[0];
        // A part of the message is enough, so its wording may change around the option's name.
        EXPECT_NE(p.error->find(message), std::string::npos) << *p.error;
    }
}

TEST(Options, HelpNamesEveryOption) {
    const std::string help = helpText();
    for (const char* o : {"--log-level", "--stats", "--labels", "F2", "--version", "--assets", "--seconds", "F11",
                          "--name=VALUE", ".local/share/lagoonetta"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}

}  // namespace
