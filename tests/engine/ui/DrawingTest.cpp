/*
 * Checks what the interface puts on screen at three depths: the triangles and batches gathered in
 * the shared Overlay, the pixels read back from the renderer, and the patches an Atlas hands out
 * for sprites. Scene tests build objects from JSON with Show, then draw and look at a colour, a
 * vertex or a batch. The Overlay is one shared object that Drawn clears and refills, so a result
 * has to be read before the next call. Several atlas tests make an Atlas of their own and fill it
 * by hand, which lets them decide when Prepare and Of are called and when the page turns.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/InterfaceTest.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class UiDrawing : public InterfaceTest {
 protected:
  // The reference points at the one shared Overlay, so the next call replaces what an earlier
  // caller still holds. Without the clearing, triangles of the previous draw would stay in front
  // of the new ones in the list.
  static const Overlay& Drawn() {
    Overlay::Get().Clear();
    Interface::Get().Draw();
    return Overlay::Get();
  }

  // Goes one step further than Drawn: the gathered triangles are rendered and the finished pixels
  // fetched, so sprite texels count here, which ColorAt does not look at.
  static Texture Screen() {
    Drawn();
    Renderer::Get().Draw();
    return Renderer::Get().ReadPixels();
  }

  // As the atlas holds them, while no driver has taken them.
  static std::vector<Color> PixelsOf(const Patch& patch) {
    const Vec2 size(patch.texture->Dimensions());
    // The smaller and the larger corner are sorted out first, because a patch may run backwards
    // along an axis and the loops below only count upwards.
    const Vec2 from = glm::min(patch.uv.min, patch.uv.max) * size;
    const Vec2 to = glm::max(patch.uv.min, patch.uv.max) * size;
    std::vector<Color> pixels;
    // Starting half a texel in puts each sample on a texel's centre, so the cut to int lands on
    // the right texel even if the product of uv and size is off by a tiny fraction.
    for (float y = from.y + 0.5F; y < to.y; ++y) {
      for (float x = from.x + 0.5F; x < to.x; ++x) pixels.push_back(patch.texture->At(int(x), int(y)));
    }
    return pixels;
  }

  // The colour of the topmost triangle at that offset from the screen's middle.
  static Color ColorAt(Vec2 offset) {
    // Offsets are in pixels of the reference screen with y pointing up, so {3, 26} lies above the
    // middle.
    const Vec2 point = Vec2(kReference) / 2.0F + offset;
    const auto& corners = Drawn().Vertices();
    Color color = kClear;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
      // Each edge adds the side on which the point lies, as +1 or -1. Three equal signs mean
      // inside, and taking the absolute sum accepts both windings. A point exactly on an edge adds
      // 0 and counts as outside, which is why the tests choose offsets such as {1, 2} that keep
      // off edges and diagonals.
      int turns = 0;
      for (int i = 0; i < 3; ++i) {
        const Vec2 a = corners[first + i].position - point;
        const Vec2 b = corners[first + (i + 1) % 3].position - point;
        turns += int(glm::sign(a.x * b.y - a.y * b.x));
      }
      // Later triangles are painted over earlier ones, so the search goes on to the end and the
      // last hit wins. The vertex colour is taken, without the texture.
      if (std::abs(turns) == 3) color = corners[first].color;
    }
    return color;
  }
};

TEST_F(UiDrawing, AFillOrAMaskShowsOnlyItsPart) {
  struct Case {
    const char* image;
    Vec2 shown;
    Vec2 hidden;
  };
  // The pairs lie closely on both sides of the expected cut in a square reaching from -50 to 50. A
  // fill of 0.25 ends at -50 + 25 = -25, between -26 and -24. An eighth of a turn clockwise from
  // the top ends on the diagonal, between {20, 22} and {22, 20}. The sprite measures 112 by 52, so
  // Contain makes it 100 wide and about 46 high, ending near 23, while Cover fills the height and
  // is cut at the sides.
  const Case cases[] = {
      {R"("fill": 0.25)", {-26, 3}, {-24, 3}},
      {R"("fill": 0.25, "fillFrom": "Top")", {3, 26}, {3, 24}},
      {R"("fill": 0.125, "fillFrom": "Clockwise")", {20, 22}, {22, 20}},
      {R"("fill": 0.75, "fillFrom": "Anticlockwise")", {30, -2}, {30, 2}},
      {R"("sprite": "switchOn", "fit": "Contain")", {3, 22}, {3, 25}},
      {R"("sprite": "switchOn", "fit": "Cover")", {3, 48}, {52, 3}},
  };
  for (const auto& [image, shown, hidden] : cases) {
    const auto object = Show(fmt::format(R"({{"UiRect": {{"size": 100}}, "Image": {{{}}}}})", image));
    EXPECT_EQ(ColorAt(shown), kWhite) << image;
    EXPECT_EQ(ColorAt(hidden), kClear) << image;
    // Hidden before the next case, or its triangles would still be found at the points that should
    // be clear.
    object->SetActive(false);
  }
  // The child is larger than the mask and turned by 30 degrees, so its edges do not run along
  // those of the mask. ColorAt knows nothing but triangles, so the cut at 50 has to be in the
  // geometry itself. The group's alpha has to arrive in the vertex colours too.
  Show(R"({"UiRect": {"size": 100}, "Mask": {}, "UiGroup": {"alpha": 0.5},
    "children": {"Big": {"rotation": [0, 0, 30], "UiRect": {"size": 500}, "Image": {}}}})");
  EXPECT_EQ(ColorAt({48, 41}), kWhite.WithAlpha(0.5F));
  EXPECT_EQ(ColorAt({52, 41}), kClear);
}

TEST_F(UiDrawing, TheSecondCanvasAndLaterSiblingsAreOnTop) {
  // The object on the second canvas is made first, so its place on top cannot come from the order
  // of creation. It reaches 10 from the middle, which leaves {30, 2} to the siblings, where B
  // follows A.
  Show(R"({"UiRect": {"size": 20}, "Image": {"color": "#ff0000"}})", "Second");
  Show(R"({"Image": {}, "children": {"A": {"Image": {"color": "#00ff00"}}, "B": {"Image": {"color": "#0000ff"}}}})");
  EXPECT_EQ(ColorAt({1, 2}), Color::Hex(0xFF0000));
  EXPECT_EQ(ColorAt({30, 2}), Color::Hex(0x0000FF));
}

TEST_F(UiDrawing, OnlyAnOpaquePictureOverTheWholeScreenSparesWhatIsBeneath) {
  // Each refused case lacks one thing: a style that hides what is beneath, full alpha, or the last
  // 2 units at the rim. A wrong true would drop things that can still be seen.
  const std::pair<const char*, bool> cases[] = {
      {R"({"style": "Surfaces/Backdrop"})", true},
      {R"({"style": "Surfaces/Modal"})", false},
      {R"({"style": "Surfaces/Vignette", "Image": {"color": "#000000"}})", false},
      {R"({"style": "Surfaces/Backdrop", "UiGroup": {"alpha": 0.9}})", false},
      {R"({"style": "Surfaces/Backdrop", "UiRect": {"margin": 2}})", false},
  };
  for (const auto& [node, covers] : cases) {
    const auto object = Show(node);
    EXPECT_EQ(Drawn().CoversAll(), covers) << node;
    object->SetActive(false);
  }
}

TEST_F(UiDrawing, ASlicedSpriteKeepsItsBorder) {
  const auto image = Show(R"({"UiRect": {"anchor": "BottomLeft", "size": [500, 300]}, "Image": {"sprite": "plate"}})");
  // The rectangle starts at the origin, so the third vertex, the far corner of the first triangle,
  // lies at the border's own size. Had the border been stretched along with the 500 by 300 image,
  // it would lie further out.
  EXPECT_EQ(Drawn().Vertices().at(2).position, Vec2(image->Get<Image>()->sprite.Border()));
  image->Get<Image>()->SetSpriteAtNativeSize(Sprite::Load("switchOn"));
  ExpectRect("Root", {0, 0, 112, 52});
}

TEST_F(UiDrawing, SpritesAndTextsShareOneDrawCallAlsoAfterTheAtlasHasFilledUp) {
  Show(R"({"template": "Kit/PriceButton", "with": {"label": "Buy 購入"}})");
  Drawn();
  const auto big = Show(R"({"UiRect": {}, "Text": {"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}})")->Get<Text>();
  // Every new size needs new glyphs, and these use up the page although the text stays the same.
  for (big->size = 100; big->size < 140; ++big->size) Drawn();
  big->SetActive(false);
  // Without a turn the batch count below would say nothing about a page that had filled up.
  ASSERT_GT(Interface::Get().SharedAtlas().Turns(), 0);
  EXPECT_EQ(Drawn().Batches().size(), 1U);
}

// The page turns while a frame draws; what came before the turn must still show its own pixels.
TEST_F(UiDrawing, WhatWasDrawnBeforeAPageTurnedInTheSameFrameShowsItsOwnPixels) {
  Show(R"({"UiRect": {"size": [90, 120]}, "Image": {"sprite": "card"}})");
  const auto big = Show(R"({"UiRect": {}, "Text": {"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}})")->Get<Text>();
  // Draws at growing sizes until a turn falls within a draw, and returns the Overlay of just that
  // draw. The turn is the loop's only way out.
  const auto turned = [&] {
    const int before = Interface::Get().SharedAtlas().Turns();
    for (big->size = 100;; ++big->size) {
      const Overlay& drawn = Drawn();
      if (Interface::Get().SharedAtlas().Turns() != before) return &drawn;
    }
  };
  // The card is drawn first: the colour of its middle, as the page holds it now.
  const auto cardMiddle = [](const Overlay& drawn) {
    const auto& corners = drawn.Vertices();
    Vec2 uv;
    // The first six corners are the two triangles of the card. The two corners they share lie
    // opposite each other and count twice, so the mean is still the exact centre.
    for (std::size_t i = 0; i < 6 && i < corners.size(); ++i) uv += corners[i].uv / 6.0F;
    const TexturePtr& page = drawn.Batches().at(0).style.texture;
    return page->At(int(uv.x * float(page->Dimensions().x)), int(uv.y * float(page->Dimensions().y)));
  };
  // Read at once, since the pointer leads to the shared Overlay that the next Drawn refills.
  const Color inTheTurn = cardMiddle(*turned());
  const int turnsSoFar = Interface::Get().SharedAtlas().Turns();
  // The text has kept its size, so this draw needs no new glyphs and gives the colour to compare
  // with. The assertion below makes sure that no second turn came between.
  const Color afterIt = cardMiddle(Drawn());
  ASSERT_EQ(Interface::Get().SharedAtlas().Turns(), turnsSoFar);
  // Two transparent colours would also be equal, so the card must really have been found.
  EXPECT_GT(afterIt.a, 0);
  EXPECT_EQ(inTheTurn, afterIt);
}

TEST_F(UiDrawing, APictureShowsItsCameraOverAnOpaquePage) {
  options.mode = WindowMode::Offscreen;
  Show(R"({"Image": {"color": "#0000ff"}, "children": {"View": {"UiRect": {}, "Picture": {}}}})");
  const auto eye = Instantiate(
      Document::Parse(R"({"Camera": {"background": "Color", "backgroundColor": "#ff0000"}})", "eye"), "Eye");
  // Camera and picture share one texture: what the camera renders is what the picture shows. At 64
  // wide it reaches 32 from the middle, so 28 is inside and 36 shows the blue page.
  At("View")->Get<Picture>()->texture = eye->Get<Camera>()->target = MakeRenderTexture({64, 64});
  Interface::Get().Draw();
  Renderer::Get().Draw();
  const Texture screen = Renderer::Get().ReadPixels();
  EXPECT_GT(screen.At(kReference.x / 2 + 28, kReference.y / 2).r, 0.7);
  EXPECT_EQ(screen.At(kReference.x / 2 + 36, kReference.y / 2), Color::Hex(0x0000FF));
}

TEST_F(UiDrawing, APictureShownSmallIsDrawnWithFewerSamplesButNeverBelowItsOwnSize) {
  options.mode = WindowMode::Offscreen;
  Show(R"({"children": {"View": {"UiRect": {"size": [40, 40]}, "Picture": {}}}})");
  const auto eye = Instantiate(Document::Parse(R"({"Camera": {"background": "Color"}})", "eye"), "Eye");
  // Gives the count of pixels rendered for the camera's texture in one full frame. The expected
  // side is the larger of twice the shown side and the texture's own: 40 shown gives 80, which
  // beats 64 but not 200.
  const auto drawnPixels = [&](Size texture, bool shown) {
    At("View")->SetActive(shown);
    At("View")->Get<Picture>()->texture = eye->Get<Camera>()->target = MakeRenderTexture(texture);
    Overlay::Get().Clear();
    Interface::Get().Draw();
    Renderer::Get().Draw();
    Renderer::Get().Present();
    return Renderer::Get().Stats().shotPixels;
  };
  EXPECT_EQ(drawnPixels({40, 40}, true), 80 * 80);      // two samples a side of each pixel shown
  EXPECT_EQ(drawnPixels({64, 64}, true), 80 * 80);      // the same, for a texture that is larger than it shows
  EXPECT_EQ(drawnPixels({200, 200}, true), 200 * 200);  // not below its own size
  EXPECT_EQ(drawnPixels({64, 64}, false), 128 * 128);   // read back only: twice its size
}

TEST_F(UiDrawing, AMissingOrDamagedSpriteIsNamed) {
  assets.Write("Sprites/torn.png", "no picture");
  EXPECT_NE(ErrorOf([&] { Show(R"({"Image": {"sprite": "nowhere"}})"); }).find("no sprite \"nowhere\""),
            std::string::npos);
  EXPECT_NE(ErrorOf([&] { Show(R"({"Image": {"sprite": "torn"}})"); }).find("torn.png"), std::string::npos);
}

// Sprites that first show together are reduced on other threads, and must fill the page as if read one by one.
TEST_F(UiDrawing, SpritesReducedAheadTogetherFillTheAtlasAsOneByOne) {
  Show("{}");
  // The first 24 bytes of a PNG, up to its width and height of 16. The length is passed because
  // the text holds zero bytes, at which a plain C string would end. The size can thus be read,
  // while the pixels behind it cannot.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
  assets.Write("Sprites/torn.png", header + "the rest is lost");
  const std::vector<SpriteRequest> wanted{{Sprite::Load("panel"), {360, 270}},
                                          {Sprite::Load("torn"), {16, 16}},
                                          {Sprite::Load("card"), {90, 120}},
                                          {Sprite::Load("rays"), {460, 460}},
                                          {Sprite::Load("panel"), {720, 540}}};
  Atlas ahead(Interface::Get().fonts);
  Atlas alone(Interface::Get().fonts);
  // This must get past the damaged sprite without throwing. The error is kept for the look-up that
  // asks for it, as the loop below expects.
  ahead.Prepare(wanted);
  std::vector<std::pair<Patch, Patch>> patches;
  for (const SpriteRequest& request : wanted) {
    const auto lookUp = [&](Atlas& atlas) { return atlas.Of(request.sprite, request.pixelsOnScreen); };
    if (request.sprite.Name() == "torn") {
      EXPECT_NE(ErrorOf([&] { lookUp(ahead); }).find("torn.png"), std::string::npos);
      // The damaged sprite is never asked of the other atlas, so equal places for the sprites
      // after it also show that it did not push them aside.
      continue;
    }
    patches.emplace_back(lookUp(ahead), lookUp(alone));
  }
  for (const auto& [early, late] : patches) {
    EXPECT_EQ(Vec4(early.uv.min, early.uv.max), Vec4(late.uv.min, late.uv.max));
    EXPECT_EQ(PixelsOf(early), PixelsOf(late));
  }
}

// So that the frame need not be drawn a second time.
TEST_F(UiDrawing, APageWithoutRoomForTheSpritesOfAFrameTurnsBeforeAnyIsDrawn) {
  Show("{}");
  Atlas atlas(Interface::Get().fonts);
  for (const std::string& name : ListAssets("Sprites", ".png")) {
    const Sprite sprite = Sprite::Load(name);
    // Two sizes of one sprite need two places, so a frame may find room for the first and none for
    // the second.
    const std::vector<SpriteRequest> frame{{sprite, Vec2(sprite.PixelSize()) / 2.0F},
                                           {sprite, Vec2(sprite.PixelSize()) / 3.0F}};
    atlas.Prepare(frame);
    // Counted after Prepare, which may turn the page. From here on the look-ups of this frame must
    // not.
    const int turns = atlas.Turns();
    for (const auto& [wanted, pixels] : frame) atlas.Of(wanted, pixels);
    ASSERT_EQ(atlas.Turns(), turns) << name;
    // The frame that needed the turn has now passed its check, so the goal is reached. Running out
    // of sprites before that fails below.
    if (turns > 0) return;
  }
  FAIL() << "the page never filled up";
}

TEST_F(UiDrawing, ASpriteOnAFullPageIsCopiedWholeOntoTheNext) {
  Show("{}");
  Atlas atlas(Interface::Get().fonts);
  const Sprite card = Sprite::Load("card");
  atlas.Of(card, {90, 120});
  for (const std::string& name : ListAssets("Sprites", ".png")) {
    const Sprite sprite = Sprite::Load(name);
    for (const int by : {2, 3}) atlas.Of(sprite, Vec2(sprite.PixelSize()) / float(by));
    // Asking again in each round keeps the card in use up to the turn.
    atlas.Of(card, {90, 120});
    if (atlas.Turns() > 0) break;
  }
  ASSERT_GT(atlas.Turns(), 0);
  const Patch carried = atlas.Of(card, {90, 120});
  // An atlas that never turned supplies the pixels to compare with, as it has just read the card
  // from its file.
  Atlas fresh(Interface::Get().fonts);
  const std::vector<Color> expected = PixelsOf(fresh.Of(card, {90, 120}));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(PixelsOf(carried), expected);
}

// A picture too big for the page keeps its own texture only while screens still draw it.
TEST_F(UiDrawing, APictureApartIsLetGoSomeFramesAfterItWasLastDrawn) {
  Show("{}");
  Atlas atlas(Interface::Get().fonts);
  const auto names = ListAssets("Sprites", ".png");
  const auto big = std::ranges::find_if(names, [](const std::string& name) {
    const Size size = Sprite::Load(name).PixelSize();
    return size.x * size.y > 500 * 500;
  });
  ASSERT_NE(big, names.end());
  const Sprite sprite = Sprite::Load(*big);
  const Vec2 onScreen(sprite.PixelSize());
  // Held weakly, so that the atlas alone decides how long the texture lives.
  const std::weak_ptr<const Texture> shown = atlas.Of(sprite, onScreen).texture;
  const Patch& card = atlas.Of(Sprite::Load("card"), {90, 120});
  // The card lies on the shared page, so a different texture proves that the big sprite was kept
  // apart.
  ASSERT_NE(shown.lock(), card.texture);

  for (int frame = 0; frame < 2 * Atlas::kFramesKeptApart; ++frame) {
    // Prepare marks the start of a frame, and its calls are what the waiting time is counted in.
    atlas.Prepare({});
    EXPECT_EQ(atlas.Of(sprite, onScreen).texture, shown.lock()) << "drawn in every frame, it stays";
  }
  // The last look-up came after the last Prepare above. This many frames without another still
  // keep the texture, and the one after them lets it go.
  for (int frame = 0; frame < Atlas::kFramesKeptApart; ++frame) atlas.Prepare({});
  EXPECT_FALSE(shown.expired()) << "it waits for a while";
  atlas.Prepare({});
  EXPECT_TRUE(shown.expired());
  EXPECT_EQ(atlas.Turns(), 0);

  const Texture again = *atlas.Of(sprite, onScreen).texture;
  // Made anew after it was dropped, with one texel more on each side than the sprite has.
  EXPECT_EQ(again.Dimensions(), Size(onScreen) + 2);
}

// Once the driver holds a picture, only its copy has the pixels, and a turn moves them within it.
TEST_F(UiDrawing, APictureThatTheDriverHoldsLooksTheSameAfterThePageTurns) {
  options.mode = WindowMode::Offscreen;
  Show(R"({"UiRect": {"anchor": "BottomLeft", "size": [90, 120]}, "Image": {"sprite": "card"}})");
  const auto card = [](const Texture& screen) {
    std::vector<Color> pixels;
    for (int y = 0; y < 120; ++y) {
      // Rows are counted from the bottom, where the card stands, while the read pixels start at
      // the top.
      for (int x = 0; x < 90; ++x) pixels.push_back(screen.At(x, screen.Dimensions().y - 1 - y));
    }
    return pixels;
  };
  const std::vector<Color> before = card(Screen());
  // A card of one flat colour would look the same even if its texels were mixed up.
  ASSERT_NE(before.front(), before[before.size() / 2]);
  const auto big = Show(R"({"UiRect": {"anchor": "TopRight", "size": [900, 500]}, "Text": {"text": "WXYZ"}})");
  const int turns = Interface::Get().SharedAtlas().Turns();
  // The text box starts 434 from the left and 250 from the bottom, clear of the card. Growing
  // glyphs fill the page, and the card is compared in each frame, also in the one that turns.
  for (big->Get<Text>()->size = 100; Interface::Get().SharedAtlas().Turns() == turns; ++big->Get<Text>()->size) {
    EXPECT_EQ(card(Screen()), before);
  }
  EXPECT_EQ(card(Screen()), before);
}

TEST_F(UiDrawing, APageThatIsClosedWhileItOpensStillEndsInItsPlace) {
  const auto page = Show(R"({"template": "Kit/Page"})");
  // Closing after two frames catches the page on its way in. If an opening took the place it
  // starts from as its goal, each round would move the body further off.
  for (int i = 0; i < 3; ++i) {
    Frames(2);
    page->SetActive(false);
    page->SetActive(true);
  }
  RunFor(1);
  EXPECT_EQ(At("Body")->Get<UiRect>()->AnchoredPosition(), Vec2(0));
}

TEST_F(UiDrawing, EveryPieceOfTheKitCanBeMadeAndDrawn) {
  Show("{}");
  for (const std::string& name : ListAssets("Templates/Kit", ".json")) {
    // No values are passed, so a template has to work with its own defaults.
    Show(fmt::format(R"({{"template": "Kit/{}"}})", name));
  }
  RunFor(0.5F);
  EXPECT_FALSE(Drawn().Vertices().empty());
}

}  // namespace
}  // namespace engine
