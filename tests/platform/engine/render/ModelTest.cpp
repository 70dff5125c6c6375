/*
 * Checks the geometry of models, the shadows they cast and how they are grouped into draws. Markup
 * is spawned into the fixture's world, and the meshes that come out are measured by volume,
 * bounds, triangle count or the ground points they shade. The shadow tests compare the ground
 * shaded by a full triangle list with that of a reduced one. The grouping tests work over time:
 * frames run, ModelGroups updates in each and then collects for a camera, and whether a model is
 * baked, drawn with its stretch or left to MeshBatches depends on how long it and the view have
 * held.
 */
#include "platform/engine/render/Model.h"

#include <gmock/gmock.h>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshBatches.h"
#include "platform/engine/render/ModelGroups.h"
#include "platform/engine/render/RenderFixture.h"
#include "platform/engine/render/ShadowOutline.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

namespace Engine {
namespace {

class ModelTest : public RenderFixture {
 protected:
  // Each call spawns one more object, and it stays in m_World, so a test may hold on to the
  // reference. Bad markup throws from here, which is why the error tests wrap the call in a
  // lambda.
  const Mesh& Build(const std::string& shapes) {
    return *Spawn("", "<Model>" + shapes + "</Model>").Get<Model>()->GetMesh();
  }
};

/// Comes out right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  // Shifts the mesh off the origin. A closed surface has the same volume wherever it stands, but a
  // hole leaves an error that grows with its plane's distance from the origin, so a hole whose
  // plane went through the origin would go unnoticed.
  const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position + Vec3(1, 2, 3); };
  float volume = 0;
  // Each triangle spans a signed tetrahedron with the origin. Those facing away from the origin
  // add and those facing it subtract, which cancels the space outside the shape. A triangle wound
  // the wrong way shifts the sum by twice its share.
  for (size_t i = 0; i < mesh.Indices().size(); i += 3)
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndHoldsItsVolume) {
  constexpr float Pi = 3.14159f;
  // Where facets are few, the volume is that of the facets: four rings give the torus tube a
  // square section of 2 x 0.5 x 0.5 = 0.5, swept along 2 x Pi x 2, so 2 x Pi. The scale of -1 1 2
  // doubles the box of 6 to 12 and mirrors it; without a flipped winding it would come out as -12.
  // The notched extrusion covers 3 x 3 - 1 x 2 = 7, times its height of 2.
  const std::pair<const char*, float> cases[] = {
      {"<Box size='1 2 3'/>", 6},
      {"<Box size='2' round='0.2'/>", 7.79f},
      {"<Box size='1 2 3' scale='-1 1 2' rotate='10 20 30' faceted='true'/>", 12},
      {"<Cylinder radius='1' height='2' sides='64'/>", 2 * Pi},
      {"<Cylinder radius='1' height='2' sides='64' arc='90'/>", Pi / 2},
      {"<Cone radius='1' height='3' sides='64'/>", Pi},
      {"<Sphere radius='1' sides='64'/>", 4 * Pi / 3},
      {"<Sphere radius='1' sides='4' rings='2'/>", 4.f / 3},
      {"<Torus radius='2' tube='0.5' sides='64' rings='4'/>", 2 * Pi},
      {"<Torus radius='2' tube='0.5' sides='64' arc='180'/>", Pi * Pi / 2},
      {"<Lathe points='1 0, 1 1, 2 1, 2 0' sides='64'/>", 3 * Pi},
      {"<Extrusion points='0 0, 0 1, 0 3, 1 3, 1 1, 2 1, 2 3, 3 3, 3 0' height='2'/>", 14},
      {"<Extrusion points='0 0, 4 0, 4 4, 0 4' smooth='1' round='0.1'/>", 13.96f},
  };
  // One percent leaves room for facets: a circle of 64 sides covers 3.1365 rather than 3.1416,
  // about 0.16 percent short.
  for (const auto& [shape, volume] : cases) EXPECT_NEAR(Volume(Build(shape)), volume, volume / 100) << shape;
}

