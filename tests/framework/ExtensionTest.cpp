/*
 * Checks helpers that search and extend a tree of scene objects, turn points, and set an image's
 * alpha. The fixture builds a root with two children, the first of which has a leaf below it.
 * Tests put components on chosen objects and compare addresses, which shows whether something was
 * found or made anew.
 */
#include "framework/Common/Extension.h"

#include "engine/drawing/MeshFilter.h"
#include "engine/scene/MeshCollider.h"
#include "engine/widgets/ImageWidget.h"
#include "framework/Common/ComponentRegistry.h"
#include "tests/support/Raises.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Dunmoral::Extension;
using namespace Engine;
using Testing::IsNear;

struct Tag : Component {};

struct ExtensionTest : testing::Test, Testing::TestRuntime {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& first = root.CreateChild("First");
    SceneObject& leaf = first.CreateChild("Leaf");
    SceneObject& second = root.CreateChild("Second");
};

TEST_F(ExtensionTest, LooksUpAndDownTheTree) {
    // Listed parent first and branch by branch, the order in which the search below must find
    // them.
    const std::vector tags{&GetOrAddComponent<Tag>(root), &GetOrAddComponent<Tag>(leaf),
                           &GetOrAddComponent<Tag>(second)};
    EXPECT_EQ(&GetOrAddComponent<Tag>(root), tags[0]);
    // The search upwards starts at the parent: the leaf's own tag is passed over, and the root
    // finds nothing.
    EXPECT_EQ(GetComponentInParentLoop<Tag>(leaf), tags[0]);
    EXPECT_EQ(GetComponentInParentLoop<Tag>(root), nullptr);

    std::vector<Tag*> found;
    GetComponentsInChildrenLoop(root, found);
    EXPECT_EQ(found, tags);
}

TEST_F(ExtensionTest, AddsAComponentByNameOnce) {
    const Component& filter = AddComponentByString(root, "MeshFilter");
    EXPECT_EQ(root.GetComponent<MeshFilter>(), &filter);
    // With or without its namespace, the name leads to the component already there.
    EXPECT_EQ(&AddComponentByString(root, "Engine::MeshFilter"), &filter);
    EXPECT_RAISES(AddComponentByString(root, "Nothing"), "No kind of component is named 'Nothing'.");

    // A type defined outside the registry can be added by name only after it is registered.
    Dunmoral::ComponentRegistry::Register<Tag>();
    AddComponentByString(root, "Tag");
    EXPECT_NE(root.GetComponent<Tag>(), nullptr);
}

TEST_F(ExtensionTest, AddsCollidersWhereThereIsAMeshAndNoneYet) {
    const auto mesh = std::make_shared<Mesh>();
    root.AddComponent<MeshFilter>().mesh = mesh;
    // Only the leaf qualifies: the root already has a collider, and the first child's filter holds
    // no mesh.
    root.AddComponent<Collider>();
    first.AddComponent<MeshFilter>();
    leaf.AddComponent<MeshFilter>().mesh = mesh;

    AddMeshFilterColliderLoop(root, false);

    std::vector<MeshCollider*> added;
    GetComponentsInChildrenLoop(root, added);
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(&added[0]->Object(), &leaf);
    EXPECT_EQ(added[0]->sharedMesh, mesh);
    EXPECT_FALSE(added[0]->enabled);
}

TEST_F(ExtensionTest, TurnsAndMovesAPoint) {
    // A quarter turn about z takes (1, 0, 0) to (0, 1, 0), and the centre (5, 0, 0) is added
    // afterwards.
    EXPECT_THAT(ToAngle({1, 0, 0}, 90, {5, 0, 0}, {0, 0, 1}), IsNear(QVector3D(5, 1, 0)));
    // The turn that takes forward to the direction of travel, here +x, takes (1, 0, 0) to (0, 0,
    // -1); the starting point is then added.
    EXPECT_THAT(FromToMoveRotation({1, 0, 0}, {2, 0, 0}, {3, 0, 0}), IsNear(QVector3D(2, 0, -1)));
    EXPECT_THAT(FromToMoveRotation({0, 0, 1}, {}, {0, 0, -1}), IsNear(QVector3D(0, 0, -1)));
    // Without a direction of travel the point is not turned.
    EXPECT_THAT(FromToMoveRotation({1, 2, 3}, {}, {}), IsNear(QVector3D(1, 2, 3)));
}

TEST_F(ExtensionTest, SetAlphaKeepsTheTint) {
    ImageWidget image;
    SetAlpha(image, 0.2F);
    // 0.2 · 255 = 51, which is 33 in hex.
    EXPECT_EQ(image.Color().name(QColor::HexArgb), "#33ffffff");
    image.SetColor(Qt::red);
    SetAlpha(image, 0.2F);
    EXPECT_EQ(image.Color().name(QColor::HexArgb), "#33ff0000");
}

} // namespace
