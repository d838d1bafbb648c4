/*
 * Checks pictures by rendering small scenes and reading single pixels back. A test places cards in
 * front of the camera, changes one thing, and compares the colour at a point with the one
 * expected; black stands for nothing drawn. Later tests use render targets, the overlay and frames
 * in mid-motion, where whole rows or pictures are compared. Objects and camera settings last
 * through a test, so looped cases disable, move or destroy what the case before them left.
 */
#include "PictureTest.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform {
namespace {

using Drawing = PictureTest;

TEST_F(Drawing, RightIsRightAndUpIsUp) {
    Card({4, 0, 10}, kRed);
    Card({0, 4, 10}, kGreen);
    // Half the picture's 120 rows over 5.8 m is about 10.3 pixels a metre, so 4 m to the right of
    // the middle column 80 is column 121. The perspective view must give the same at a distance of
    // 10. Rows count upwards.
    for (const float orthographicSize : {0.0f, 5.8f}) {
        camera.orthographicSize = orthographicSize;
        const Bitmap picture = painter.Capture();
        EXPECT_TRUE(Looks(picture.At(121, 60).ToColor(), kRed));
        EXPECT_TRUE(Looks(picture.At(80, 101).ToColor(), kGreen));
        // The mirrored place stays empty, so a picture flipped left to right fails.
        EXPECT_TRUE(Looks(picture.At(39, 60).ToColor(), kBlack));
        EXPECT_NEAR(camera.WorldToScreen({4, 0, 10}).x, 121.5f, 0.5f);
    }
}

TEST_F(Drawing, ShowsOnlyFrontFacesAlsoWhenMirrored) {
    MeshRenderer& renderer = Card({0, 0, 10}, kRed);
    // A negative scale reverses the winding of the triangles. The face towards the camera must
    // still count as the front, and only the half turn after it shows the back.
    renderer.Self().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kRed));
    renderer.Self().SetRotation(Quat::Yaw(180));
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kBlack));
    renderer.material->twoSided = true;
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kRed));
}

TEST_F(Drawing, MasksAndDistancesHideThingsFromPictureAndGameAlike) {
    const struct {
        const char* what;
        int layer;
        float z, drawDistance;
        bool shown;
    } cases[] = {{"in range", 9, 15, kInfinity, true},
                 {"beyond its layer's range", 9, 25, kInfinity, false},
                 {"beyond its own range", 9, 15, 10, false},
                 {"masked out", 11, 15, kInfinity, false},
                 {"behind the camera", 9, -15, kInfinity, false},
                 {"far off on the back layer", Camera::kBackLayer, 25, kInfinity, true}};
    // Every layer is limited to 20 m, yet the last case expects the back layer to show at 25. The
    // masked case uses a layer of its own, 11, so that the range cannot be what hides it.
    camera.cullDistances.fill(20.0f);
    camera.cullingMask = ~MaskOf(11);
    MeshRenderer& renderer = Card({}, {.color = kRed, .lit = false, .fog = false});
    for (const auto& c : cases) {
        renderer.Self().SetLayer(c.layer);
        renderer.Self().SetPosition({0, 0, c.z});
        renderer.drawDistance = c.drawDistance;
        EXPECT_TRUE(Looks(Seen({0, 0, 10}), c.shown ? kRed : kBlack)) << c.what;
        // Asked after the picture is taken, so the answer concerns the place and layer just set.
        EXPECT_EQ(renderer.IsSeen(), c.shown) << c.what;
    }
}

TEST_F(Drawing, WhatComesIntoRangeFadesInAndThenIsSolid) {
    Object::Create("Sun").Add<Light>().kind = Light::Kind::Sun;
    // The card is 1 m beyond its drawing distance of 100. Moving the camera forward by 2 brings it
    // to 99.
    Card({0, 0, 101}, {.color = kRed, .lit = false, .fog = false}, 10).drawDistance = 100;
    EXPECT_EQ(Seen({0, 0, 101}).r, 0.0f);
    camera.Self().SetPosition({0, 0, 2});
    float red = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The exchange stores the new red and yields the one before. A card that popped up would
        // jump from 0 to 1 in a frame; with less than 0.15 a frame the fade takes at least seven,
        // and it must end at exactly 1.
        const float before = std::exchange(red, Seen({0, 0, 101}, Painter::Timing::AsInPlay).r);
        ASSERT_LT(red - before, 0.15f);
    }
    EXPECT_EQ(red, 1.0f);
}