TEST_F(ModelTest, ShapesWithoutCapsKeepOnlyTheirOutsideFacingOutwards) {
  // A side takes two triangles, or one where it runs to a point on the axis: eight sides give 16,
  // and the lathe's six sides give 12 for the straight part and 6 for the tip. The same outline
  // listed upwards and downwards must face outwards both times. With an arc, the cut faces are
  // gone as well as the ends.
  const std::pair<const char*, size_t> cases[] = {
      {"<Cylinder radius='1' height='2' sides='8' caps='false'/>", 16},
      {"<Cylinder radius='1' top='0.5' height='2' sides='6' arc='180' caps='false'/>", 12},
      {"<Cone radius='1' height='0.2' sides='4' arc='180' caps='false'/>", 4},
      {"<Lathe points='1 0, 1 1, 0 2' sides='6' caps='false'/>", 18},
      {"<Lathe points='0 2, 1 1, 1 0' sides='6' caps='false'/>", 18},
  };
  for (const auto& [shape, triangles] : cases) {
    const Mesh& mesh = Build(shape);
    EXPECT_EQ(mesh.TriangleCount(), triangles) << shape;
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
      const Vec3 middle = (corner(i) + corner(i + 1) + corner(i + 2)) / 3.f;
      const Vec3 face = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
      // The shapes stand around the y axis, so a triangle faces outwards when its normal leans the
      // same way as its middle lies from that axis. Height is left out of it, so that the shallow
      // cone, whose normals point mostly up, is judged by its sideways lean alone.
      EXPECT_GT(glm::dot(face, Vec3(middle.x, 0, middle.z)), 0) << shape << " triangle " << i / 3;
    }
  }
}

