// Materials, shaders by name, property blocks, blending, render textures and screen capture.
#include <filesystem>

#include "Drawing.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace drawing {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(DrawingTest, FlashMixesTowardTheFlashColourByItsAmount) {
    // The clone is taken after the colour is set and before either amount is, so both copies flash
    // red while each keeps an amount of its own. Setting the amount of one must not reach the
    // other.
    auto flash = Material::Create("SpriteEffect");
    flash->SetColor("_FlashColor", kRed);
    auto half = flash->Clone();
    flash->SetFloat("_FlashAmount", 1);
    half->SetFloat("_FlashAmount", 0.5f);
    View view = PixelView();
    Quad(0, 0, 40, 40, kBlue, {}, flash.get());
    Quad(50, 0, 90, 40, kBlue, {}, half.get());
    auto none = Material::Create("SpriteEffect");
    Quad(0, 50, 40, 90, kBlue, {}, none.get());  // the defaults: no flash
    graphics->Render(view);
    Image image = Capture();
    EXPECT_COLOR(At(image, 20, 20), kRed);
    // An amount of 0.5 mixes blue and red half and half: (0, 0, 1) and (1, 0, 0) give (0.5, 0,
    // 0.5).
    EXPECT_COLOR(At(image, 70, 20), (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_COLOR(At(image, 20, 70), kBlue);
}

TEST_F(DrawingTest, CopiesThatDifferOnlyInTheirFlashAmountDrawInOneCall) {
    // Three of the four materials end with a white flash colour, one by setting it and two by
    // default, and differ only in the amount, so they can share a call. The fourth has a red flash
    // and needs the second call. It is queued last, which leaves the three alike next to each
    // other.
    auto shared = Material::Create("SpriteEffect");
    auto full = shared->Clone();
    full->SetColor("_FlashColor", Color::White());  // the shader's default, now set: still alike
    full->SetFloat("_FlashAmount", 1);
    auto half = shared->Clone();
    half->SetFloat("_FlashAmount", 0.5f);
    auto red = shared->Clone();
    red->SetColor("_FlashColor", kRed);  // a uniform of its own: a call of its own
    red->SetFloat("_FlashAmount", 1);
    View view = PixelView();
    Quad(0, 0, 40, 40, kBlue, {}, full.get());
    Quad(50, 0, 90, 40, kBlue, {}, half.get());
    Quad(0, 50, 40, 90, kBlue, {}, shared.get());
    Quad(50, 50, 90, 90, kBlue, {}, red.get());
    graphics->Render(view);
    EXPECT_EQ(graphics->stats().drawCalls, 2);
    Image image = Capture();
    EXPECT_COLOR(At(image, 20, 20), Color::White());
    // Halfway from blue to white: red and green rise from 0 to 0.5 while blue stays at 1.
    EXPECT_COLOR(At(image, 70, 20), (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_COLOR(At(image, 20, 70), kBlue);
    EXPECT_COLOR(At(image, 70, 70), kRed);
}

TEST_F(DrawingTest, APropertyBlockOverridesItsSharedMaterialForOneRendererOnly) {
    auto shared = Material::Create("SpriteEffect");
    shared->SetColor("_FlashColor", kGreen);
    // The block holds the amount alone. The green must come from the shared material, so the first
    // quad proves that the two sources are merged rather than one replacing the other.
    PropertyBlock block;
    block.SetFloat("_FlashAmount", 1);
    View view = PixelView();
    // The block travels in the draw state, so this quad is written straight into the batcher
    // instead of through Quad, whose calls here pass only a material.
    DrawState withBlock{shared.get(), nullptr, &block};
    WriteQuad(graphics->batcher().Add(withBlock, {}, 1), glm::mat4(1.0f), {0, 0, 40, 40}, {0, 0, 1, 1},
              PackPremultiplied(kBlue));
    Quad(50, 0, 90, 40, kBlue, {}, shared.get());
    graphics->Render(view);
    Image image = Capture();
    EXPECT_COLOR(At(image, 20, 20), kGreen);
    EXPECT_COLOR(At(image, 70, 20), kBlue);
    EXPECT_EQ(graphics->stats().drawCalls, 1);       // the amount goes with each vertex
    EXPECT_EQ(shared->GetFloat("_FlashAmount"), 0);  // the material itself is untouched
}

TEST_F(DrawingTest, OutlineDrawsAroundTheShapeInsideTheSpritesRectangle) {
    // A 20 x 20 picture: an opaque 10 x 10 square in a transparent margin.
    Image picture(20, 20);
    // The square fills texels 5 to 14, which leaves a margin of 5 on each side. The outline of 3
    // fits in it with 2 clear texels to spare, and those are what the last check looks at.
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            picture.SetPixel(x, y, Color::White());
    auto texture = Texture::FromImage(picture, TextureFilter::Point);
    auto outline = Material::Create("SpriteOutline");
    outline->SetFloat("_OutlineSize", 3);
    outline->SetColor("_OutlineColor", kGreen);
    View view = PixelView();
    // Drawn at 4 pixels a texel: the square covers 20..60, the line 3 texels (12 pixels) beyond.
    Quad(0, 0, 80, 80, kRed, {}, outline.get(), 0, texture.get());
    graphics->Render(view);
    Image image = Capture();
    // The quad's red tints the white square, so the inside shows red and the outline colour stays
    // out of it.
    EXPECT_COLOR(At(image, 40, 40), kRed);
    // On the left the line covers 20 - 12 = 8 up to 20, and above it covers 60 up to 72, so 14 and
    // 66 fall in its middle. The last probe, at 2, is still inside the quad but beyond the line.
    EXPECT_COLOR(At(image, 14, 40), kGreen);
    EXPECT_COLOR(At(image, 40, 66), kGreen);
    EXPECT_COLOR(At(image, 2, 40), Color::Black());
}

TEST_F(DrawingTest, AdditiveAddsLightAndAlphaBlendsOver) {
    View view = PixelView();
    view.background = {0.25f, 0.25f, 0.25f, 1};
    auto additive = Additive();
    Quad(0, 0, 40, 40, {0.5f, 0.5f, 0.5f, 1}, {}, additive.get());
    Quad(50, 0, 90, 40, {1, 1, 1, 0.5f});
    graphics->Render(view);
    Image image = Capture();
    // Additive: 0.25 + 0.5 = 0.75. Alpha blending of white at half strength: 1 * 0.5 + 0.25 * 0.5
    // = 0.625.
    EXPECT_COLOR(At(image, 20, 20), (Color{0.75f, 0.75f, 0.75f, 1}));
    EXPECT_COLOR(At(image, 70, 20), (Color{0.625f, 0.625f, 0.625f, 1}));
}

TEST_F(DrawingTest, AnOpaqueSpriteReplacesWhatIsUnderItAtFullStrength) {
    View view = PixelView();
    view.background = {0.25f, 0.25f, 0.25f, 1};
    auto opaque = Material::Create("SpriteOpaque");
    // Red lies under both opaque quads, so a blend would give itself away: blue at alpha 0.5
    // blended over it would come out half red.
    Quad(0, 0, 90, 40, kRed);
    Quad(0, 0, 40, 40, kBlue, {}, opaque.get());
    Quad(50, 0, 90, 40, {0, 0, 1, 0.5f}, {}, opaque.get());  // half covered, as at a picture's edge
    graphics->Render(view);
    Image image = Capture();
    EXPECT_COLOR(At(image, 20, 20), kBlue);
    EXPECT_COLOR(At(image, 70, 20), kBlue);
}

TEST_F(DrawingTest, ARenderTextureIsDrawnIntoThenSampled) {
    auto target = RenderTexture::Create(32, 32, TextureFilter::Point);
    View into;
    into.target = target;
    // Half the target's height, with the camera at the centre (16, 16), makes one world unit one
    // pixel: the view spans 0 to 32 both ways, and the quad up to x = 16 fills exactly half.
    into.orthographicSize = 16;
    into.cameraToWorld[3] = glm::vec4(16, 16, -10, 1);
    into.background = Color::Clear();
    Quad(0, 0, 16, 32, kRed);  // the left half
    graphics->Render(into);
    // The test never sets targetSize; Render fills it in from the target, so it holds the right
    // value only after the call.
    EXPECT_EQ(into.targetSize, glm::ivec2(32, 32));

    Image read = target->ReadPixels();
    EXPECT_COLOR(read.Pixel(4, 4), kRed);
    EXPECT_COLOR(read.Pixel(28, 4), Color::Clear());

    View screen = PixelView();
    screen.background = kBlue;
    // The 32-pixel target is drawn at 2 pixels a texel: x = 10 reads texel 5 in the red half, x =
    // 50 reads texel 25 in the clear one.
    Quad(0, 0, 64, 64, Color::White(), {}, nullptr, 0, target.get());
    graphics->Render(screen);
    Image image = Capture();
    EXPECT_COLOR(At(image, 10, 10), kRed);
    EXPECT_COLOR(At(image, 50, 10), kBlue);  // the clear half shows what is under it

    // Temporary textures come back from the pool once released.
    auto first = RenderTexture::GetTemporary(16, 16);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::GetTemporary(16, 16), first);
    // The check above took the released texture out again and did not give it back, so a request
    // of the same size must now get another one.
    EXPECT_NE(RenderTexture::GetTemporary(16, 16), first);
}

TEST_F(DrawingTest, BlitCopiesATextureOverATarget) {
    Image picture(4, 4, kGreen);
    auto source = Texture::FromImage(picture);
    auto target = RenderTexture::Create(8, 8);
    graphics->Blit(*source, target.get());
    // The last pixel of a target twice the source's size shows that the copy is stretched to the
    // far corner, not laid down at 4 x 4.
    EXPECT_COLOR(target->ReadPixels().Pixel(7, 7), kGreen);
    // A blit's quad has no per-vertex values: the material's own flash still shows.
    auto flash = Material::Create("SpriteEffect");
    flash->SetColor("_FlashColor", kRed);
    flash->SetFloat("_FlashAmount", 1);
    graphics->Blit(*source, target.get(), flash.get());
    EXPECT_COLOR(target->ReadPixels().Pixel(7, 7), kRed);
}

TEST_F(DrawingTest, ACapturedScreenSavesAsAPngThatReadsBack) {
    View view = PixelView();
    Quad(0, 0, 45, 160, kRed);
    Quad(45, 0, 90, 80, kBlue);
    graphics->Render(view);
    Image shot = Capture();
    // These stop the test on a wrong size, before the probes below use fixed coordinates.
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);
    // In a picture 160 rows high, row 150 is 9 pixels above the bottom, inside the blue quad that
    // ends at 80. Row 10 is near the top, where only the background is.
    EXPECT_COLOR(shot.Pixel(70, 150), kBlue);  // rows run from the top
    EXPECT_COLOR(shot.Pixel(70, 10), Color::Black());
    std::filesystem::path file = std::filesystem::temp_directory_path() / "gorpy-capture-test.png";
    shot.SavePng(file);
    Image back = Image::Load(file);
    std::filesystem::remove(file);
    // PNG is lossless, so the pixels must match exactly and no tolerance is needed.
    EXPECT_EQ(back.data(), shot.data());
}

TEST_F(DrawingTest, MaterialFilesNameAShaderAndItsValues) {
    auto outline = Material::Parse("shader: SpriteEffect\nqueue: 3100\n_OutlineSize: 2\n_OutlineColor: [0, 1, 0, 1]\n",
                                   "outline.yaml");
    EXPECT_EQ(outline->shader()->name(), "SpriteEffect");
    EXPECT_EQ(outline->renderQueue(), 3100);
    EXPECT_EQ(outline->GetFloat("_OutlineSize"), 2);
    EXPECT_EQ(outline->GetColor("_OutlineColor"), kGreen);
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text has a single fault, so the message expected beside it can have only one cause.
    const Case faults[] = {
        {"_OutlineSize: 2\n", "names no shader"},
        {"shader: SpriteEffect\nsize: 2\n", "unknown key 'size'"},
        {"shader: SpriteEffect\n_OutlineColor: [1, 1]\n", "_OutlineColor needs 4 numbers"},
        {"shader: Nope\n", "no shader named 'Nope'"},
    };
    for (const Case& c : faults) {
        try {
            Material::Parse(c.text, "m.yaml");
            // Reached only when Parse accepts the faulty text. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const GraphicsError& e) {
            // Only a part of the message is compared, which leaves the rest of its wording free to
            // change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(graphics->materials().Find("NoSuchMaterial"), GraphicsError);
}

TEST_F(DrawingTest, ShadersAreFoundByNameAndTheirFaultsNamed) {
    EXPECT_EQ(Shader::Find("Sprite"), Shader::Find("Sprite"));
    EXPECT_TRUE(Shader::Find("SpriteOutline")->HasProperty("_OutlineColor"));
    EXPECT_EQ(Material::Create("SpriteOutline")->GetColor("_OutlineColor"), Color::White());
    try {
        Shader::Find("NoSuchShader");
        FAIL();
    } catch (const GraphicsError& e) {
        EXPECT_NE(std::string(e.what()).find("no shader named 'NoSuchShader'"), std::string::npos);
    }
    try {
        // The unknown name is in the vertex stage and the fragment stage is valid, so the message
        // has to name the stage as well as the shader.
        graphics->shaders().Add("Broken",
                                "#ifdef VERTEX\nvoid main() { gl_Position = nope; }\n#endif\n"
                                "#ifdef FRAGMENT\nout vec4 c; void main() { c = vec4(1); }\n#endif\n");
        // Unlike ADD_FAILURE, this returns from the test at once, so the checks further down do
        // not run.
        FAIL();
    } catch (const GraphicsError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken (vertex) does not compile"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Shader::Find("SpriteEffect")->HasProperty("_FlashAmount"));  // per vertex, not a uniform
    struct Fault {
        const char* source;
        const char* message;
    };
    // This tail follows every faulty head below. Its _Color uniform is what the last case clashes
    // with, by declaring the same name per-vertex.
    const std::string fragment =
        "#ifdef FRAGMENT\nuniform vec4 _Color;\nout vec4 c; void main() { c = _Color; }\n#endif\n";
    const Fault faults[] = {
        {"#pragma blend sideways\n", "unknown blend mode 'sideways'"},
        {"#include SpriteVertex.inc\n", "Fault:1: include needs a path in double quotes"},
        {"\n#include \"Nowhere.inc\"\n", "Fault:2: no file 'Nowhere.inc' to include"},
        {"#pragma per-vertex _A\n#pragma per-vertex _B\n", "only one property can be per-vertex, and '_A' is"},
        {"#pragma per-vertex _Color\n#include \"SpriteVertex.inc\"\n",
         "'_Color' is per-vertex and cannot be a uniform"},
    };
    for (const Fault& f : faults) {
        try {
            graphics->shaders().Add("Fault", f.source + fragment);
            ADD_FAILURE() << f.source;
        } catch (const GraphicsError& e) {
            EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace drawing