TEST_F(Drawing, MaterialsCoverAddAndCutOut) {
    const auto picture = [](Color color) { return Texture::Make(Bitmap(2, 2, color)); };
    // Each material is tried on a card before, at or behind the blue one at 10. Additive red on
    // blue gives 1, 0, 1, and half-clear red gives 0.5, 0, 0.5. The cutout keeps an alpha of 0.6
    // and drops 0.4. In "glow masked" the red texture lets none of the green glow through.
    const struct {
        const char* what;
        Material material;
        float z;
        Color wanted;
    } cases[] = {{"opaque", {.color = kRed.WithAlpha(0.5f)}, 9, kRed},
                 {"hidden", {.color = kRed}, 11, kBlue},
                 {"on top", {.color = kRed, .onTop = true}, 11, kRed},
                 {"decal", {.color = kRed, .decal = true}, 10, kRed},
                 {"alpha", {.color = kRed.WithAlpha(0.5f), .blend = Blend::Alpha}, 9, {0.5f, 0, 0.5f}},
                 {"additive", {.color = kRed, .blend = Blend::Additive}, 9, {1, 0, 1}},
                 {"kept", {.texture = picture(kGreen.WithAlpha(0.6f)), .blend = Blend::Cutout}, 9, kGreen},
                 {"cut", {.texture = picture(kGreen.WithAlpha(0.4f)), .blend = Blend::Cutout}, 9, kBlue},
                 {"palette", {.palette = {kRed, kGreen}}, 9, kGreen},
                 {"clear palette entry", {.palette = {kRed, kClear}}, 9, kBlue},
                 {"glow", {.color = kBlack, .glowColor = kGreen, .emission = 1}, 9, kGreen},
                 {"glow masked", {.texture = picture(kRed), .glowColor = kGreen, .emission = 1}, 9, kRed}};
    Card({0, 0, 10}, kBlue);
    // Replaced only after the blue card is made, so that the blue one keeps the plain mesh. Tint 2
    // picks the second entry of the palette, green or clear in the cases above.
    card = Mesh::Make(CardData({.glow = 255, .tint = 2}));
    for (const auto& c : cases) {
        MeshRenderer& renderer = Card({0, 0, c.z}, c.material);
        renderer.material->lit = false;
        EXPECT_TRUE(Looks(Seen({0, 0, 10}), c.wanted)) << c.what;
        // Otherwise this card would still be in the way of the next case.
        renderer.SetEnabled(false);
    }
}

TEST_F(Drawing, SpritesAndBlendedMeshesAreSortedTogether) {
    auto& sprite = Object::Create("Sprite", At({0, 0, 10})).Add<SpriteRenderer>();
    sprite.color = kRed;
    // Both are fully opaque in colour though the glass is blended, so the one drawn last decides
    // the pixel. Drawing all sprites after all meshes would show red here, and the reverse order
    // would fail once the glass is behind.
    Object& glass = Card({0, 0, 8}, {.color = kGreen, .blend = Blend::Alpha, .lit = false}).Self();
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kGreen));
    glass.SetPosition({0, 0, 12});
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kRed));
}

TEST_F(Drawing, CopiesShareOneDrawCallAndFarOnesTheCoarseMesh) {
    const MaterialPtr material = MakeMaterial({.lit = false});
    const MeshPtr coarse = Mesh::Make(CardData({.color = kGreen}));
    for (const Vec3 place : {Vec3{-4, 0, 10}, Vec3{4, 0, 10}, Vec3{0, 4, 10}, Vec3{0, 0, 20}}) {
        // Three copies are less than 11 m away and use the card; the one at 20 is beyond 15 and
        // uses the coarse mesh. That makes one draw call for each mesh, and 4 cards of 2 triangles
        // are 8.
        Object::Create("Copy", At(place)).Add<MeshRenderer>(card, material).farther = {{15.0f, coarse}};
    }
    EXPECT_TRUE(Looks(Seen({4, 0, 10}), kWhite));
    EXPECT_TRUE(Looks(Seen({0, 0, 20}), kGreen));
    EXPECT_EQ(painter.Stats().drawCalls, 2);
    EXPECT_EQ(painter.Stats().triangles, 8);
}

TEST_F(Drawing, SkinFollowsItsBonesWhereverTheObjectIs) {
    Object& body = Object::Create("Body", At({0, 0, -50}));
    Object& hip = body.AddChild("Hip", At({0, 1, 0}, 30));
    Object& hand = hip.AddChild("Hand", At({1, 0, 0}));
    const MeshPtr mesh = Mesh::Make(CardData({.color = kRed, .bones = {1, 0}}));
    // Binding comes before the bones move, since the skin is carried by what they do afterwards.
    // The body itself stays at -50, behind the camera, so the skin must not be hidden on its
    // account.
    body.Add<SkinnedMeshRenderer>(mesh, MakeMaterial({.lit = false})).Bind({&hip, &hand});
    // The hip goes from z = -50 to 10 and takes the hand along; the hand then goes 3 m to the
    // right by itself. A skin that followed only the hip would be seen at 0, 0, 10.
    hip.SetPosition({0, 1, 10});
    hand.SetPosition(hand.Position() + kRight * 3);
    EXPECT_TRUE(Looks(Seen({3, 0, 10}), kRed));
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kBlack));
}

