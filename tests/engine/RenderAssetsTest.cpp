// The text forms of shaders, materials and models, and what damaged ones do.
#include <filesystem>

#include "engine/render/MeshRenderer.h"
#include "tests/engine/RenderFixture.h"

namespace engine {
namespace {

using RenderAssets = RenderFixture;

TEST_F(RenderAssets, EveryPassOfEveryShaderInTheContentCompiles) {
  const std::string folder = support::SourceFolder() + "/content/shaders/";
  const Ref<RenderTexture> target = RenderTexture::Create(4, 4);
  int passes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".shader") continue;

    // A file next to the shader wins over one of the same name in the root of the shader folder.
    const auto readInclude = [&](std::string_view name) {
      const std::optional<std::string> beside = Files::Read(file.path().parent_path() / name);
      return beside ? beside : Files::Read(folder + std::string(name));
    };
    const std::string text = Files::Read(file.path()).value();
    const Ref<Material> material = Material::Create(Shader::Parse(text, readInclude));
    const std::vector<ShaderKeyword> keywords = ShaderSource::Parse(text, readInclude).keywords;
    for (int pass = 0; pass < material->GetShader()->PassCount(); ++pass, ++passes) {
      Rendering::Blit(Texture::White(), target.Get(), material.Get(), pass);
      // The pass was just drawn with the keywords off. Now each one is turned on alone, along with
      // the property that governs it, if it has one. Both are reset afterwards so that the next
      // round starts clean. Combinations of keywords are not tried.
      for (const auto& [keyword, property, perRendererIndex] : keywords) {
        Shader::SetKeyword(keyword, true);
        if (!property.empty()) material->SetFloat(property, 1);
        Rendering::Blit(Texture::White(), target.Get(), material.Get(), pass);
        Shader::SetKeyword(keyword, false);
        if (!property.empty()) material->SetFloat(property, 0);
      }
    }
  }
  // Without this, a wrong or empty folder would pass, as the loop would have nothing to draw.
  EXPECT_GT(passes, 0);
}

TEST_F(RenderAssets, IncludesNestAndMaterialsSetTheirValuesAndTextures) {
  // The two files include each other, so parsing ends only if a file that has already been
  // included is not read again.
  const auto readInclude = [](std::string_view name) -> std::string {
    return name == "_a.glsl" ? "#include \"_b.glsl\"\n@property texture _Mask = 0 0 0 1"
                             : "#include \"_a.glsl\"\n@property color _Tint = 1 0 0 1";
  };
  Shader::Parse(R"(
    @name Test/With Includes
    #include "_a.glsl"
    @fragment
    void main() { o_color = _Tint + texture(_Mask, v_uv); })",
                readInclude);
  // Gives blue for whatever path is asked, so blue in the picture proves that the material's
  // texture line was followed.
  const auto findTexture = [](std::string_view) { return &Texture::Solid(kBlue); };
  Add<MeshRenderer>({-1, 0, 0})->SetSharedMaterial(Material::Parse("shader Test/With Includes"));
  Add<MeshRenderer>({1, 0, 0})->SetSharedMaterial(Material::Parse(
      "# note\nshader Test/With Includes\ncolor _Tint = 0 1 0 1\ntexture _Mask = any/path", findTexture));

  Draw();
  // The first material keeps the defaults: red plus the black mask stays red. The second adds its
  // green tint to the blue texture, which gives 0, 255, 255.
  EXPECT_EQ(At(-1, 0), kRed);
  EXPECT_EQ(At(1, 0), Color32(0, 255, 255));
}

TEST_F(RenderAssets, KeywordsChooseTheCodeThatIsCompiledFromFrameToFrame) {
  // DARK is declared here and again in the shader itself, and the repetition must do no harm.
  const auto readInclude = [](std::string_view) -> std::string { return "@keyword DARK"; };
  Shader::Parse(R"(
    @name Test/With Keywords
    #include "_dark.glsl"
    @keyword DARK
    @keyword BLUE
    @fragment
    void main() {
    #if defined(DARK)
      o_color = vec4(0.0, 1.0, 0.0, 1.0);
    #elif defined(BLUE)
      o_color = vec4(0.0, 0.0, 1.0, 1.0);
    #else
      o_color = vec4(1.0, 0.0, 0.0, 1.0);
    #endif
    })",
                readInclude);
  Add<MeshRenderer>()->SetSharedMaterial(Material::Parse("shader Test/With Keywords"));

  // Keywords are global, so each call sets both rather than rely on what the last one left.
  const auto drawnWith = [&](bool isDark, bool isBlue) {
    Shader::SetKeyword("DARK", isDark);
    Shader::SetKeyword("BLUE", isBlue);
    Draw();
    return At(0, 0);
  };
  EXPECT_EQ(drawnWith(false, false), kRed);
  EXPECT_EQ(drawnWith(true, false), kGreen);
  EXPECT_EQ(drawnWith(false, true), kBlue);
  // With both on, DARK wins because its branch is tested first.
  EXPECT_EQ(drawnWith(true, true), kGreen);
  // Going back to the first state checks that the earlier code is chosen again, and it leaves both
  // keywords off for later tests.
  EXPECT_EQ(drawnWith(false, false), kRed);
  EXPECT_FALSE(Shader::IsKeywordOn("DARK"));
}

