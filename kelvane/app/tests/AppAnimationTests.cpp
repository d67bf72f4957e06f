/*
 * Checks when the animation timer runs and how far it moves the scenes. Each test prepares
 * settings, pictures and walks, launches App and then drives the manual scheduler frame by frame.
 * Showers step at 60 frames a second, a walk alone at half that rate, and with nothing moving or
 * visible the timer stops. Settings and the walk factory have to be in place before launch() where
 * a walk is expected from the start.
 */
#include "kelvane/app/tests/AppFixture.h"

namespace kelvane::testing {
namespace {

// A walk that keeps moving and notes each step it is given.
class RecordingWalk final : public SceneWalk {
public:
    // Just the time step is kept, so the number of entries is the number of steps and each entry
    // shows the rate.
    void advance(double seconds, double, double) override { steps.push_back(seconds); }
    bool isMoving() const override { return true; }

    std::vector<double> steps;
};

class AppAnimation : public AppTest {
protected:
    AppAnimation() {
        // Short showers, so that a test sees one end.
        EXPECT_TRUE(defaults.set("durationMin", 5));
        EXPECT_TRUE(defaults.set("durationMax", 5));
    }

    // Gives a picture to DUMMY0 alone, so the left scene can have a walk while the right one
    // cannot.
    void showOwnWallpaper() {
        pictures.pictures["DUMMY0"] = "/pictures/Kelvane-Mac-16x9.png";
        pictures.sizes["/pictures/Kelvane-Mac-16x9.png"] = core::Size{3840, 2160};
    }

    // Sets the switch and the factory but makes no walk itself: walk stays null until App asks the
    // part for one, which is how tests see whether App asked.
    void enableWalk() {
        EXPECT_TRUE(defaults.set("kelvaneWalkEnabled", true));
        walkPart->walks = [this] {
            walk = std::make_shared<RecordingWalk>();
            return walk;
        };
    }