TEST_F(Drawing, ChangedMeshesAndTexturesShowInTheNextPicture) {
    card = Mesh::MakeDynamic();
    const TexturePtr texture = Texture::Make(Bitmap(2, 2, kRed));
    Card({0, 0, 10}, {.texture = texture, .lit = false});
    // A dynamic mesh starts empty, so there is nothing to see until it is set.
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kBlack));
    card->Set(CardData());
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kRed));
    // The new bitmap also has another size, so the texture cannot just be refilled in place.
    texture->Edit() = Bitmap(4, 4, kGreen);
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kGreen));

    // Taken rather than copied: the mesh gives back the buffers that held the card, emptied, to be filled again.
    MeshData handedBack;
    card->Take(handedBack);
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kBlack));
    EXPECT_TRUE(handedBack.vertices.empty() && handedBack.indices.empty());
    EXPECT_GE(handedBack.vertices.capacity(), 4u);
    handedBack = CardData();
    // The texture is still the green one from above, so green shows that the returned buffers work
    // once refilled.
    card->Take(handedBack);
    EXPECT_TRUE(Looks(Seen({0, 0, 10}), kGreen));
}

TEST_F(Drawing, WhatIsOnlyDrawnLeavesMemoryOnceCopiedAndStillShows) {
    card = Mesh::Make(CardData(), Mesh::Keep::Outline);
    const TexturePtr texture = Texture::Make(Bitmap(2, 2, kRed), {.drawnOnly = true});
    Card({0, 0, 10}, {.texture = texture, .lit = false});
    // The vertices are still here before the first picture, and are gone after it. The second
    // picture has to do without them.
    EXPECT_EQ(card->Data().vertices.size(), 4u);
    for (int picture = 0; picture < 2; ++picture) EXPECT_TRUE(Looks(Seen({0, 0, 10}), kRed));
    EXPECT_TRUE(card->Data().vertices.empty());
    EXPECT_EQ(card->TriangleCount(), 2);
    EXPECT_TRUE(texture->Pixels()->pixels.empty());
    // Simplifying needs the vertices, so it must fail loudly once they have been let go.
    EXPECT_THROW(card->Simplified(0.5f), std::logic_error);
}

TEST_F(Drawing, TargetsOfOneSizeEachKeepTheirOwnPicture) {
    const auto portrait = [&](Vec3 place, Color color) {
        Camera& portrait = Object::Create("Portrait", At(place)).Add<Camera>();
        // A disabled camera takes no part in the usual pictures and draws only when told to.
        portrait.SetEnabled(false);
        portrait.target = Texture::MakeTarget(32, 32);
        portrait.backdrop = Camera::Backdrop::Color;
        Card(place + kForward * 3.0f, color);
        portrait.RenderNow();
        return portrait.target;
    };
    // Both are drawn before either is read. If targets of equal size shared a surface, the first
    // would now hold the green card. The 100 m between the two keep each card out of the other's
    // view.
    const TexturePtr red = portrait({0, 0, -100}, kRed);
    const TexturePtr green = portrait({100, 0, -100}, kGreen);
    EXPECT_TRUE(Looks(painter.Read(*red).At(16, 16).ToColor(), kRed));
    EXPECT_TRUE(Looks(painter.Read(*green).At(16, 16).ToColor(), kGreen));
}