TEST_F(ModelTest, GroupsPlaceRepeatAndColourTheirShapes) {
  // The unit boxes at z 0, 2 and 4 reach from -0.5 to 4.5. Doubled, that is -1 to 9, and the
  // quarter turn about y lays it along +x; the height of -1 to 1 is then lifted by 10. Placing
  // before scaling or turning would give other bounds.
  const Mesh& mesh = Build(
      "<Group at='0 10 0' rotate='0 90 0' scale='2' color='#FF0000'><Box repeat='3' step='0 0 2'/></Group>");
  EXPECT_LT(glm::distance(mesh.LocalBounds().min, Vec3(-1, 9, -1)), 1e-4f);
  EXPECT_LT(glm::distance(mesh.LocalBounds().max, Vec3(9, 11, 1)), 1e-4f);
  for (const Mesh::Vertex& vertex : mesh.Vertices())
    ASSERT_THAT(vertex.color, testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(ModelTest, AnExtrusionsTopIsLeftOpenOverWhatItsCoverHides) {
  // Each top lies 0.5 high; the part of it that is hidden is left out of its area.
  const std::pair<const char*, float> cases[] = {
      {"<Extrusion points='0 0, 6 0, 6 6, 0 6' hidden='2 2, 4 2, 4 4, 2 4'/>", 36 - 4},
      {"<Extrusion points='0 0, 6 0, 6 6, 0 6' round='0.5' hidden='1 1, 3 1, 3 2, 2 2, 2 3, 1 3'/>", 25 - 3},
      {"<Extrusion points='0 0, 8 0, 8 8, 4 8, 4 2, 2 2, 2 8, 0 8' hidden='5 1, 7 1, 7 7, 5 7'/>", 52 - 12},
      {"<Extrusion points='0 0, 8 0, 8 8, 4 8, 4 2, 2 2, 2 8, 0 8' hidden='0.5 3, 1.5 3, 1.5 7, 0.5 7'/>",
       52 - 4},
  };
  // The flat area is the outline less its rounded rim and the hidden part. With round 0.5 the 6 x
  // 6 square keeps 5 x 5 = 25, and the L-shaped cover takes 2 + 1 = 3. The U covers 8 x 8 - 2 x 6
  // = 52.
  for (const auto& [shape, flat] : cases) {
    const Mesh& mesh = Build(shape);
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    float top = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
      const Vec3 face = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
      // Demanding all three corners at the top drops the walls and the rounded rim, whose
      // triangles reach lower.
      if (corner(i).y > 0.49f && corner(i + 1).y > 0.49f && corner(i + 2).y > 0.49f)
        top += glm::length(face) / 2;
    }
    EXPECT_NEAR(top, flat, 0.01f) << shape;
  }
  // Rounding by 0.5 leaves the top flat only from 0.5 inwards, so a cover that starts at 0.2
  // reaches over the rim and is refused.
  EXPECT_THAT(
      [&] { Build("<Extrusion points='0 0, 4 0, 4 4, 0 4' round='0.5' hidden='0.2 0.2, 2 0.2, 2 2'/>"); },
      testing::ThrowsMessage<AssetError>(testing::HasSubstr("'hidden'")));
}

TEST_F(ModelTest, BadShapesAreLoadErrorsWithTheirLine) {
  for (const std::string shape :
       {"<Blob/>", "<Box radius='1'/>", "<Sphere sides='0'/>", "<Sphere radius='0'/>", "<Sphere rings='1'/>",
        "<Torus rings='2'/>", "<Cone height='-1'/>", "<Lathe/>", "<Extrusion points='0 0, 1 1'/>"}) {
    // The line break after the group's tag puts the shape on the second line, so an error that
    // named the line of the model or the group would fail here.
    EXPECT_THAT([&] { Build("<Group>\n" + shape + "</Group>"); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("text:2")))
        << shape;
  }
}

TEST_F(ModelTest, EqualModelsShareABatchAndUnseenOnesAreLeftOut) {
  const Camera& camera = *Spawn("at='0 0 -10'", "<Camera layers='Default'/>").Get<Camera>();
  // Of these eight only the first three count. The box at 5.4 still reaches into the view and the
  // one at 5.6 does not; the rest are behind the camera, inactive, on a layer it does not show, or
  // scaled to nothing.
  for (const char* placement : {"at='-1 0 0'", "at='1 0 0'", "at='0 5.4 0'", "at='0 5.6 0'", "at='0 0 -20'",
                                "active='false'", "layer='UIModel'", "scale='0'"})
    Spawn(placement, "<Model><Box/></Model>");
  Spawn("at='0 0 1'", "<Model><Sphere color='#FFFFFF80'/></Model>");
  Spawn("at='0 0 2'", "<Model tint='#80808080'><Box/></Model>");

  MeshBatches batches;
  batches.CollectVisible(camera, ModelGroups(ModelGroups::Pass::Seen, 64));
  ASSERT_EQ(batches.Solid().size(), 1u);
  EXPECT_EQ(batches.Solid()[0].count, 3);
  ASSERT_EQ(batches.Translucent().size(), 2u);
  // The tinted box at z 2 lies behind the sphere at z 1, so it leads the list. It uses the same
  // mesh as the solid boxes, yet its tint keeps it out of their batch.
  EXPECT_EQ(batches.Translucent()[0].mesh, batches.Solid()[0].mesh) << "the farther one comes first";
}

/// Which of the points are covered by the triangles that face up once pressed onto the floor along the sun,
/// as the shadow pass draws them.
std::vector<bool> Shaded(const Mesh& mesh, std::span<const Mesh::Index> triangles, const Mat4& world,
                         Vec3 sun, float floor, std::span<const Vec2> points) {
  // Slides a corner along the sun until it meets the floor. From (0, 2, 0) with the sun along
  // (0.25, -0.8, 0.55) and the floor at 0, the factor is -2 / -0.8 = 2.5 and the corner lands at x
  // 0.625, z 1.375. The sun must not be level, since its y is divided by.
  const auto pressed = [&](Mesh::Index i) {
    const Vec3 at = Vec3(world * Vec4(mesh.Vertices()[i].position, 1));
    const Vec3 onFloor = at + sun * ((floor - at.y) / sun.y);
    return Vec2(onFloor.x, onFloor.z);
  };
  // Positive for a face up, as a mesh's upper face runs.
  const auto turn = [](Vec2 a, Vec2 b, Vec2 c) {
    // The y of each Vec2 holds a world z, which makes this the upward part of the triangle's
    // normal.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
  };
  std::vector<bool> shaded(points.size(), false);
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const Vec2 a = pressed(triangles[t]), b = pressed(triangles[t + 1]), c = pressed(triangles[t + 2]);
    // Skips triangles that face down as well as those pressed to a line, whose turn is zero.
    if (turn(a, b, c) <= 0) continue;
    // Points on an edge count as inside, so the seam between two neighbouring triangles leaves no
    // gap.
    for (size_t p = 0; p < points.size(); ++p)
      if (turn(a, b, points[p]) >= 0 && turn(b, c, points[p]) >= 0 && turn(c, a, points[p]) >= 0)
        shaded[p] = true;
  }
  return shaded;
}

/// A sun from one side, and a placement above the floor turned every way, for shadows of every shape.
Vec3 SlantingSun() {
  return glm::normalize(Vec3(0.25f, -0.8f, 0.55f));
}
Mat4 Turned() {
  return glm::rotate(glm::translate(Mat4(1), Vec3(0.3f, 2, -0.2f)), 0.7f, glm::normalize(Vec3(1, 2, 0)));
}
/// Points on the ground around those shadows, a few hundredths of a unit apart.
std::vector<Vec2> GroundPoints() {
  std::vector<Vec2> points;
  for (float x = -4; x <= 4; x += 0.0371f)
    for (float z = -4; z <= 4; z += 0.0437f) points.emplace_back(x, z);
  return points;
}

