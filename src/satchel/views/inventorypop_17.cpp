#include "satchel/views/Combinations.hpp"

#include <cmath>
#include <span>

namespace vellmoor {
namespace {

struct Pose {
    Vec2 at;
    double rotation = 0;
};

/// One row of blows across the log, from left to right.
struct Pass {
    Duration start;
    /// The wood that still stands, and hides the chisel's edge.
    std::string_view mask;
    /// The chisel's, for the first blow and the last. The others lie evenly between.
    Pose first;
    Pose last;
    /// From the pass's start.
    std::span<const Duration> blows;
    /// How much of the log each blow leaves.
    double woodLeft[5];
    bool usesMallet;
};

constexpr Duration fourBlows[] = {0ms, 450ms, 750ms, 1000ms};
constexpr Duration fiveBlows[] = {450ms, 900ms, 1200ms, 1500ms, 1800ms};

// clang-format off
constexpr Pass passes[] = {
    { 600ms, "vm2_superitem_chiselgroupmask1.jpg", {{ -60, -400}, -40}, {{210, -320}, 10},
      fourBlows, {0.95, 0.90, 0.85, 0.80},       false},
    {1800ms, "vm2_superitem_chiselgroupmask2.jpg", {{ -90, -340}, -40}, {{250, -200}, 30},
      fiveBlows, {0.70, 0.68, 0.66, 0.64, 0.62}, false},
    {3750ms, "vm2_superitem_chiselgroupmask3.jpg", {{ -90, -250}, -40}, {{250, -100}, 30},
      fiveBlows, {0.55, 0.53, 0.51, 0.49, 0.47}, true},
    {5750ms, "vm2_superitem_chiselgroupmask4.jpg", {{-120, -200}, -40}, {{250,  -50}, 30},
      fiveBlows, {0.45, 0.43, 0.41, 0.37, 0.34}, true},
};
// clang-format on

/// The chisel's pose at this share of the way across.
Pose chiselIn(const Pass& pass, double share) {
    return {pass.first.at + (pass.last.at - pass.first.at) * share,
            std::lerp(pass.first.rotation, pass.last.rotation, share)};
}

/// The way that the chisel points. It is drawn at a slant.
Vec2 aimOf(Pose chisel) { return Vec2(0, 1).rotated(30 + chisel.rotation); }

/// The mallet's pose at this share of the way across, with its face just over the chisel's head.
Pose malletIn(const Pass& pass, double share) {
    constexpr Vec2 face{-100, -59};
    const Pose chisel = chiselIn(pass, share);
    const double rotation = std::lerp(-40, 60, share);
    return {chisel.at - aimOf(chisel) * 175 - face.rotated(rotation), rotation};
}

/// The log, out of which the hammer and chisel carve a falcon in four passes.
class LogView : public CombiningView {
public:
    explicit LogView(Game& game) : CombiningView(game, combinationOf(invLog)) {
        wood.filter = Filter::linearWipe({0.1, -0.9}, 0.1, 1);
        mallet.rotation = 80;
    }

private:
    void showWork() override {
        falcon.show();
        animate(chisel, 200ms).fadeTo(1);
        bring(chisel, passes[0].first, 600ms);
        for (const Pass& pass : passes) cross(pass);

        // The tools are lifted after each pass, and the mallet joins in at the end of the second.
        bring(chisel, passes[0].last, 100ms).after(1700ms);
        animate(mallet, 200ms).fadeTo(1).after(3400ms);
        bring(mallet, {{410, -200}, 60}, 50ms).after(3600ms);
        bring(chisel, passes[1].last, 50ms).after(3700ms);
        bring(chisel, passes[2].last, 100ms).after(5650ms);
        bring(mallet, {{170, -300}, 60}, 100ms).after(5650ms);
        bring(chisel, {{200, -100}, -30}, 400ms).after(7650ms);
        bring(mallet, {{400, 0}, 0}, 400ms).after(7650ms);

        animate(chisel, 200ms).fadeTo(0).after(8050ms);
        animate(mallet, 200ms).fadeTo(0).after(8050ms);
        animate(wood, 200ms).to(wood.filter.amount, 0).after(8050ms).holdingBusy();
    }

    void cross(const Pass& pass) {
        after(pass.start, [this, &pass] { inWood.setMask(pass.mask); });
        for (std::size_t blow = 0; blow < pass.blows.size(); ++blow) {
            const double share = static_cast<double>(blow) / static_cast<double>(pass.blows.size() - 1);
            const Vec2 aim = aimOf(chiselIn(pass, share));
            strike(chisel, chiselIn(pass, share), aim * 40, pass, blow);
            if (pass.usesMallet) strike(mallet, malletIn(pass, share), aim * 50, pass, blow);
            animate(wood, 50ms).to(wood.filter.amount, pass.woodLeft[blow]).after(pass.start + pass.blows[blow]);
        }
    }

    /// A tool takes its place and is driven in. From a pass's first blow it springs back.
    void strike(Node& tool, Pose rest, Vec2 thrust, const Pass& pass, std::size_t blow) {
        const Duration time = pass.start + pass.blows[blow];
        if (blow > 0) bring(tool, rest, 150ms).ease(Ease::outQuad).after(time - 200ms);
        else if (time > pass.start) bring(tool, rest, 400ms).after(pass.start);
        animate(tool, 50ms).moveTo(rest.at + thrust).after(time);
        if (blow == 0) animate(tool, 100ms).moveTo(rest.at).after(time + 100ms);
    }

    Animation bring(Node& tool, Pose pose, Duration time) {
        return animate(tool, time).moveTo(pose.at).rotateTo(pose.rotation).ease(Ease::inOutQuad);
    }

    Group& art = addArt(0.9, -50);
    Image& falcon = picture(art, {"vm2_superitem_falcon.jpg", "vm2_superitem_falconmask.jpg"}, {0, -50}, hidden);
    Image& wood = picture(art, {"vm2_superitem_log.jpg", "vm2_superitem_logmask.jpg"}, {0, -50});
    Group& inWood = addGroup();
    Image& chisel = picture(inWood, {"vm2_superitem_chisel.jpg", "vm2_superitem_chiselmask.jpg"}, {200, 100}, hidden);
    Image& mallet = picture(*this, {"vm2_superitem_mallet.jpg", "vm2_superitem_malletmask.jpg"}, {500, -200}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeLogView(Game& game) { return std::make_unique<LogView>(game); }

} // namespace vellmoor
