/*
 * Exercises the settings store against real files in temporary folders. Most tests write or damage
 * a defaults file, change it through one store and then open a second store on the same path,
 * because a new store can know just what reached the disk. Together they cover typed reads,
 * registered defaults, damaged files that are set aside under a new name, and the limits on what
 * may be saved.
 */
#include "platform/core/DefaultsStore.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>

namespace core {
namespace {

TEST(DefaultsStore, TypedReadsFollowTheAbsentRules) {
    testing::TemporaryFolder folder;
    const auto file = folder / "kelvane/defaults.json";
    ASSERT_TRUE(writeFileAtomically(file, R"({"extent": 70, "wind": 12.5, "retain": true,
        "automatic": "yes", "kelvaneLanguage": "de", "shortcut.toggle": {"keyCode": 17},
        "durationMin": "abc"})")
                    .has_value());
    const DefaultsStore store(file);
    EXPECT_EQ(store.doubleValue("extent"), 70.0) << "an integer reads as a double";
    EXPECT_EQ(store.doubleValue("wind"), 12.5);
    EXPECT_EQ(store.integerValue("extent"), 70);
    EXPECT_EQ(store.integerValue("wind"), std::nullopt) << "a fraction is no integer";
    EXPECT_TRUE(store.boolValue("retain"));
    EXPECT_FALSE(store.boolValue("automatic")) << "a wrongly typed Bool reads false";
    EXPECT_FALSE(store.boolValue("missing"));
    EXPECT_EQ(store.doubleValue("durationMin"), std::nullopt) << "text is no number";
    EXPECT_EQ(store.stringValue("kelvaneLanguage"), "de");
    EXPECT_EQ(store.stringValue("extent"), std::nullopt);
    EXPECT_EQ(store.dictionaryValue("shortcut.toggle")->at("keyCode"), 17);
    EXPECT_EQ(store.dictionaryValue("kelvaneLanguage"), std::nullopt);
}

TEST(DefaultsStore, RegisteredDefaultsFillGapsButNeverOverwrite) {
    testing::TemporaryFolder folder;
    const auto file = folder / "defaults.json";
    // No file exists at this path yet; the store starts empty and the first set creates it.
    DefaultsStore store(file);
    ASSERT_TRUE(store.set("extent", 40).has_value());
    // Registration comes after the set and names another value for extent, so a store that simply
    // copied these in would turn 40 into 70.
    store.registerDefaults({{"extent", 70}, {"density", 70}, {"retain", true}});
    EXPECT_EQ(store.doubleValue("extent"), 40.0);
    EXPECT_EQ(store.doubleValue("density"), 70.0);
    EXPECT_TRUE(store.boolValue("retain"));

    // Registered values are not written; removing a stored value uncovers the default.
    const DefaultsStore reopened(file);
    EXPECT_EQ(reopened.doubleValue("density"), std::nullopt);
    ASSERT_TRUE(store.remove("extent").has_value());
    EXPECT_EQ(store.doubleValue("extent"), 70.0);
    // The 70 above came from the registration held by the first store. A new store on the same
    // file has no registration and finds nothing, which shows that the removal was saved.
    EXPECT_EQ(DefaultsStore(file).doubleValue("extent"), std::nullopt);
}

TEST(DefaultsStore, ChangesPersistAcrossReopening) {
    testing::TemporaryFolder folder;
    const auto file = folder / "defaults.json";
    {
        // The inner scope ends this store before the file is opened again, so the values read
        // below must come from the disk.
        DefaultsStore store(file);
        ASSERT_TRUE(store.set("automatic", true).has_value());
        ASSERT_TRUE(store.set("kelvaneLanguage", "en").has_value());
    }
    const DefaultsStore reopened(file);
    EXPECT_TRUE(reopened.boolValue("automatic"));
    EXPECT_EQ(reopened.stringValue("kelvaneLanguage"), "en");
}

TEST(DefaultsStore, ADamagedFileIsKeptAsideNotOverwritten) {
    // An object cut off in the middle, two valid documents whose top level is not an object, and
    // two bytes that cannot occur in UTF-8.
    const std::string damaged[] = {"{\"extent\": 70,", "[1, 2]", "\"text\"",
                                   std::string("\xff\xfe", 2)};
    for (const std::string& contents : damaged) {
        testing::TemporaryFolder folder;
        const auto file = folder / "defaults.json";
        ASSERT_TRUE(writeFileAtomically(file, contents).has_value());
        DefaultsStore store(file);
        // A damaged file reads as an empty one, and the store stays usable for the set that
        // follows.
        EXPECT_EQ(store.value("extent"), std::nullopt);
        ASSERT_TRUE(store.set("extent", 50).has_value());

        // The end of the copy's name varies, so it is searched for by its prefix.
        std::optional<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("defaults.json.damaged-")) {
                aside = entry.path();
            }
        }
        ASSERT_TRUE(aside.has_value()) << contents;
        // The copy must equal the damaged file byte for byte, while the file in place now holds
        // the new value.
        EXPECT_EQ(readFile(*aside).value(), contents);
        EXPECT_EQ(DefaultsStore(file).doubleValue("extent"), 50.0);
    }
}

// Returns the first match in the folder's listing, which has no fixed order, so it suits tests
// that expect one copy at most.
std::optional<std::filesystem::path> damagedCopy(const testing::TemporaryFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("defaults.json.damaged-")) {
            return entry.path();
        }
    }
    return std::nullopt;
}

