#include "kelvane/scene/KelvaneWalk.h"
#include "kelvane/scene/WalkGround.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace kelvane {
namespace {

constexpr double frame = 1.0 / 60;
constexpr double wide = 16.0 / 9;

int countOf(const KelvaneWalk& walk, TrackKind kind) {
    return static_cast<int>(std::ranges::count(walk.tracks(), kind, &Track::kind));
}

// Steps the walk frame by frame for the given walk time, returning the frames taken.
int run(KelvaneWalk& walk, double seconds, double aspect = wide, double covering = 0) {
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int step = 0; step < frames; ++step) {
        walk.advance(frame, aspect, covering);
    }
    return frames;
}

// Seconds until the current traveller is away, stepping frame by frame.
double crossingSeconds(KelvaneWalk& walk, double aspect) {
    int frames = 0;
    while (!walk.away() && frames < 100000) {
        walk.advance(frame, aspect, 0);
        ++frames;
    }
    return frames * frame;
}

KelvaneWalk sledOnly() {
    KelvaneWalk walk;
    walk.setTravellers(false, true);
    return walk;
}

TEST(KelvaneWalk, StartsWithTheWalkersAtTheLeft) {
    const KelvaneWalk walk;
    EXPECT_EQ(walk.traveller(), Traveller::walkers);
    EXPECT_TRUE(walk.walkersAllowed());
    EXPECT_FALSE(walk.sledAllowed());
    EXPECT_TRUE(walk.starting());
    EXPECT_FALSE(walk.away());
    EXPECT_EQ(walk.x(), -0.045);
    EXPECT_EQ(walk.trackCount(), 0);
    EXPECT_TRUE(walk.isMoving());
}

TEST(KelvaneWalk, TravellersMoveTheirStrideEachCycle) {
    struct Case {
        const char* name;
        bool sled;
        double aspect;
        double period;
        double stridePoints;
    };
    const Case cases[] = {
        {"man on 16:9", false, wide, 1.49, 25},    {"man on 4:3", false, 4.0 / 3, 1.49, 25},
        {"man on 21:9", false, 7.0 / 3, 1.49, 25}, {"sled on 16:9", true, wide, 1.35, 28.7},
        {"sled on 16:10", true, 1.6, 1.35, 28.7},
    };
    for (const Case& test : cases) {
        KelvaneWalk walk = test.sled ? sledOnly() : KelvaneWalk();
        walk.advance(0, test.aspect, 0); // places the traveller
        const double before = walk.x();
        walk.advance(test.period, test.aspect, 0);
        const double g = 0.65 / (test.aspect * 360);
        EXPECT_NEAR(walk.x() - before, test.stridePoints * g, 1e-12) << test.name;
    }
    // The Part's figure: about a fortieth of a 16:9 picture per stride.
    EXPECT_NEAR(25 * KelvaneWalk::referenceWidth(wide), 0.0254, 0.0001);
}

TEST(KelvaneWalk, TheManCrossesA16By9PictureInAboutAMinute) {
    KelvaneWalk walk;
    const double seconds = crossingSeconds(walk, wide);
    // (1.08 + 0.045) / (25 g / 1.49 s) with g = 0.65 / (1.778 × 360)
    EXPECT_NEAR(seconds, 66.0, 0.5);
    EXPECT_GT(walk.x(), 1.08);
}

TEST(KelvaneWalk, TheSledSetsOutJustLeftOfThePictureAndLeavesWhenItsRearIsOut) {
    KelvaneWalk walk = sledOnly();
    walk.advance(0, wide, 0);
    const double g = KelvaneWalk::referenceWidth(wide);
    EXPECT_NEAR(walk.x(), -98 * g - 0.01, 1e-12);
    EXPECT_TRUE(walk.sledIsOut());
    crossingSeconds(walk, wide);
    EXPECT_GT(walk.x() - 40 * g, 1);
    EXPECT_LT(walk.x() - 40 * g, 1 + 0.001);
    EXPECT_FALSE(walk.sledIsOut());
}

