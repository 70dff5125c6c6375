#include <gtest/gtest.h>

#include "../../GameFixture.h"
#include "foundation/tables/DRCharactor.h"
#include "foundation/tables/DataTableExtension.h"
#include "platform/engine/render/Model.h"

namespace Halvora {
namespace {

/// A figure is some 15 by 25 pixels on the island, and a crowd of them queues at every shop: each one has to
/// stay light enough to draw by the dozen.
constexpr int MostTriangles = 240;
/// The island's guide stands four times as large, alone at the entrance.
constexpr int MostGuideTriangles = 900;

int SeenTriangles(Engine::SceneObject& figure) {
  int triangles = 0;
  for (const Engine::Model* model : figure.AllBelow<Engine::Model>(Engine::Among::Active))
    if (model->GetMesh() && !model->OnlyCastsShadow()) triangles += model->GetMesh()->TriangleCount();
  return triangles;
}

class FigureBudgetTest : public GameFixture {};

TEST_F(FigureBudgetTest, EveryVisitorKeeperAndTheGuideIsDrawnWithinItsBudget) {
  const auto& rows = DataTableExtension::GetCharactors(GameEntry::DataTable())->Rows();
  ASSERT_GE(rows.size(), 12u);
  for (const DRCharactor& row : rows) {
    const int triangles =
        SeenTriangles(Engine::Templates::Current().Instantiate(row.AssetPath(), m_World.Root()));
    EXPECT_GT(triangles, 150) << row.AssetPath() << " has lost its shapes";
    EXPECT_LE(triangles, MostTriangles) << row.AssetPath();
  }
  EXPECT_LE(SeenTriangles(Engine::Templates::Current().Instantiate(
                "Assets/GameMain/prefab/scene/oldman.prefab", m_World.Root())),
            MostGuideTriangles);
}

}  // namespace
}  // namespace Halvora
