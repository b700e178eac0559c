/*
 * Checks drawing by its geometry, without looking at pixels. Some tests call a DrawList directly;
 * others build nodes from markup and let the Compositor collect them into one. The area of the
 * triangles, the order of the vertices and the number of batches then tell what would appear.
 * Particles are tested by counting them over time.
 */
#include "engine/Frames.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/render/Compositor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// 80 by 40 units, thus an area of 3200, with its middle at x = 50.
constexpr Rect BOX{{10, 10}, {90, 50}};

struct Drawing : testing::Test {
    // The sprite "Panel" is 64 units square, with a border of 8.
    Drawing() {
        // The file has 128 texels for 64 units, so the sprite holds two texels for each unit.
        const auto file = Folder.Path() / "panel.png";
        Bitmap(128, 128).Save(file);
        World::Get<AssetStore>().AddFile(
            {.key = "Panel.sprite", .type = "sprite", .width = 64, .height = 64, .border = {8, 8, 8, 8}}, file);
        Panel = Sprite::Find("Panel");
        Screen::SetSize({100, 100});
        List.Reset({100, 100});
    }

    static Node& Make(std::string_view xml) { return *Template("Test", xml).Instantiate(); }
    static const DrawList& Compose() { return World::Get<Compositor>().Compose(); }

    // Sums half the cross product of each triangle. Overlaps count twice and gaps not at all, so a
    // shape with either misses the expected area. Indices are relative to the first vertex of
    // their batch.
    static float Area(const DrawList& list) {
        float area = 0;
        for (const auto& batch : list.Batches()) {
            const auto at = [&](int i) {
                return list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i]].Position;
            };
            for (int i = 0; i < batch.IndexCount; i += 3) {
                const Vec2 a = at(i + 1) - at(i);
                const Vec2 b = at(i + 2) - at(i);
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
        }
        return area;
    }

    TemporaryFolder Folder;
    World TheWorld;
    const Sprite* Panel = nullptr;
    DrawList List;
};

} // namespace

TEST_F(Drawing, EachShapeCoversItsShareOnceAndNothingOutsideTheClip) {
    const std::tuple<const char*, float, std::function<void()>> shapes[] = {
        {"simple", 1, [&] { List.Simple(Panel, {}, BOX, {.FlipX = true}); }},
        {"sliced", 1, [&] { List.Sliced(Panel, {}, BOX, {}); }},
        {"sliced, too small for its border", 1, [&] { List.Sliced(Panel, {}, BOX, {}, 10); }},
        {"tiled", 1,
         [&] {
             List.Tiled(Panel, {}, BOX, {}, {30, 17});
         }},
        {"raw", 1,
         [&] {
             List.Raw(Panel, {}, BOX, {}, {{-0.3f, 4.5f}, {1.2f, 5.5f}});
         }},
        {"bar", 0.3f,
         [&] {
             List.Partial(Panel, {}, BOX, {}, {{0, 0}, {1, 0.3f}});
         }},
        {"half circle", 0.5f, [&] { List.Radial(Panel, {}, BOX, {}, 0, -180); }},
        {"full circle", 1, [&] { List.Radial(nullptr, {}, BOX, {}, 70, 360); }},
    };
    for (const auto& [name, share, draw] : shapes) {
        // Reset also has to drop the clip left by the shape before, or this area would come out
        // halved.
        List.Reset({100, 100});
        draw();
        EXPECT_NEAR(Area(List), 3200 * share, 0.5f) << name;

        List.Reset({100, 100});
        // The clip begins at the middle of the box and is taller than it, so it leaves exactly the
        // right half, and each shape must keep half its area.
        List.PushClip({}, {{50, -20}, {300, 300}});
        draw();
        EXPECT_NEAR(Area(List), 1600 * share, 0.5f) << name;
    }
}

TEST_F(Drawing, AFloorIsTiledOnlyWhereItIsSeen) {
    // At 50 units a tile the whole floor would take 4000 by 4000 tiles. Fewer than 100 vertices
    // means fewer than 25 quads, and the area shows that they are cut at the edge of the screen.
    List.Tiled(Panel, {}, {Vec2(-1e5f), Vec2(1e5f)}, {}, Vec2(50));
    EXPECT_NEAR(Area(List), 100 * 100, 5);
    EXPECT_LT(List.Vertices().size(), 100u);
}

TEST_F(Drawing, ASmallDrawingUsesAReducedPicture) {
    const auto texels = [&](float pixelsPerUnit) {
        const TextureRegion& region = Panel->Region(pixelsPerUnit);
        return RoundToInt(region.Uv.Size().x * static_cast<float>(region.Page->Width));
    };
    // 64 units at half a pixel need 32 texels. At 3 pixels 192 would be wanted, but the picture
    // has only 128. A size of zero still gets the smallest version, 4 wide.
    EXPECT_EQ(texels(0.5f), 32);
    EXPECT_EQ(texels(3), 128);
    EXPECT_EQ(texels(0), 4);
}