TEST_F(RenderAssets, AKeywordWithAPropertyIsOnForTheBatchesWhereSomeRendererSetsIt) {
  const Ref<Material> material = Material::Create(Shader::Parse(R"(
    @name Test/Lifted
    @property float _Lift = 0 per-renderer
    @keyword LIFTED when _Lift
    @fragment
    void main() {
    #ifdef LIFTED
      o_color = vec4(_Lift, 1.0 - _Lift, 0.0, 1.0);
    #else
      o_color = vec4(0.0, 0.0, 1.0, 1.0);
    #endif
    })"));
  const Ref<Sprite> square = Square(kWhite);
  const Handle<SpriteRenderer> plain = Show(square, {-1, 0, 0});
  const Handle<SpriteRenderer> lifted = Show(square, {1, 0, 0});
  plain->SetSharedMaterial(material);
  lifted->SetSharedMaterial(material);

  Draw();
  // No renderer sets _Lift yet, so LIFTED is off and both squares take the blue branch.
  EXPECT_EQ(At(-1, 0), kBlue);
  EXPECT_EQ(At(1, 0), kBlue);

  PropertyBlock block;
  block.SetFloat("_Lift", 1);
  lifted->SetPropertyBlock(block);
  Draw();
  // One renderer's value turns the keyword on for the whole batch, and the two squares still share
  // a single draw call. The plain one then runs the lifted code with _Lift 0, which is green, and
  // the other with 1, which is red.
  EXPECT_EQ(Rendering::DrawCalls(), 1);
  EXPECT_EQ(At(-1, 0), kGreen);
  EXPECT_EQ(At(1, 0), kRed);
}

TEST_F(RenderAssets, DamagedOnesAreLoggedOnceAndDrawNothing) {
  // In turn: no text at all, an unknown blend mode, an include with no reader to find it, and an
  // unknown directive.
  for (const char* text : {"", "@name A\n@blend sideways", "@name A\n#include \"_gone.glsl\"", "@name A\n@vertexx"}) {
    Add<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Parse(text)));
    EXPECT_EQ(log.Take("Damaged shader"), 1) << text;
  }
  // In turn: no text, a shader that does not exist, a property the shader lacks, and a colour that
  // is not a number.
  for (const char* text :
       {"", "shader Gone", "shader UI/Default\nfloat _No = 1", "shader Plain/Color\ncolor _Color = x"}) {
    Add<MeshRenderer>()->SetSharedMaterial(Material::Parse(text));
    EXPECT_EQ(log.Take("Damaged material"), 1) << text;
  }
  // In turn: a vertex with two coordinates, a face that names vertex 2 of 1, and a face that names
  // texture coordinates the model does not have.
  for (const char* text : {"v 1 2", "v 0 0 0\nf 1 1 2", "v 0 0 0\nf 1/1 1/1 1/1"}) {
    Add<MeshRenderer>()->SetMesh(Mesh::Parse(text));
    EXPECT_EQ(log.Take("Damaged model"), 1) << text;
  }
  Show(Sprite::Create(Texture::FromBytes("no picture")));
  // A PNG's signature and header chunk take 33 bytes, so cutting at 40 leaves a valid size without
  // the pixels.
  Show(Sprite::Create(Texture::FromBytes(Bitmap(64, 64, kRed).EncodePng().substr(0, 40))));
  Add<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Parse("@name Test/Bad\n@fragment\nnonsense")));

  // Two frames are drawn so that a message repeated per frame would be counted twice below.
  Draw();
  Draw();
  EXPECT_EQ(log.Take("Damaged image"), 2);
  EXPECT_EQ(log.Take("'Test/Bad' does not compile"), 1);
  // The damaged objects all sit at the origin, so anything they drew would show here.
  EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(RenderAssets, CombinedMeshesKeepTheirPlacesAndMaterials) {
  Mat4 shifted;
  // The fourth column of the matrix holds the translation, so the second quad moves 2 units to the
  // right.
  shifted[3].x = 2;
  const Mesh::Placed parts[] = {{&Mesh::UnitQuad(), Mat4()}, {&Mesh::UnitQuad(), shifted}};
  const Handle<MeshRenderer> renderer = Add<MeshRenderer>();
  // Unmerged, each part stays a submesh with a material slot of its own. Both slots hold the same
  // material, so only the property block at index 1 can tint the second quad.
  renderer->SetMesh(Mesh::Combine(parts, /*mergeSubMeshes=*/false));
  renderer->SetSharedMaterials({&Material::PlainColor(), &Material::PlainColor()});
  PropertyBlock block;
  block.SetColor("_Color", Color::Red());
  renderer->SetPropertyBlock(block, /*materialIndex=*/1);

  Draw();
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(2, 0), kRed);
  // The quads are centred on 0 and 2 and reach from -0.5 to 2.5, which makes 3.
  EXPECT_EQ(renderer->WorldBounds().Size(), Vec3(3, 1, 0));
}

}  // namespace
}  // namespace engine
