// A renderer's property overrides: the whole renderer's and one material slot's.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace {

using enginetest::EngineTest;

TEST_F(EngineTest, ASlotsOverrideDrawsOverTheRenderersAndTheMaterials) {
    auto* renderer = engine::GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
    renderer->materials.resize(2);
    renderer->materials[1].SetTexture("_BaseMap", {"numbers"});
    engine::MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", {"skin"});
    // Only slot 0 gets the block, so slot 1 falls back to its material's "numbers". Slot 5 is past
    // the two materials and answers with an empty name instead of failing.
    renderer->SetPropertyBlock(block, 0);
    EXPECT_EQ(renderer->GetShownTexture("_BaseMap", 0).name, "skin");
    EXPECT_EQ(renderer->GetShownTexture("_BaseMap", 1).name, "numbers") << "another slot keeps its material";
    EXPECT_EQ(renderer->GetShownTexture("_BaseMap", 5).name, "") << "a slot the renderer lacks";

    engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read, 0);
    EXPECT_EQ(read.GetTexture("_BaseMap").name, "skin");
    // The block still holds "skin" from the read above. Reading a slot without an override has to
    // empty it, not leave the old values.
    renderer->GetPropertyBlock(read, 1);
    EXPECT_TRUE(read.isEmpty());

    engine::MaterialPropertyBlock whole;
    whole.SetTexture("_BaseMap", {"override"});
    // Without a slot index the block covers the whole renderer. It beats the material of slot 1
    // but not the block set on slot 0.
    renderer->SetPropertyBlock(whole);
    EXPECT_EQ(renderer->GetShownTexture("_BaseMap", 1).name, "override");
    EXPECT_EQ(renderer->GetShownTexture("_BaseMap", 0).name, "skin") << "the slot's own override comes first";
}

}  // namespace