TEST_F(ModelTest, AConvexShapeAboveTheFloorCastsItsShadowByItsOutlineAlone) {
  const Vec3 sun = SlantingSun();
  const Mat4 turned = Turned();
  // The outlined cases are convex, or made of convex pieces as the group with its sphere and box
  // is. The others have a hole, a waist, a notch or an open end, and the last box stands from -0.5
  // to 1.5 and so cuts through the floor at 0.06.
  const struct {
    std::string shapes;
    Mat4 world;
    bool outlined;
  } cases[] = {
      {"<Box size='1 2 0.5' round='0.1'/>", turned, true},
      {"<Sphere radius='0.8'/>", turned, true},
      {"<Cone radius='0.6' height='1.5' sides='9'/>", turned, true},
      {"<Cylinder radius='0.6' top='0.3' arc='120'/>", turned, true},
      {"<Lathe points='0 0, 1 0.3, 0.6 1, 0 1.2'/>", turned, true},
      {"<Extrusion points='0 0, 1 0, 0.5 1' height='0.4' round='0.1'/>", turned, true},
      {"<Group faceted='true'><Sphere radius='0.5' at='0 0.2 0'/></Group><Box at='1 0 0'/>", turned, true},
      {"<Torus radius='0.6' tube='0.2'/>", turned, false},
      {"<Lathe points='0 0, 1 0, 0.2 0.5, 1 1, 0 1'/>", turned, false},
      {"<Cylinder radius='0.6' arc='270'/>", turned, false},
      {"<Cylinder radius='0.6' caps='false'/>", turned, false},
      {"<Box size='1 2 1'/>", glm::translate(Mat4(1), Vec3(0, 0.5f, 0)), false},
  };
  const std::vector<Vec2> points = GroundPoints();
  for (const auto& [shapes, world, outlined] : cases) {
    const Mesh& mesh = Build(shapes);
    const std::vector<Mesh::Index> casting = ShadowTriangles(mesh, world, sun, 0.06f);
    const std::vector<bool> whole = Shaded(mesh, mesh.Indices(), world, sun, 0.06f, points);
    const std::vector<bool> outline = Shaded(mesh, casting, world, sun, 0.06f, points);
    // Guards the comparison below, which two empty shadows would also pass.
    ASSERT_GT(std::ranges::count(whole, true), 100) << shapes;
    // A few points may differ, since an outline's edges can round differently from those of the
    // triangles it replaces.
    EXPECT_LE(std::ranges::count_if(std::views::iota(0u, points.size()),
                                    [&](size_t p) { return whole[p] != outline[p]; }),
              4)
        << shapes << ": the same ground is shaded";
    // A convex shape must shrink to less than a third of its triangles; for the others it is
    // enough that the list does not grow.
    if (outlined)
      EXPECT_LT(3 * casting.size(), mesh.Indices().size()) << shapes;
    else
      EXPECT_LE(casting.size(), mesh.Indices().size()) << shapes;
  }
}

TEST_F(ModelTest, TrianglesThatOthersCoverOnTheFloorCastNothingOfTheirOwn) {
  const Vec3 sun = SlantingSun();
  const Mat4 turned = Turned();
  const struct {
    std::string shapes;
    bool overlaps;
  } cases[] = {
      {"<Torus radius='0.6' tube='0.2'/>", false},
      {"<Lathe points='0 0, 1 0, 0.2 0.5, 1 1, 0 1'/>", true},
      {"<Box size='2 0.4 2'/><Box at='0.2 0.6 0' size='0.5 0.8 0.5'/><Sphere at='-0.5 0.5 0.4' "
       "radius='0.3'/>",
       true},
      {"<Sphere radius='0.8'/>", false},
  };
  const std::vector<Vec2> points = GroundPoints();
  for (const auto& [shapes, overlaps] : cases) {
    const Mesh& mesh = Build(shapes);
    const std::vector<Mesh::Index> casting = ShadowTriangles(mesh, turned, sun, 0.06f);
    // Works on the list that ShadowTriangles has already reduced, so the two steps run in this
    // order.
    const std::vector<Mesh::Index> uncovered = UncoveredTriangles(mesh, casting, turned, sun, 0.06f);
    // No tolerance here: the triangles are only picked from, not replaced, so every point must
    // agree. Where nothing overlaps, the list has to come back unchanged, order included.
    EXPECT_EQ(Shaded(mesh, casting, turned, sun, 0.06f, points),
              Shaded(mesh, uncovered, turned, sun, 0.06f, points))
        << shapes << ": the same ground is shaded";
    if (overlaps)
      EXPECT_LT(uncovered.size(), casting.size()) << shapes;
    else
      EXPECT_EQ(uncovered, casting) << shapes;
  }
}

