#pragma once

#include "platform/engine/render/Daylight.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/ViewCover.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

class Camera;
class Model;
class SceneObject;

/// Several models' meshes in one, each vertex naming the model it came from, so that one draw shows them all
/// however each of them moves.
struct PartMesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> color;
    float part;
  };

  std::vector<Vertex> vertices;
  std::vector<Mesh::Index> indices;
  /// Where each part's corners start in `indices`, and how many it has.
  std::vector<std::pair<size_t, size_t>> ranges;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// Adds the given triangles of the mesh, or all of them, as the given part.
  void Add(const Mesh& mesh, float part, std::span<const Mesh::Index> triangles = {});
};

/// Lasting models merged where they stand: each corner in the world, with the colour it is lit with in the
/// seen pass, or already pressed onto the floor along the sun in the casting pass.
struct BakedMesh {
  struct Vertex {
    Vec3 position;
    Vec3 color;
  };

  /// The triangles of one model, from `first` on in `indices`, and where it stands in the world.
  struct Piece {
    Bounds bounds;
    size_t first;
    size_t count;
  };

  std::vector<Vertex> vertices;
  std::vector<Mesh::Index> indices;
  std::vector<Piece> pieces;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// Solid models merged into few draws: the lasting ones into one mesh for each stretch of ground, and the
/// parts of each animated figure into one mesh for all figures built alike. Needs no graphics device.
///
/// A model joins a stretch only after it has been shown for a while, so that what comes and goes quickly
/// never makes a stretch be merged again; until then, and whenever it is translucent or mirrored, it is drawn
/// alone.
///
/// A stretch is baked where its models stand. The casting pass's stretches hold only the outlines of the
/// models' shadows along the sun, and their faces that the sun sees, pressed onto the floor. Once a parallel
/// view has kept its direction and light for a while, the seen pass's stretches hold only the faces turned
/// to it, lit; until then their models are drawn alone. A model that moves or changes its tint after joining
/// goes to its layer's restless stretch, drawn as parts that follow it, each culled on its own, until it has
/// kept still for a while.
class ModelGroups {
 public:
  /// The placement and look of one part, laid out as the shaders read it.
  struct Part {
    std::array<Vec4, 3> worldRows;
    /// The columns of the matrix that turns normals; the first one's fourth number is 1 for an unlit part.
    std::array<Vec4, 3> normalColumns;
    Color tint;
  };

  struct Draw {
    std::shared_ptr<const PartMesh> mesh;
    size_t firstPart;
    /// Instance n reads the parts from `firstPart + n * partsPerInstance` on.
    int partsPerInstance;
    int instances;
    /// The corners of the parts in view, if not all of them are drawn, and a number that changes with them.
    const std::vector<Mesh::Index>* visible = nullptr;
    long version = 0;

    int TriangleCount() const {
      return static_cast<int>((visible ? visible->size() : mesh->indices.size()) / 3);
    }
  };

  enum class Pass { Seen, Casting };

  /// At most `mostParts` parts go into one draw.
  ModelGroups(Pass pass, int mostParts);

  /// Once a frame, before any collecting: follows which models have come, gone or changed.
  void Update();
  /// The sun that the casting pass's shadows fall along; a change of it merges the stretches anew.
  void Aim(const Daylight& light);
  /// What the camera's pass draws of the groups, culled by the view; the seen pass lights it with `light`.
  void Collect(const Camera& camera, const Frustum& view, const Daylight& light = {});

  /// Whether the model is drawn by the groups in the pass last collected, or hidden with its group.
  bool Takes(const Model& model) const { return m_Taken.contains(&model); }

  std::span<const Part> Parts() const { return m_Parts; }
  std::span<const Draw> FigureDraws() const { return std::span(m_Draws).first(m_FigureDrawCount); }
  std::span<const Draw> StretchDraws() const { return std::span(m_Draws).subspan(m_FigureDrawCount); }
  /// The baked stretches that the camera's layers show, as one mesh, and the triangles of its models in view.
  struct BakedDraw {
    std::shared_ptr<const BakedMesh> mesh;
    std::vector<Mesh::Index> visible;
    /// Changes whenever `visible` does.
    long version = 0;

    int TriangleCount() const { return static_cast<int>(visible.size() / 3); }
  };
  const BakedDraw& Baked() const { return m_Baked->draw; }