TEST_F(Drawing, ATargetKeepsItsAlphaAndBlendsRightInTheOverlay) {
    Camera& portrait = Object::Create("Portrait", At({0, 0, -100})).Add<Camera>();
    portrait.SetEnabled(false);
    portrait.target = Texture::MakeTarget(32, 32);
    portrait.backdrop = Camera::Backdrop::Color;
    Card({0, 0, -97}, {.color = kRed.WithAlpha(0.5f), .blend = Blend::Alpha, .lit = false});
    portrait.RenderNow();
    // The colour comes back as full red with an alpha of 0.5, not darkened by it, and the corner
    // that nothing covers has alpha 0.
    EXPECT_TRUE(Looks(painter.Read(*portrait.target).At(16, 16).ToColor(), kRed.WithAlpha(0.5f)));
    EXPECT_EQ(painter.Read(*portrait.target).At(1, 1).a, 0);

    camera.backdropColor = kBlue;
    RenderSystem::Get().overlay = [&](ScreenList& list) {
        // The card's corners are stretched over the whole picture by their texture coordinates,
        // while the batch is clipped to the left 80 columns. Its last two numbers cover the card's
        // 6 indices.
        for (const Vertex& corner : card->Data().vertices)
            list.vertices.push_back({Scale(corner.uv, kSize), corner.uv});
        list.indices = card->Data().indices;
        list.batches.push_back({portrait.target, {{0, 0}, {80, 120}}, 0, 6});
    };
    const Bitmap picture = painter.Capture();
    // Half red over blue. Applying the alpha twice would give only a quarter of red.
    EXPECT_TRUE(Looks(picture.At(70, 60).ToColor(), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Looks(picture.At(90, 60).ToColor(), kBlue)) << "clipped";
}

/// Moves itself 0.2 m to the right in each step.
struct Stepper : Component {
    void OnStep() override { Self().SetPosition(Self().Position() + kRight * 0.2f); }
};

/// Keeps level with its target along x, as a follow camera does in its steps.
struct Chaser : Component {
    // Must be set before the first step, as it is used without a check.
    Ref<Object> target;

    void OnStep() override { Self().SetPosition(kRight * target->Position().x); }
};

TEST_F(Drawing, ACameraThatFollowsASteppedThingGlidesEvenly) {
    // 120 rows over 5 m are 24 pixels a metre. At 10 m/s that makes 240 pixels a second, or 4 in a
    // sixtieth, while a step of 0.2 m makes 4.8. Frames and steps do not coincide, so places must
    // be blended between steps for even motion.
    camera.orthographicSize = 2.5f;  // A frame's way is 4 pixels, and a step's 4.8.
    const auto covered = [](const Bitmap& picture, int y) {
        return std::count_if(&picture.pixels[y * picture.width], &picture.pixels[(y + 1) * picture.width],
                             [](Color32 pixel) { return pixel.r + pixel.g > 128; });
    };
    // Yields the column of the first red pixel in the row, or the picture's width if it has none.
    const auto leftEdge = [](const Bitmap& picture, int y) {
        const Color32* row = &picture.pixels[y * picture.width];
        return std::find_if(row, row + picture.width, [](Color32 pixel) { return pixel.r > 128; }) - row;
    };
    // It fills the lower half of the view, with its right edge a little right of the middle. As
    // the camera moves right, the covered part of row 30 shrinks by 4 pixels a frame. The red card
    // is higher up and crosses row 100 only.
    Card({-48, -50, 10}, kGreen, 50);
    const struct {
        const char* name;
        std::function<void(Object&)> move;
    } movers[] = {
        {"moved in its steps", [](Object& thing) { thing.Add<Stepper>(); }},
        {"carried by physics",
         [](Object& thing) {
             thing.Add<BoxCollider>();
             // The same speed as the Stepper's, 0.2 m in 0.02 s, so both cases share one
             // expectation.
             thing.Add<Body>({.useGravity = false}).SetVelocity(kRight * 10.0f);
         }},
    };
    for (const auto& [name, move] : movers) {
        SCOPED_TRACE(name);
        camera.Self().SetPosition(kZero);
        Object& thing = Card({0, 2, 10}, kRed).Self();
        move(thing);
        camera.Self().Add<Chaser>().target = thing;
        // The measuring starts from a picture taken once both are under way.
        Frames(3);
        Bitmap picture = painter.Capture();
        auto scenery = covered(picture, 30);
        const auto edge = leftEdge(picture, 100);
        for (int frame = 0; frame < 14; ++frame) {
            // The picture is taken inside the frame, as a player would see it, and not after it.
            engine.Frame(Engine::kFrameTime, [&] {
                picture = painter.Capture();
                EXPECT_EQ(std::exchange(scenery, covered(picture, 30)) - covered(picture, 30), 4);
                EXPECT_EQ(leftEdge(picture, 100), edge) << "the followed thing wanders";
            });
        }
        thing.Destroy();
        // The camera outlives the case, so its follower must go before the next case adds another.
        camera.Self().Get<Chaser>()->Destroy();
        Frames(1);
    }
}

TEST_F(Drawing, AShakeMovesThePictureForAWhileButNeverTheCamera) {
    Card({0, 0, 10}, kRed);
    const auto reds = [&] {
        std::vector<int> values;
        for (const Color32 pixel : painter.Capture().pixels) values.push_back(pixel.r);
        return values;
    };
    const auto still = reds();
    ShakeCamera({.magnitude = 8});
    Frames(8);
    // Some pixel has to differ in mid-shake, while the camera's own direction stays exactly as it
    // was.
    EXPECT_TRUE(reds() != still);
    EXPECT_EQ(camera.Self().Forward(), kForward);
    Seconds(1);
    // A second later the picture must match the first in every pixel, so the shake may leave no
    // remainder.
    EXPECT_TRUE(reds() == still);
}

}  // namespace
}  // namespace Platform