// Whole cycles in the middle of the picture, where no print falls outside it.
TEST(KelvaneWalk, EachCycleLeavesItsPrints) {
    KelvaneWalk walk;
    run(walk, 20);
    const int boots = countOf(walk, TrackKind::boot);
    const int paws = countOf(walk, TrackKind::paw);
    run(walk, 1.49 * 10);
    EXPECT_EQ(countOf(walk, TrackKind::boot) - boots, 20); // two boots per man cycle
    run(walk, 1.06 * 10 - 1.49 * 10 + 1.06 * 4);
    // (twenty man cycles would not be whole dog cycles; count the dog over its own window)
    KelvaneWalk dog;
    run(dog, 20);
    const int dogBefore = countOf(dog, TrackKind::paw);
    run(dog, 1.06 * 10);
    EXPECT_EQ(countOf(dog, TrackKind::paw) - dogBefore, 40); // four paws per dog cycle
    EXPECT_GT(paws, 0);

    KelvaneWalk sled = sledOnly();
    run(sled, 20);
    const int hooves = countOf(sled, TrackKind::hoof);
    const int runners = countOf(sled, TrackKind::runner);
    const double before = sled.x();
    run(sled, 1.35 * 10);
    EXPECT_EQ(countOf(sled, TrackKind::hoof) - hooves, 40); // four hooves per reindeer cycle
    const double marks = (sled.x() - before) / (3 * KelvaneWalk::referenceWidth(wide));
    EXPECT_NEAR(countOf(sled, TrackKind::runner) - runners, marks, 1.0); // one per 3 points
    EXPECT_EQ(countOf(sled, TrackKind::boot), 0);
}

TEST(KelvaneWalk, TheTwoBootsComeDownHalfACycleApart) {
    KelvaneWalk walk;
    run(walk, 30);
    std::vector<double> boots;
    for (const Track& track : walk.tracks()) {
        if (track.kind == TrackKind::boot) {
            boots.push_back(track.x);
        }
    }
    ASSERT_GE(boots.size(), 6u);
    const double halfStride = 12.5 * KelvaneWalk::referenceWidth(wide);
    for (std::size_t index = boots.size() - 4; index < boots.size(); ++index) {
        // The two feet land half a stride apart, less the small offset between their prints.
        EXPECT_NEAR(boots[index] - boots[index - 1], halfStride, 0.3 * halfStride) << index;
    }
}

TEST(KelvaneWalk, NoPrintLiesOutsideThePicture) {
    for (const double aspect : {wide, 9.0 / 16, 7.0 / 3, 32.0 / 9, 0.01}) {
        for (const bool sled : {false, true}) {
            KelvaneWalk walk = sled ? sledOnly() : KelvaneWalk();
            crossingSeconds(walk, aspect);
            EXPECT_GT(walk.trackCount(), 0) << aspect;
            for (const Track& track : walk.tracks()) {
                EXPECT_GE(track.x, 0) << aspect << (sled ? " sled" : " walkers");
                EXPECT_LE(track.x, 1) << aspect << (sled ? " sled" : " walkers");
            }
        }
    }
}

TEST(KelvaneWalk, PrintsFollowTheGroundOfThePicture) {
    for (const double aspect : {2.33, 2.5}) {
        KelvaneWalk walk;
        run(walk, 40, aspect);
        const double g = KelvaneWalk::referenceWidth(aspect);
        for (const Track& track : walk.tracks()) {
            if (track.kind != TrackKind::boot) {
                continue;
            }
            // A boot's print lies a few points behind where its foot came down on the ground.
            const double sole = track.y - 0.0019359567901234573;
            const double first = kelvaneGround(track.x + 7.668265387689847 * g, aspect);
            const double second = kelvaneGround(track.x + 7.378896882494003 * g, aspect);
            EXPECT_TRUE(std::abs(sole - first) < 1e-12 || std::abs(sole - second) < 1e-12)
                << track.x << " at " << aspect;
        }
    }
    // The panorama's route climbs far higher in the middle than the gentle hill.
    KelvaneWalk panorama;
    KelvaneWalk hill;
    run(panorama, 40, 2.33);
    run(hill, 40, 2.5);
    EXPECT_GT(panorama.tracks().back().y, 0.12);
    EXPECT_LT(hill.tracks().back().y, 0.075 + 0.028 + 0.007);
}

TEST(KelvaneWalk, RunnerMarksFollowTheSlope) {
    KelvaneWalk walk = sledOnly();
    run(walk, 20);
    const Track* runner = nullptr;
    for (const Track& track : walk.tracks()) {
        if (track.kind == TrackKind::runner) {
            runner = &track;
        }
    }
    ASSERT_NE(runner, nullptr);
    // Left of the hill's top the ground rises.
    ASSERT_LT(runner->x, 0.5);
    EXPECT_GT(runner->angle, 0);
    EXPECT_LT(runner->angle, 0.2);
}

TEST(KelvaneWalk, SnowFillsPrintsUntilTheyGo) {
    KelvaneWalk walk;
    run(walk, 20);
    const std::vector<Track> fresh = walk.tracks();
    ASSERT_FALSE(fresh.empty());
    walk.advance(0.5, wide, 1.0); // half filled, in one step
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        EXPECT_DOUBLE_EQ(walk.tracks()[index].cover, 0.5);
        EXPECT_EQ(walk.tracks()[index].x, fresh[index].x); // order kept
    }
    walk.advance(0.5, wide, 1.0);
    // The first prints are gone; only those made during the two steps remain.
    for (const Track& track : walk.tracks()) {
        EXPECT_TRUE(track.cover == 0 || track.cover == 0.5) << track.cover;
    }
    EXPECT_LT(walk.trackCount(), 10);
}