TEST_F(ModelTest, OnlyATriangleCoveredWholeIsLeftOut) {
  // Flat triangles over the floor, pressed straight down. Two wide ones cover a third all but a small
  // corner at (2, 2) that its middle and corners do not reach; a fourth covers that corner in the second
  // case.
  const auto covers = [](bool whole) {
    Mesh mesh;
    const auto add = [&](std::array<Vec2, 3> corners) {
      // Face up on the floor, the corners turn from +z towards +x.
      if ((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
              (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x) >
          0)
        std::swap(corners[1], corners[2]);
      std::array<Mesh::Index, 3> at{};
      // Each triangle gets three vertices of its own, so dividing a vertex index by three gives
      // back the number of the triangle.
      for (size_t i = 0; i < 3; ++i) at[i] = mesh.AddVertex({corners[i].x, 1, corners[i].y}, {0, 1, 0});
      mesh.AddTriangle(at[0], at[1], at[2]);
    };
    // Triangle 0 is the one in question. The next two cover it up to y 1.9 and up to x 1.9, which
    // leaves the sliver between (1.9, 1.9), (2.1, 1.9) and (1.9, 2.1) along its long edge.
    // Triangle 3 lies wholly under the others.
    add({Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)});
    add({Vec2(-1, 1.9f), Vec2(6, 1.9f), Vec2(2.5f, -6)});
    add({Vec2(1.9f, -1), Vec2(1.9f, 6), Vec2(-6, 2.5f)});
    add({Vec2(0.5f, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 1)});
    // Spans x and y from 1.8 up to the line x + y = 4.2, which takes in the whole sliver.
    if (whole) add({Vec2(1.8f, 1.8f), Vec2(2.4f, 1.8f), Vec2(1.8f, 2.4f)});
    return mesh;
  };
  const auto kept = [](const Mesh& mesh) {
    const std::vector<Mesh::Index> uncovered =
        UncoveredTriangles(mesh, mesh.Indices(), Mat4(1), Vec3(0, -1, 0), 0);
    std::vector<int> triangles;
    for (size_t i = 0; i < uncovered.size(); i += 3) triangles.push_back(static_cast<int>(uncovered[i] / 3));
    return triangles;
  };
  // Testing only corners and middle would drop triangle 0 here too, and light would show at the
  // sliver. With the fifth triangle, number 4, it goes as well as number 3.
  EXPECT_THAT(kept(covers(false)), testing::ElementsAre(0, 1, 2));
  EXPECT_THAT(kept(covers(true)), testing::ElementsAre(1, 2, 4));
}

class ModelGroupsTest : public RenderFixture {
 protected:
  /// Runs frames, following the models in each, and collects what the camera sees at the end.
  void Run(int frames) {
    // Groups are updated after the world's frame, so they see where its objects now stand.
    for (int frame = 0; frame < frames; ++frame) {
      m_World.RunFrame();
      m_Groups.Update();
    }
    // The camera collects once per call, after the last frame. A test that needs the view to be
    // seen holding therefore calls Run twice, as one longer run would show it to the groups only
    // once. The batches come last, because they leave out what the groups have taken.
    m_Groups.Collect(*m_Camera, Frustum(m_Camera->WorldToClip()));
    m_Batches.CollectVisible(*m_Camera, m_Groups);
  }

  int Triangles(std::span<const ModelGroups::Draw> draws) const {
    int triangles = 0;
    for (const auto& draw : draws) triangles += draw.instances * draw.mesh->TriangleCount();
    return triangles;
  }

  // Spawning in a member initializer works because the base class has already built m_World and
  // registered the components.
  const Camera* m_Camera = Spawn("at='0 0 -10'", "<Camera orthoSize='12'/>").Get<Camera>();
  ModelGroups m_Groups{ModelGroups::Pass::Seen, 64};
  MeshBatches m_Batches;
};

