/*
 * Checks the clock's wording, its path and its painted pixels. Fixed time points are turned into
 * English and German texts, clockCentre is asked for positions at chosen seconds, and a whole
 * scene goes through SceneRenderer to have its painted rows counted. The tests share a fixture
 * that puts the process into UTC, so the expected times do not depend on the machine's zone.
 */
#include "kelvane/scene/drawing/ClockLayer.h"
#include "kelvane/scene/drawing/ClockText.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"
#include "platform/core/RandomSource.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace kelvane {
namespace {

using namespace std::chrono;

// TZ belongs to the whole process, so SetUp keeps the previous value and TearDown puts it back;
// otherwise later tests would run in UTC. tzset follows each change so that the C library takes up
// the new zone.
class ClockTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            // Copied, because the setenv below may invalidate the pointer that getenv returned.
            savedZone = zone;
        }
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (savedZone.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", savedZone.c_str(), 1);
        }
        tzset();
    }
    std::string savedZone;
};

// sys_days counts in UTC, so the hour given here is the local hour only under the fixture's time
// zone.
system_clock::time_point at(int year, unsigned month, unsigned day, int hour, int minute) {
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
           hours{hour} + minutes{minute};
}

TEST_F(ClockTests, TimesAndDatesInBothLanguages) {
    const auto evening = at(2026, 12, 30, 17, 5);
    EXPECT_EQ(shortTimeText(evening, ClockLanguage::english), "5:05 PM");
    EXPECT_EQ(shortTimeText(evening, ClockLanguage::german), "17:05");
    EXPECT_EQ(fullDateText(evening, ClockLanguage::english), "Wednesday, December 30, 2026");
    EXPECT_EQ(fullDateText(evening, ClockLanguage::german), "Mittwoch, 30. Dezember 2026");
    // Hour 0 must read 12 AM in English but 00 in German, and noon below must read 12 PM; a plain
    // hour modulo 12 would give 0 for both.
    const auto midnight = at(2027, 3, 7, 0, 9);
    EXPECT_EQ(shortTimeText(midnight, ClockLanguage::english), "12:09 AM");
    EXPECT_EQ(shortTimeText(midnight, ClockLanguage::german), "00:09");
    EXPECT_EQ(fullDateText(midnight, ClockLanguage::german), "Sonntag, 7. März 2027");
    EXPECT_EQ(shortTimeText(at(2027, 3, 7, 12, 0), ClockLanguage::english), "12:00 PM");
    const auto withSeconds = evening + seconds{9};
    EXPECT_EQ(timeWithSecondsText(withSeconds, ClockLanguage::english), "5:05:09 PM");
    EXPECT_EQ(timeWithSecondsText(withSeconds, ClockLanguage::german), "17:05:09");
    EXPECT_EQ(shortWeekdayText(evening, ClockLanguage::english), "Wed");
    EXPECT_EQ(shortWeekdayText(evening, ClockLanguage::german), "Mi.");
    EXPECT_EQ(shortWeekdayText(midnight, ClockLanguage::german), "So.");
}

TEST_F(ClockTests, TheClockCirclesOnceEvery150Seconds) {
    const core::Rect view(0, 0, 1000, 800);
    const core::Size time{300, 100};
    const core::Size date{200, 30};
    const core::Point start = clockCentre(view, 0, time, date);
    EXPECT_DOUBLE_EQ(start.x, 580); // radius 80, the largest
    EXPECT_DOUBLE_EQ(start.y, 400);
    // 37.5 s is a quarter of 150 s, so the offset of 80 has turned from x to y: (500, 400 + 80).
    const core::Point quarter = clockCentre(view, 37.5, time, date);
    EXPECT_NEAR(quarter.x, 500, 1e-9);
    EXPECT_NEAR(quarter.y, 480, 1e-9);
    const core::Point around = clockCentre(view, 150, time, date);
    EXPECT_NEAR(around.x, start.x, 1e-9);
    EXPECT_NEAR(around.y, start.y, 1e-9);
}

TEST_F(ClockTests, AViewTooSmallForTheTextsKeepsTheClockInTheMiddle) {
    const core::Rect view(0, 0, 200, 120);
    // After 20 s a circle of any size would have carried the clock off the middle, so a centre of
    // exactly (100, 60) means that the radius is zero.
    const core::Point centre = clockCentre(view, 20, {190, 60}, {150, 20});
    EXPECT_DOUBLE_EQ(centre.x, 100);
    EXPECT_DOUBLE_EQ(centre.y, 60);
}

TEST_F(ClockTests, TheClockIsDrawnInsideTheViewWithTheTimeAboveTheDate) {
    KelvaneScene scene({0, 0, 480, 270}, std::make_shared<core::SeededRandomSource>(1));
    scene.setChristmas(false);
    scene.setShowsClock(true);
    SurfaceHandle surface = testing::makeTestSurface(480, 270);
    ContextHandle context(cairo_create(surface.get()));
    KelvaneTextCache texts;
    SceneRenderer renderer(texts);
    DrawContext drawContext;
    drawContext.backingScale = 1;
    drawContext.now = at(2026, 12, 30, 8, 15);
    drawContext.language = ClockLanguage::german;
    renderer.draw(context.get(), scene, drawContext);
    // One entry for the time and one for the date.
    EXPECT_EQ(texts.count(), 2u);
    // 43.2-point digits centred on the middle row; the date hangs below it.
    EXPECT_GT(testing::paintedPixels(surface.get(), 0, 90, 480, 45), 1000);
    EXPECT_GT(testing::paintedPixels(surface.get(), 0, 135, 480, 20), 300);
    // The scene was never started and Christmas is off, so the painted pixels are the clock's; the
    // rows well above and below it must stay empty.
    EXPECT_EQ(testing::paintedPixels(surface.get(), 0, 0, 480, 60), 0);
    EXPECT_EQ(testing::paintedPixels(surface.get(), 0, 190, 480, 80), 0);
}

} // namespace
} // namespace kelvane