    // The walk made last, shared with the scene that got it.
    std::shared_ptr<RecordingWalk> walk;
};

TEST_F(AppAnimation, DoesNotRunWhileNothingMoves) {
    App& application = launch();
    EXPECT_FALSE(application.isAnimating());
    // Thirty seconds pass with no shower and no walk; an elapsed time of 0 shows that no step
    // reached the scene.
    scheduler.advance(30);
    EXPECT_FALSE(application.isAnimating());
    EXPECT_EQ(scene(0).elapsed(), 0);
}

TEST_F(AppAnimation, RunsDuringAShowerAndStopsAfterTheFirstIdleTick) {
    App& application = launch();
    application.weather().snowNow();
    ASSERT_TRUE(application.isAnimating());

    int frames = 0;
    // The frame limit, 600 seconds at 60 frames each, ends the loop if the shower does not.
    while (application.anySceneActive() && frames < 60 * 600) {
        EXPECT_TRUE(application.isAnimating()) << "frame " << frames;
        runFrames(1);
        ++frames;
    }
    ASSERT_FALSE(application.anySceneActive());
    // The shower was set to 5 seconds, and the scene stays active beyond that before it becomes
    // idle.
    EXPECT_GT(scene(0).elapsed(), 5);
    EXPECT_FALSE(application.isAnimating());
    // Both screens' showers end together, and their windows leave the screen.
    EXPECT_FALSE(windows.windows()[0]->visible);
    EXPECT_FALSE(windows.windows()[1]->visible);
}

TEST_F(AppAnimation, AdvancesEachShowingSceneByTheFrameStep) {
    App& application = launch();
    application.weather().snowNow();
    runFrames(30);
    EXPECT_NEAR(scene(0).elapsed(), 0.5, 1e-9);
    EXPECT_NEAR(scene(1).elapsed(), 0.5, 1e-9);
}

TEST_F(AppAnimation, LeavesScenesAloneWhoseWindowsCannotBeSeen) {
    // Has to be set before the shower starts, so that its windows count as unseen from the first
    // frame.
    windows.showsWindows = false;
    App& application = launch();
    application.weather().snowNow();
    runFrames(30);
    EXPECT_EQ(scene(0).elapsed(), 0);
    EXPECT_FALSE(application.isAnimating());

    windows.showsWindows = true;
    // The flag alone tells App nothing; this call makes it look at the windows again and restart
    // the timer. The hidden half second is not made up: six frames later the scene has elapsed 0.1
    // seconds.
    application.occlusionChanged();
    EXPECT_TRUE(application.isAnimating());
    runFrames(6);
    EXPECT_NEAR(scene(0).elapsed(), 0.1, 1e-9);
}

TEST_F(AppAnimation, AWalkAloneMovesAtHalfTheTimerRate) {
    showOwnWallpaper();
    enableWalk();
    App& application = launch();
    ASSERT_TRUE(walk);
    EXPECT_TRUE(scene(0).animatesWalk());
    EXPECT_TRUE(windows.windows()[0]->visible);
    EXPECT_FALSE(windows.windows()[1]->visible);
    EXPECT_TRUE(application.isAnimating());

    runFrames(60);

    // Sixty frames are one second; at 30 steps a second that gives 30 entries of 2/60 each, so the
    // walk keeps its speed at the lower rate.
    ASSERT_EQ(walk->steps.size(), 30u);
    for (double step : walk->steps) {
        EXPECT_NEAR(step, 2.0 / 60.0, 1e-9);
    }
}

// The timer itself fires at the walk's rate: a 60 Hz timer that skipped every other firing
// would still wake the program 60 times a second.
TEST_F(AppAnimation, AShowerStepsAtTheFullRateAndLeavesTheWalkAtHalfTheRate) {
    showOwnWallpaper();
    enableWalk();
    App& application = launch();
    ASSERT_TRUE(walk);
    application.weather().snowNow();
    runFrames(60);
    // During a shower the walk takes the same 1/60 step as the snow.
    EXPECT_NEAR(walk->steps.back(), 1.0 / 60, 1e-9);
    // The limit of 1.5/60 lies between the two intervals: a full-rate timer is due within 1/60, a
    // half-rate one just after a step in about 2/60.
    EXPECT_LT(scheduler.secondsUntilNextTimer(), 1.5 / 60);
    int frames = 0;
    while (application.anySceneActive() && frames < 60 * 600) {
        runFrames(1);
        ++frames;
    }
    ASSERT_FALSE(application.anySceneActive());
    // Drops the full-rate steps of the shower, so that the next count covers the walk alone.
    walk->steps.clear();
    runFrames(60);
    ASSERT_EQ(walk->steps.size(), 30u);
    EXPECT_NEAR(walk->steps.back(), 2.0 / 60, 1e-9);
    EXPECT_TRUE(application.isAnimating());
    EXPECT_GT(scheduler.secondsUntilNextTimer(), 1.5 / 60); // just after a step
}

TEST_F(AppAnimation, AWalkNeedsOneOfTheApplicationsOwnPictures) {
    // The walk is switched on and could be made, yet no picture is registered, so App does not ask
    // for one.
    enableWalk();
    App& application = launch();
    EXPECT_FALSE(walk);
    EXPECT_FALSE(application.isAnimating());
}

TEST_F(AppAnimation, TheWalkAndSledSwitchesAreStoredToldToTheSaverAndApplied) {
    showOwnWallpaper();
    walkPart->walks = [this] {
        walk = std::make_shared<RecordingWalk>();
        return walk;
    };
    App& application = launch();
    // Launching already syncs the saver, so later syncs are counted from here.
    const int syncsAtLaunch = saver->syncs;
    EXPECT_FALSE(walk);

    // The sled alone is enough to bring a walk, although the walk switch is still off.
    application.changeSled(OnOff::on);
    EXPECT_TRUE(defaults.boolValue("kelvaneSledEnabled"));
    EXPECT_EQ(saver->syncs, syncsAtLaunch + 1);
    ASSERT_TRUE(scene(0).walk());
    EXPECT_FALSE(scene(1).walk()); // the other screen shows no picture of ours
    EXPECT_TRUE(application.isAnimating());

    application.changeWalk(OnOff::on);
    EXPECT_TRUE(defaults.boolValue("kelvaneWalkEnabled"));
    // One entry per switch so far: the sled first, then both, since switching on the walk keeps
    // the sled.
    EXPECT_EQ(walkPart->sent, (std::vector{Travellers::sled, Travellers::walkersAndSled}));

    application.changeSled(OnOff::off);
    application.changeWalk(OnOff::off);
    // Four switches, two on and two off, give one sync each; the walk goes once both are off.
    EXPECT_EQ(saver->syncs, syncsAtLaunch + 4);
    EXPECT_FALSE(scene(0).walk());
    EXPECT_FALSE(application.isAnimating());
}

} // namespace
} // namespace kelvane::testing