TEST_F(ModelGroupsTest, FiguresBuiltAlikeAreOneDrawWhoseEachPartKeepsItsOwnPlace) {
  const std::string figure =
      "<Animator><Clip name='idle' length='1'/></Animator><Object name='Body'><Model><Box/></Model></Object>"
      "<Object name='Head' at='0 1 0'><Model><Sphere sides='6'/></Model></Object>";
  SceneObject& first = Spawn("at='-3 0 0'", figure);
  Spawn("at='3 0 0'", figure);
  Spawn("at='0 -3 0'", "<Animator><Clip name='idle' length='1'/></Animator><Model><Box/></Model>");
  // Child 1 is the head, raised from its spawned height of 1 to 2 in the first figure alone.
  first.Child(1).SetLocalPosition({0, 2, 0});
  Run(1);

  const auto draws = m_Groups.FigureDraws();
  ASSERT_EQ(draws.size(), 2u) << "one draw for each kind of figure";
  const auto pair = std::ranges::find(draws, 2, &ModelGroups::Draw::partsPerInstance);
  ASSERT_NE(pair, draws.end());
  EXPECT_EQ(pair->instances, 2);
  // Each vertex names the part whose placement moves it: the first figure's head is higher than the second's.
  std::vector<Vec3> heads;
  for (int instance = 0; instance < 2; ++instance) {
    for (int part = 0; part < 2; ++part) {
      // An instance's parts lie next to each other, so with two parts the second instance starts
      // at firstPart + 2. The w of the three rows is the position; bodies stand at height 0, so a
      // height above 0.5 marks a head.
      const auto& rows = m_Groups.Parts()[pair->firstPart + instance * 2 + part].worldRows;
      if (rows[1].w > 0.5f) heads.push_back({rows[0].w, rows[1].w, rows[2].w});
    }
  }
  ASSERT_EQ(heads.size(), 2u);
  // Sorted by x because the order of the instances within the draw is not part of what is tested.
  std::ranges::sort(heads, {}, [](Vec3 head) { return head.x; });
  EXPECT_EQ(heads[0], Vec3(-3, 2, 0));
  EXPECT_EQ(heads[1], Vec3(3, 1, 0));
  EXPECT_TRUE(m_Batches.Solid().empty()) << "no part is drawn twice";
}

TEST_F(ModelGroupsTest, LastingModelsJoinTheirStretchAreBakedForTheViewAndThoseThatChangeLeaveIt) {
  SceneObject& box = Spawn("at='1 0 0'", "<Model><Box/></Model>");
  SceneObject& other = Spawn("at='2 0 0'", "<Model><Box/></Model>");
  Spawn("at='4 0 0'", "<Model><Sphere color='#FFFFFF80'/></Model>");
  Run(5);
  EXPECT_TRUE(m_Groups.StretchDraws().empty()) << "a new model is drawn alone for a while";
  EXPECT_EQ(m_Batches.Solid()[0].count, 2);

  Run(40);
  EXPECT_TRUE(m_Groups.Baked().visible.empty()) << "still alone, until the view has held for a while";
  EXPECT_EQ(m_Batches.Solid()[0].count, 2);

  // The camera looks along +z: each box's far face is left out, and its sides, seen edge on, may stay.
  Run(40);
  EXPECT_TRUE(m_Groups.StretchDraws().empty());
  ASSERT_TRUE(m_Groups.Baked().mesh);
  // Two boxes of twelve triangles, each without the two of its far face.
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 20);
  EXPECT_TRUE(m_Batches.Solid().empty());
  EXPECT_EQ(m_Batches.Translucent().size(), 1u) << "what is translucent is never merged";

  box.Get<Model>()->SetTint({0.5f, 0.5f, 0.5f, 0.5f});
  Run(1);
  ASSERT_TRUE(m_Groups.Baked().mesh);
  // The translucent tint takes the first box out of the bake, leaving the ten triangles of the
  // other.
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 10);
  EXPECT_EQ(m_Batches.Translucent().size(), 2u);

  // One that moves is drawn with its whole shape, as a part that follows it.
  other.SetLocalPosition({2, 0.5f, 0});
  Run(1);
  EXPECT_TRUE(m_Groups.Baked().visible.empty());
  ASSERT_EQ(m_Groups.StretchDraws().size(), 1u);
  EXPECT_EQ(m_Groups.StretchDraws()[0].mesh->TriangleCount(), 12);
  other.SetLocalPosition({2, 1, 0});
  Run(1);
  EXPECT_EQ(m_Groups.Parts()[m_Groups.StretchDraws()[0].firstPart].worldRows[1].w, 1);
  // Far outside the view. The step after this brings it back, to show that culling does not drop
  // it from its stretch for good.
  other.SetLocalPosition({200, 1, 0});
  Run(1);
  EXPECT_TRUE(m_Groups.StretchDraws().empty()) << "culled where it has gone";
  other.SetLocalPosition({2, 1, 0});
  Run(1);
  ASSERT_EQ(m_Groups.StretchDraws().size(), 1u);
  EXPECT_EQ(m_Groups.StretchDraws()[0].TriangleCount(), 12);

  box.SetActive(false);
  Run(40);
  box.SetActive(true);
  box.Get<Model>()->SetTint({0.5f, 0.5f, 0.5f, 1});
  Run(40);
  Run(40);
  ASSERT_TRUE(m_Groups.Baked().mesh) << "it joins again once it lasts";
  // With the other box, which has kept still all the while.
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 20);
}