TEST(KelvaneWalk, AWalkAwayRestsUntilSnowCoversItsPrints) {
    KelvaneWalk walk;
    crossingSeconds(walk, wide);
    ASSERT_TRUE(walk.away());
    EXPECT_FALSE(walk.isMoving());
    const double time = walk.time();
    run(walk, 30);
    EXPECT_EQ(walk.time(), time); // nothing moves without snow
    EXPECT_TRUE(walk.away());
    run(walk, 2, wide, 1.0); // snow fills every print
    EXPECT_FALSE(walk.away());
    EXPECT_TRUE(walk.isMoving());
    EXPECT_EQ(walk.traveller(), Traveller::walkers); // the walkers follow each other
    EXPECT_LT(walk.x(), 0.1);
}

TEST(KelvaneWalk, WalkersAndSledTakeTurns) {
    KelvaneWalk walk;
    walk.setTravellers(true, true);
    std::vector<Traveller> order;
    for (int crossing = 0; crossing < 4; ++crossing) {
        order.push_back(walk.traveller());
        crossingSeconds(walk, wide);
        // Snow covers the prints; the next traveller sets out.
        while (walk.away()) {
            walk.advance(frame, wide, 0.5);
        }
    }
    EXPECT_EQ(order, (std::vector{Traveller::walkers, Traveller::sled, Traveller::walkers,
                                  Traveller::sled}));
}

TEST(KelvaneWalk, DroppingTheCurrentTravellerSendsTheOtherAtOnce) {
    KelvaneWalk walk;
    run(walk, 20);
    ASSERT_GT(walk.x(), 0.2);
    walk.setTravellers(false, true);
    EXPECT_EQ(walk.traveller(), Traveller::sled);
    EXPECT_TRUE(walk.starting());
    walk.advance(frame, wide, 0);
    EXPECT_LT(walk.x(), 0);
    EXPECT_TRUE(walk.sledIsOut());

    // Allowing nothing keeps the current traveller; it is the application that removes the walk.
    walk.setTravellers(false, false);
    EXPECT_EQ(walk.traveller(), Traveller::sled);
    // Allowing one more keeps the crossing going.
    walk.setTravellers(true, true);
    EXPECT_EQ(walk.traveller(), Traveller::sled);
    EXPECT_FALSE(walk.starting());
}

TEST(KelvaneWalk, InvalidStepsAreIgnored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        double aspect;
        double covering;
    };
    const Case cases[] = {{-1, wide, 0},           {nan, wide, 0},       {infinity, wide, 0},
                          {frame, nan, 0},         {frame, infinity, 0}, {frame, wide, nan},
                          {frame, wide, -infinity}};
    for (const Case& test : cases) {
        KelvaneWalk walk;
        run(walk, 10);
        const std::vector<Track> before = walk.tracks();
        const double x = walk.x();
        walk.advance(test.seconds, test.aspect, test.covering);
        EXPECT_EQ(walk.x(), x) << test.seconds << " " << test.aspect << " " << test.covering;
        EXPECT_EQ(walk.tracks(), before);
    }
}

// FNV-1a over the exact bits of every print and of the walk's state.
std::uint64_t runWalk(double aspect) {
    KelvaneWalk walk;
    walk.setTravellers(true, true);
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&hash](double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8) {
            hash = (hash ^ ((bits >> shift) & 0xff)) * 0x100000001b3;
        }
    };
    for (int step = 0; step < 12000; ++step) {
        // Uneven frames and showers that come and go, as the application gives them.
        const double seconds = frame * (1 + (step % 7) * 0.15);
        walk.advance(seconds, aspect, (step / 1500) % 2 == 1 ? 0.02 : 0);
    }
    for (const Track& track : walk.tracks()) {
        for (const double value : {track.x, track.y, track.angle, track.cover}) {
            add(value);
        }
        add(static_cast<double>(track.kind));
    }
    add(walk.x());
    add(walk.time());
    add(walk.traveller() == Traveller::sled ? 1 : 0);
    return hash;
}

TEST(KelvaneWalkDeterminism, TheSameStepsGiveTheSamePrints) {
    const std::uint64_t first = runWalk(wide);
    EXPECT_EQ(first, runWalk(wide));
    EXPECT_NE(first, runWalk(7.0 / 3));
    // Pinned: a change here means the walk itself changed.
    EXPECT_EQ(first, 0x6ec6b53ce05cf4d1u) << std::hex << first;
}

} // namespace
} // namespace kelvane