TEST(DefaultsStore, ADeeplyNestedFileIsDamagedAndTheSettingsStaySaveable) {
    // The fuzzed files: 4 KB grew to 8 MB at the next save, 120 KB exhausted the stack.
    for (const int depth : {2000, 60000}) {
        testing::TemporaryFolder folder;
        const auto file = folder / "defaults.json";
        // Well-formed apart from its depth: an object around nested arrays. A depth of 2000 gives
        // 2000 opening and 2000 closing brackets, about 4 KB.
        const std::string contents =
            "{\"a\": " + std::string(static_cast<std::size_t>(depth), '[') +
            std::string(static_cast<std::size_t>(depth), ']') + "}\n";
        ASSERT_TRUE(writeFileAtomically(file, contents).has_value());
        DefaultsStore store(file);
        ASSERT_TRUE(store.set("automatic", true).has_value()) << depth;
        EXPECT_TRUE(DefaultsStore(file).boolValue("automatic")) << depth;
        const auto aside = damagedCopy(folder);
        ASSERT_TRUE(aside.has_value()) << depth;
        EXPECT_EQ(readFile(*aside).value(), contents);
    }
}

TEST(DefaultsStore, NeverWritesAFileItWouldRefuse) {
    testing::TemporaryFolder folder;
    const auto file = folder / "defaults.json";
    DefaultsStore store(file);
    // Builds maximumJsonDepth - 1 levels: the empty array is the first, and each pass wraps one
    // more around it. With a maximum of 5 the loop would run for 2, 3 and 4 and leave 4 levels,
    // and the file's own object would make the fifth.
    Json deep = Json::array();
    for (int level = 2; level < maximumJsonDepth; ++level) {
        deep = Json::array({deep});
    }
    EXPECT_TRUE(store.set("deepest", deep).has_value()) << "the file nests one level more";
    // One more array brings the value itself to the maximum, so inside the file's object it is one
    // level too deep.
    EXPECT_FALSE(store.set("tooDeep", Json::array({deep})).has_value());
    // Were the refused value kept in memory, the next save would contain it and fail as well.
    EXPECT_EQ(store.value("tooDeep"), std::nullopt) << "a refused value is not kept";
    ASSERT_TRUE(store.set("automatic", true).has_value()) << "later changes still save";
    const DefaultsStore reopened(file);
    EXPECT_EQ(reopened.value("deepest"), deep);
    EXPECT_TRUE(reopened.boolValue("automatic"));
    // Both saved files stayed within the depth limit, so neither may be taken for a damaged one.
    EXPECT_FALSE(damagedCopy(folder).has_value());
}

TEST(DefaultsStore, AFileThatIndentingWouldTakePastTheLimitIsWrittenCompact) {
    testing::TemporaryFolder folder;
    const auto file = folder / "defaults.json";
    // 2 MB compact; indented, each element takes a line of its own, 7 MB.
    const Json wide = {{"wide", Json::array({Json(std::vector<int>(1'000'000, 0))})}};
    // dump without arguments writes compact text. The small change below then makes the store
    // write the large array again along with it.
    ASSERT_TRUE(writeFileAtomically(file, wide.dump()).has_value());
    DefaultsStore store(file);
    ASSERT_TRUE(store.set("automatic", true).has_value());
    const DefaultsStore reopened(file);
    EXPECT_TRUE(reopened.boolValue("automatic"));
    EXPECT_EQ(reopened.value("wide"), wide["wide"]);
}

TEST(DefaultsStore, EveryDamagedFileKeepsACopyOfItsOwn) {
    testing::TemporaryFolder folder;
    const auto file = folder / "defaults.json";
    // Earlier copies under every name this second and the next two could choose.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    for (auto second = now; second <= now + 2; ++second) {
        const auto earlier = folder / ("defaults.json.damaged-" + std::to_string(second));
        ASSERT_TRUE(writeFileAtomically(earlier, "earlier copy").has_value());
    }
    // Each pass damages the file anew and opens a new store. Both passes can fall in the same
    // second, so the second copy must also avoid the name of the first.
    for (const std::string contents : {"{\"first\":", "{\"second\":"}) {
        ASSERT_TRUE(writeFileAtomically(file, contents).has_value());
        DefaultsStore store(file);
        ASSERT_TRUE(store.set("extent", 50).has_value());
    }
    // A multiset, because three of the five copies have the same text; a set would merge them and
    // hide one that was overwritten.
    std::multiset<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("defaults.json.damaged-")) {
            copies.insert(readFile(entry.path()).value());
        }
    }
    EXPECT_EQ(copies, (std::multiset<std::string>{"earlier copy", "earlier copy", "earlier copy",
                                                  "{\"first\":", "{\"second\":"}));
}

TEST(DefaultsStore, TextThatIsNotUtf8IsStoredWithoutThrowing) {
    testing::TemporaryFolder folder;
    DefaultsStore store(folder / "defaults.json");
    // The byte C3 opens a two-byte UTF-8 sequence that the bracket does not complete. The test
    // asks that some text comes back, not which.
    EXPECT_TRUE(store.set("kelvaneLanguage", std::string("\xc3(", 2)).has_value());
    EXPECT_TRUE(DefaultsStore(folder / "defaults.json").stringValue("kelvaneLanguage").has_value());
}

} // namespace
} // namespace core