TEST_F(ModelGroupsTest, WhatTheOthersHideFromTheViewIsLeftOutUntilWhatHidItLeaves) {
  // The camera looks along +z at a wall with a box behind it, and another box beside it. Each box faces
  // the view with ten triangles, two of them square to it and eight edge on.
  SceneObject& wall = Spawn("at='0 0 0'", "<Model><Box size='4 4 0.5'/></Model>");
  Spawn("at='0 0 3'", "<Model><Box/></Model>");
  Spawn("at='5 0 3'", "<Model><Box/></Model>");
  // The wall ends at x 2, so it hides the box at x 0 but not the one at x 5. Three boxes give 30
  // at first, the hidden front face takes 2 away, and without the wall two boxes leave 20.
  Run(40);
  Run(40);
  ASSERT_TRUE(m_Groups.Baked().mesh);
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 30) << "what is hidden is looked for over the next frames";
  Run(1);
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 28) << "the face of the box behind the wall is left out";

  wall.SetActive(false);
  Run(1);
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 20) << "it shows again once the wall has gone";
}

TEST_F(ModelGroupsTest, AModelThatMovedIsBakedAgainOnceItHasKeptStill) {
  SceneObject& box = Spawn("at='1 0 0'", "<Model><Box/></Model>");
  Run(40);
  Run(40);
  ASSERT_EQ(m_Groups.Baked().TriangleCount(), 10);
  // Moving in two frames running keeps the box out of the bake but in its stretch. After that, 100
  // frames at rest are too few to bake it again and 180 are enough.
  for (const float y : {0.2f, 0.4f}) {
    box.SetLocalPosition({1, y, 0});
    Run(1);
    EXPECT_TRUE(m_Groups.Baked().visible.empty());
    ASSERT_EQ(m_Groups.StretchDraws().size(), 1u);
  }
  Run(100);
  EXPECT_EQ(m_Groups.StretchDraws().size(), 1u) << "still restless a while after it stopped";
  Run(40);
  Run(40);
  EXPECT_TRUE(m_Groups.StretchDraws().empty());
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 10) << "baked where it now stands";
}

TEST_F(ModelGroupsTest, AModelThatComesBackSoonAfterItWentIsDrawnOnItsOwnForTenSecondsBeforeItJoins) {
  SceneObject& box = Spawn("at='1 0 0'", "<Model><Box/></Model>");
  Run(40);
  Run(40);
  ASSERT_EQ(m_Groups.Baked().TriangleCount(), 10);

  box.SetActive(false);
  Run(5);
  box.SetActive(true);
  // At about sixty frames a second, 14 x 40 = 560 frames fall short of ten seconds, and the three
  // further rounds make 680. Rounds of 40 let the camera collect in between.
  for (int i = 0; i < 14; ++i) Run(40);
  EXPECT_TRUE(m_Groups.Baked().visible.empty()) << "it came back within ten seconds";
  ASSERT_EQ(m_Batches.Solid().size(), 1u);
  EXPECT_EQ(m_Batches.Solid()[0].count, 1);
  for (int i = 0; i < 3; ++i) Run(40);
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 10) << "ten seconds after it came back, once the view has held";
  EXPECT_TRUE(m_Batches.Solid().empty());

  // Gone for longer, it is new again.
  box.SetActive(false);
  // Over ten seconds away, so the usual 80 frames are enough afterwards.
  Run(610);
  box.SetActive(true);
  Run(40);
  Run(40);
  EXPECT_EQ(m_Groups.Baked().TriangleCount(), 10);
}

