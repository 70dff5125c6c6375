#include <gtest/gtest.h>

#include "../../GameFixture.h"
#include "foundation/tables/DRCharactor.h"
#include "foundation/tables/DataTableExtension.h"
#include "platform/engine/render/Model.h"

namespace Halvora {
namespace {

/// A figure is some 15 by 25 pixels on the island, and a crowd of them queues at every shop: each one has to stay
/// light enough to draw by the dozen.
constexpr int MostTriangles = 260;

struct Weight {
  int seen = 0;
  int shadow = 0;
};

Weight Weigh(Engine::SceneObject& figure) {
  Weight weight;
  for (const Engine::Model* model : figure.AllBelow<Engine::Model>(Engine::Among::Active)) {
    if (!model->GetMesh()) continue;
    (model->OnlyCastsShadow() ? weight.shadow : weight.seen) += model->GetMesh()->TriangleCount();
  }
  return weight;
}

class FigureBudgetTest : public GameFixture {};

TEST_F(FigureBudgetTest, EveryVisitorKeeperAndTheGuideIsDrawnWithinItsBudget) {
  std::vector<std::string> figures{"Assets/GameMain/prefab/scene/oldman.prefab"};
  for (const DRCharactor& row : DataTableExtension::GetCharactors(GameEntry::DataTable())->Rows()) figures.push_back(row.AssetPath());
  ASSERT_GT(figures.size(), 10u);

  for (const std::string& path : figures) {
    const Weight weight = Weigh(Engine::Templates::Current().Instantiate(path, m_World.Root()));
    EXPECT_GT(weight.seen, 60) << path << " has lost its shapes";
    EXPECT_LE(weight.seen, MostTriangles) << path;
    EXPECT_LE(weight.shadow, MostTriangles / 4) << path << " casts a heavy shadow";
    std::printf("%s %d %d\n", path.c_str(), weight.seen, weight.shadow);
  }
}

}  // namespace
}  // namespace Halvora