 private:
  struct Member {
    const Model* model;
    std::shared_ptr<const Mesh> mesh;
    /// The corners of the member's triangles in this stretch; empty for all of them.
    std::vector<Mesh::Index> triangles;
    Bounds bounds;
    /// Whether it casts by the outline of its shadow rather than with its whole shape.
    bool outlined;
    /// The triangles that it casts with in the casting pass, and the sun and floor they were chosen for.
    std::vector<Mesh::Index> casting = {};
    std::optional<std::pair<Vec3, float>> castingFor = {};
    /// In the seen pass, its triangles that face the view that they were chosen for, and which of them the
    /// others of its stretch hide from that view.
    std::vector<Mesh::Index> facing = {};
    std::vector<bool> hidden = {};
    std::optional<Vec3> facingFor = {};
  };
  using StretchKey = std::tuple<int, int, int, int>;
  struct Stretch {
    std::vector<Member> members;
    /// The restless stretch as parts, or any other baked.
    std::shared_ptr<PartMesh> mesh;
    std::shared_ptr<BakedMesh> baked;
    bool dirty = true;
    /// The direction of the view that the seen pass's stretch is baked for, and its light.
    std::optional<Vec3> facing;
    Daylight light;
    /// The direction of the parallel view that last saw it, if any, and the frame from which it has.
    std::optional<Vec3> seenFrom;
    long seenSince = 0;
    /// The models of the seen pass's stretch when it was last baked, with their meshes and the boxes around
    /// them in the world.
    struct Baked {
      const Model* model;
      const Mesh* mesh;
      Bounds box;
    };
    std::vector<Baked> bakedWith;
    /// What the models of a stretch baked for a new view hide of each other, looked for a few triangles a
    /// frame: the models as they were then, where the triangles of each start, and what has been found.
    struct Finding {
      Vec3 look;
      std::vector<Baked> models;
      std::vector<size_t> first;
      ViewCover cover;
      std::vector<bool> hidden;
      size_t done = 0;
    };
    std::unique_ptr<Finding> finding;
    /// Where the corners of the restless stretch's members in view lie in its mesh, and those corners.
    std::vector<std::pair<size_t, size_t>> inView;
    std::vector<Mesh::Index> visible;
    long version = 0;
  };
  struct Sighting {
    const Mesh* mesh;
    long first;
    /// How many frames after `first` the model joins a stretch.
    long joinAfter;
    long last;
    bool member;
    /// Where the model stood, and its tint, when it joined a stretch that is baked with them.
    std::optional<std::pair<Mat4, Color>> placement;
    /// The animated object that the model is a part of, if any.
    const SceneObject* figure;
    /// Where a restless model stands, and its tint, since the given frame.
    std::pair<Mat4, Color> restlessAt{};
    long stillSince = 0;
  };
  struct FigureKind {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    std::shared_ptr<PartMesh> mesh;
    std::vector<Part> parts;
    long lastUsed = 0;
  };

  bool Qualifies(const Model& model) const;
  /// Adds the model to the stretches that it stands on, or to their restless ones.
  void Join(const Model& model, bool restless);
  void AddMember(StretchKey key, Member member);
  /// Moves a model that has left where it joined to the restless stretches.
  void Unsettle(const Model& model);
  void Build(Stretch& stretch, bool restless) const;
  /// Chooses the triangles of the seen pass's stretch that face its view. A stretch baked for a new view
  /// begins to look for what its models hide of each other; later, what a model that has left may have
  /// hidden is shown again.
  void ChooseFacing(Stretch& stretch) const;
  /// Goes on looking for what the stretch's models hide of each other, at most `most` triangles of them, and
  /// once it has found all, leaves that out of the stretch. Gives how many it looked at.
  size_t FindHidden(Stretch& stretch, size_t most) const;
  /// The models of a stretch as they stand, for telling later whether each has left, moved or changed shape.
  static std::vector<Stretch::Baked> Standing(std::span<const Member> members);
  static bool Same(const Stretch::Baked& one, const Stretch::Baked& other);
  /// The boxes of the models that stood then and do not stand now.
  static std::vector<Bounds> Gone(std::span<const Stretch::Baked> then, std::span<const Stretch::Baked> now);
  static ViewCover::Triangle Corners(const Member& member, size_t triangle);
  /// Shows again what lies across a view along `look` from the boxes of models that have gone.
  static void ShowWhatHid(std::span<Member> members, std::span<const Bounds> gone, Vec3 look);
  struct Combined;
  void Combine(Combined& combined, std::vector<std::shared_ptr<const BakedMesh>> baked, const Frustum& view);
  /// Bakes the stretch for a view along `look` in the light, once that view has held for a while.
  void Face(Stretch& stretch, std::optional<Vec3> look, const Daylight& light);
  void Leave(const Model& model);
  void CollectFigures(const Camera& camera, const Frustum& view);

  Pass m_Pass;
  size_t m_MostParts;
  Vec3 m_SunTravel{0, -1, 0};
  float m_Floor = 0;
  long m_Frame = 0;
  std::unordered_map<const Model*, Sighting> m_Sightings;
  /// When each model that had joined a stretch, or was slow to join one, last went out of sight: one that
  /// comes back soon is slow to join.
  std::unordered_map<const Model*, long> m_Gone;
  std::map<StretchKey, Stretch> m_Stretches;
  std::map<std::vector<const Mesh*>, FigureKind> m_Figures;
  std::unordered_map<const SceneObject*, std::vector<const Model*>> m_FigureParts;
  std::unordered_set<const Model*> m_Taken;
  std::vector<Part> m_Parts;
  std::vector<Draw> m_Draws;
  /// Counts the changes of what is in view, for `Draw::version` and `BakedDraw::version`.
  long m_Versions = 0;
  /// The baked stretches last shown to a camera, where each one's triangles start in the mesh that holds
  /// them all, made anew when they change, and where the corners of the pieces last in view lie in that mesh.
  /// Each camera has its own, so that cameras that show different layers do not make it anew in turn.
  struct Combined {
    std::vector<std::shared_ptr<const BakedMesh>> sources;
    std::vector<size_t> firstIndex;
    std::vector<std::pair<size_t, size_t>> inView;
    BakedDraw draw;
    long lastUsed = 0;
  };
  std::unordered_map<const Camera*, Combined> m_Combined;
  /// What the last collecting camera is shown: the unordered map keeps it in place as others are added.
  const Combined* m_Baked;
  size_t m_FigureDrawCount = 0;
};

}  // namespace Engine