TEST_F(ModelGroupsTest, EachCameraKeepsTheBakedMeshOfWhatItShows) {
  Spawn("at='1 0 0'", "<Model><Box/></Model>");
  Spawn("at='1000 0 0' layer='UIModel'", "<Model><Box/><Sphere at='2 0 0'/></Model>");
  const Camera& preview =
      *Spawn("at='1000 0 -10'", "<Camera orthoSize='12' layers='UIModel' target='64 64'/>").Get<Camera>();
  // Baked() speaks for the camera that collected last, so the mesh is read straight after. The
  // shared pointer is copied, which keeps a mesh alive and its address from being reused before
  // the comparisons below.
  const auto collect = [&](const Camera& camera) {
    m_Groups.Collect(camera, Frustum(camera.WorldToClip()));
    return m_Groups.Baked().mesh;
  };
  for (int frame = 0; frame < 80; ++frame) {
    m_World.RunFrame();
    m_Groups.Update();
    collect(*m_Camera);
    collect(preview);
  }
  const auto island = collect(*m_Camera), shown = collect(preview);
  ASSERT_TRUE(island && shown);
  EXPECT_NE(island, shown) << "each shows its own layer";
  m_World.RunFrame();
  m_Groups.Update();
  EXPECT_EQ(collect(*m_Camera), island) << "not made anew when the other camera has collected in between";
  EXPECT_EQ(collect(preview), shown);
}

TEST_F(ModelGroupsTest, CastingStretchesHoldTheShadowsOutlinesAndAModelThatMovesCastsWithItsWholeShape) {
  SceneObject& ball = Spawn("at='0 3 0'", "<Model><Sphere sides='16'/></Model>");
  const int whole = ball.Get<Model>()->GetMesh()->TriangleCount();
  ModelGroups casting(ModelGroups::Pass::Casting, 64);
  const auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      m_World.RunFrame();
      // The sun is set before each update, since the outlines depend on it. One run of 40 is
      // enough for a bake here, where the Seen pass takes two.
      casting.Aim(Daylight{});
      casting.Update();
    }
    casting.Collect(*m_Camera, Frustum(m_Camera->WorldToClip()));
  };
  const auto outlined = [&] { return casting.Baked().TriangleCount(); };
  run(40);
  const int outline = outlined();
  EXPECT_GT(outline, 0);
  EXPECT_LT(3 * outline, whole);
  // Baked already pressed onto the floor.
  for (const BakedMesh::Vertex& corner : casting.Baked().mesh->vertices)
    EXPECT_NEAR(corner.position.y, Daylight{}.floor, 1e-5f);

  ball.SetLocalPosition({0, 4, 0});
  run(1);
  EXPECT_EQ(outlined(), 0) << "the outline of where it stood no longer holds";
  ASSERT_EQ(casting.StretchDraws().size(), 1u);
  EXPECT_EQ(casting.StretchDraws()[0].mesh->TriangleCount(), whole);
  ball.SetActive(false);
  run(1);
  ball.SetActive(true);
  run(610);  // One that comes back this soon waits ten seconds before it joins again.
  EXPECT_EQ(outlined(), outline) << "it is outlined again when it joins anew";

  // Held so that the old mesh outlives the change; otherwise a new one could be given the same
  // address. No world frame runs before the new sun must take effect.
  const std::shared_ptr<const BakedMesh> before = casting.Baked().mesh;
  Daylight low;
  low.direction = glm::normalize(Vec3(1, -0.2f, 0));
  casting.Aim(low);
  casting.Update();
  casting.Collect(*m_Camera, Frustum(m_Camera->WorldToClip()));
  ASSERT_TRUE(casting.Baked().mesh);
  EXPECT_NE(casting.Baked().mesh, before) << "another sun outlines it anew";
}

TEST_F(ModelGroupsTest, AWideMeshIsCutAlongTheStretchesAndOnlyWhatIsInViewIsDrawn) {
  // A strip of 200 boxes from x -500 to 500: the camera sees only its middle.
  Spawn("", "<Model><Box size='1 1 1' at='-497.5 0 0' step='5 0 0' repeat='200'/></Model>");
  Run(40);
  Run(40);
  // A piece in view may be drawn with its stretch or from the bake, so both are added up. The
  // limit is a quarter of all 2400 triangles, or 600.
  int drawn = Triangles(m_Groups.StretchDraws());
  drawn += m_Groups.Baked().TriangleCount();
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 200 * 12 / 4);
  EXPECT_TRUE(m_Batches.Solid().empty());
}

}  // namespace
}  // namespace Engine