TEST_F(Drawing, OrderIsBySortOrderThenHeightThenShowing) {
    // The red part of each colour is the place expected in the order. Number 4 sorts by its
    // parent's height of -1; by its own, 3, it would come before number 3. The sprite at x = 50 is
    // off the screen and the inactive one hidden, so neither may appear.
    Node& scene = Make(R"(<Node>
        <SpriteRenderer sprite="Panel" color="#050000" order="2"/>
        <Node position="0 -1"><SpriteRenderer sprite="Panel" color="#040000" order="1" ySort="Parent" position="0 4"/></Node>
        <SpriteRenderer sprite="Panel" color="#030000" order="1" ySort="Self" position="0 1"/>
        <SpriteRenderer sprite="Panel" color="#020000" name="ShownAgain"/>
        <SpriteRenderer sprite="Panel" color="#010000"/>
        <SpriteRenderer sprite="Panel" position="50 0"/>
        <SpriteRenderer sprite="Panel" active="false"/>
    </Node>)");
    // Showing it again moves it behind number 1, which otherwise has the same order and comes
    // later in the markup.
    scene.Require("ShownAgain").SetActive(false);
    scene.Require("ShownAgain").SetActive(true);

    std::vector<int> order;
    const auto& vertices = Compose().Vertices();
    // Each sprite is a quad, so every fourth vertex begins a new one.
    for (size_t i = 0; i < vertices.size(); i += 4)
        order.push_back(vertices[i].Tint[0]);
    EXPECT_EQ(order, (std::vector{1, 2, 3, 4, 5}));
}

TEST_F(Drawing, ACrowdWithFlashesGlowsAndNumbersGoesOutInAFewCalls) {
    for (int i = 0; i < 2000; ++i) {
        auto& sprite = Node::Create("Monster").Add<SpriteRenderer>();
        sprite.SetSprite(Panel);
        sprite.Flash = i % 3 == 0 ? 1 : 0;
        sprite.Additive = i % 3 == 1;
    }
    for (int i = 0; i < 200; ++i)
        Node::Create("Number").Add<WorldText>().SetText(std::to_string(i * 37));
    // Flash and Additive change from one monster to the next, so neither may start a new batch.
    EXPECT_EQ(Compose().Batches().size(), 2u);
}

TEST_F(Drawing, AMissingOrBrokenSpriteIsReportedAndHarmless) {
    const ErrorLines errors;
    World::Get<AssetStore>().AddBytes({.key = "Cut.sprite", .type = "sprite", .width = 1, .height = 1},
                                      "\x89PNG and then nothing of any use");
    Make(R"(<Node><SpriteRenderer sprite="Cut"/><SpriteRenderer sprite="Absent"/></Node>)");
    // Composed twice to show that each fault is logged one time and not every frame. The absent
    // sprite is reported first although it stands second, so it is noticed before the broken
    // picture.
    Compose();
    Compose();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(Strings::Contains(errors[0], "Absent.sprite"));
    EXPECT_TRUE(Strings::Contains(errors[1], "Cut.sprite"));
}

TEST_F(Drawing, ParticlesAreEmittedOnTimeAndGoWithTheirNode) {
    Node& node = Make(R"(<ParticleSystem burst="5" rate="10" life="2" autoPlay="false">
        <ParticleSystem name="Child" burst="3" life="9" autoPlay="false" unscaled="true" delay="0.5"/></ParticleSystem>)");
    auto& effect = *node.Get<ParticleSystem>();
    const auto& child = node.Require<ParticleSystem>("Child");
    RunSeconds(1);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    // With game time stopped the parent keeps its burst of 5. The unscaled child, started along
    // with it, goes on and bursts after its delay of 0.5 seconds.
    Clock::SetTimeScale(0);
    RunSeconds(0.4f);
    EXPECT_EQ(child.ParticleCount(), 0u);
    RunSeconds(0.4f);
    EXPECT_EQ(child.ParticleCount(), 3u);
    EXPECT_EQ(effect.ParticleCount(), 5u);

    Clock::SetTimeScale(1);
    RunSeconds(1.5f);
    // The burst of 5 plus one second at rate 10 makes 15. All are alive after 1.5 seconds, as they
    // live for 2, and two seconds later the last is gone.
    EXPECT_NEAR(effect.ParticleCount(), 15, 1);
    RunSeconds(2);
    EXPECT_FALSE(effect.IsPlaying());
    // The child's particles live for 9 seconds, so only the switching off can end it here.
    node.SetActive(false);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Drawing, ParticlesTakeASizeSetAfterPlayAndOnlyLocalOnesFollowTheNode) {
    for (const auto& [space, left] : {std::pair{"Local", 50.f}, {"World", 30.f}}) {
        Node& node = Make(fmt::format(R"(<ParticleSystem sprite="Panel" burst="1" space="{}"/>)", space));
        // The effect is already playing, but its burst comes out in the first frame, so the size
        // set here still counts.
        node.Get<ParticleSystem>()->SetStartSize({4, 1});
        RunFrame();
        node.LocalPosition.x = 2;
        EXPECT_NEAR(Area(Compose()), 40 * 10, 0.1f) << space;
        // The area shows 10 pixels a unit. A particle 4 units wide around x = 50 has its left edge
        // at 30; a local one moves 2 units with the node, to 50.
        EXPECT_FLOAT_EQ(Compose().Vertices()[0].Position.x, left) << space;
        node.Destroy();
    }
}
