/*
 * Runs entities through showing, pooling, attaching and hiding, and checks the order of their
 * hooks by the trace. Request only asks for an entity; Show also settles the world and returns a
 * handle, which is empty if the entity did not stay. Each Actor runs a script in its hooks, which
 * lets a test call back into the manager in the middle of its work.
 */
#include "platform/framework/entity/EntityManager.h"

#include "platform/engine/tween/Tweens.h"
#include "platform/framework/FrameworkFixture.h"

namespace Framework {
namespace {

/// Runs the script that it is shown with in every hook, and traces all but its updates.
class Actor : public EntityBehaviour {
 public:
  using Script = std::function<void(Actor&, std::string_view hook)>;

 private:
  void OnInit(const UserData& userData) override {
    // The script is stored before the first Play, so it sees "init" as well. An Actor that gets
    // this far needs a Script as its user data, though it may be empty.
    m_Script = *As<Script>(userData);
    Play("init");
  }
  void OnShow(const UserData&) override { Play("show"); }
  void OnUpdate(float, float) override { Play("update"); }
  void OnHide(const UserData&) override { Play("hide"); }
  void OnAttached(EntityBehaviour&, Engine::SceneObject&, const UserData&) override { Play("attached"); }
  void OnAttachTo(EntityBehaviour&, Engine::SceneObject&, const UserData&) override { Play("attach-to"); }

  void Play(std::string_view hook) {
    if (hook != "update") Trace::Add("{0} {1}", hook, Id());
    if (m_Script) m_Script(*this, hook);
  }

  Script m_Script;
};

class EntityManagerTest : public FrameworkFixture {
 protected:
  EntityManagerTest() { WriteAsset("Person.prefab", R"(<Object at="1 2 3"><Object name="hand"/></Object>)"); }

  void Request(int id, Actor::Script script = {}) {
    m_Entities.ShowEntity<Actor>(id, "Person.prefab", "People", script);
  }

  Engine::Handle<EntityBehaviour> Show(int id, Actor::Script script = {}) {
    Request(id, std::move(script));
    Settle();
    return m_Entities.GetEntity(id);
  }

  Actor::Script AttachTo(Engine::Handle<EntityBehaviour> parent) {
    // The parent's handle is copied into the script, because the hook runs only once the child has
    // loaded, when the parent may already be hidden.
    return [=, this](Actor& self, std::string_view hook) {
      if (hook == "show") m_Entities.AttachEntity(self, parent, "hand");
    };
  }

  EntityManager& m_Entities = Get<EntityManager>();
};

TEST_F(EntityManagerTest, APooledObjectComesBackWithFreshLogicAndTheTemplatesState) {
  const auto& shown = Listen<ShowEntitySuccessEventArgs>();
  const auto& hidden = Listen<HideEntityCompleteEventArgs>();
  const auto first = Show(1);
  const Engine::Handle object = first->Object();
  // From here the object is left in a state that must not reach its next user: moved, with a
  // hidden child, a repeating call and a running tween.
  object->SetLocalPosition({9, 9, 9});
  object->Find("hand")->SetActive(false);
  first->CallEvery(0.5f, 0.5f, [] { Trace::Add("stale call"); });
  Engine::MoveY(*object, 50, 0.5f);
  m_Entities.HideEntity(1);
  // Hiding takes the object out of sight at once, but the handle to its logic empties only as the
  // world settles.
  EXPECT_FALSE(object->Active());
  Settle();
  EXPECT_FALSE(first);

  const auto second = Show(2);
  // Longer than the half second of the call and the tween, so either would show if it had outlived
  // the first entity.
  m_World.RunFor(1);
  EXPECT_EQ(&second->Object(), object.Get());
  EXPECT_EQ(object->LocalPosition(), Engine::Vec3(1, 2, 3));
  EXPECT_TRUE(object->Find("hand")->ActiveInTree());
  // The first Actor has been removed from the object, not just switched off.
  EXPECT_EQ(object->Behaviours().size(), 1u);
  EXPECT_THAT(Trace::Take(), ElementsAre("init 1", "show 1", "hide 1", "init 2", "show 2"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Logic.Get(), second.Get());
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].GroupName, "People");
}

TEST_F(EntityManagerTest, AGroupHoldsItsKeepOfEachTemplateItHasShownWhateverTheCrowd) {
  Engine::SceneObject& crowd = *m_World.Root().Find("Launch/Entities/Crowd");
  const auto show = [&](int first, int last) {
    for (int id = first; id <= last; ++id)
      m_Entities.ShowEntity<Actor>(id, "Person.prefab", "Crowd", Actor::Script{});
    Settle();
  };
  const auto hide = [&](int first, int last) {
    for (int id = first; id <= last; ++id) m_Entities.HideEntity(id);
    Settle();
  };

  // One shown, and the second of the keep is made ahead of need.
  show(1, 1);
  EXPECT_EQ(crowd.ChildCount(), 2);
  // A crowd beyond the keep is made as it comes and thins back to the keep as it goes.
  show(2, 5);
  EXPECT_EQ(crowd.ChildCount(), 5);
  hide(1, 5);
  // The keep is 2. Of the five objects three are destroyed, and the two left are noted to see
  // whether they are used again.
  EXPECT_EQ(crowd.ChildCount(), 2);
  std::vector<Engine::SceneObject*> kept;
  for (const auto& child : crowd.Children()) kept.push_back(child.get());
  show(6, 8);
  EXPECT_EQ(crowd.ChildCount(), 3);
  // Three entities are shown by the two kept objects and one new one. Both kept objects must be
  // among them.
  EXPECT_THAT(kept, testing::Each(testing::AnyOf(&m_Entities.GetEntity(6)->Object(),
                                                 &m_Entities.GetEntity(7)->Object(),
                                                 &m_Entities.GetEntity(8)->Object())));
  hide(6, 8);
  EXPECT_EQ(crowd.ChildCount(), 2);
  Trace::Take();
}

TEST_F(EntityManagerTest, HidingAParentHidesWhatIsAttachedFirstAndPoolsEachAlone) {
  const auto shop = Show(1);
  const auto model = Show(2, AttachTo(shop));
  const auto keeper = Show(3, AttachTo(model));
  EXPECT_EQ(keeper->Object().Path(), "Launch/Entities/People/Person/hand/Person/hand/Person");
  EXPECT_THAT(Trace::Take(), testing::IsSupersetOf({"attached 1", "attach-to 2"}));

  m_Entities.HideEntity(1);
  // Read before settling: the hide hooks run inside HideEntity itself, the deepest attached entity
  // first.
  EXPECT_THAT(Trace::Take(), ElementsAre("hide 3", "hide 2", "hide 1"));
  Settle();
  // Three more entities take up the pooled objects, so a child left on a hand would be found here.
  // The count of 3 below shows that no new object was made.
  for (const int id : {4, 5, 6}) EXPECT_EQ(Show(id)->Object().Find("hand")->ChildCount(), 0);
  EXPECT_EQ(m_World.Root().Find("Launch/Entities/People")->ChildCount(), 3);
}

TEST_F(EntityManagerTest, AChildThatArrivesAfterItsParentIsHiddenDoesNotStayBehind) {
  // Show settles the parent before the child is requested, so the child is still loading when the
  // parent is hidden. Its show hook then attaches it to a parent that is gone.
  Request(2, AttachTo(Show(1)));
  m_Entities.HideEntity(1);
  Settle();
  EXPECT_EQ(m_Entities.EntityCount("People"), 0);
}

TEST_F(EntityManagerTest, AnEntityMayHideItselfAndOthersFromAnyHook) {
  // Entity 2 hides itself, its parent and an unrelated entity from the hook under test. Its hide
  // hook asks for the same again while the hiding is under way, and still may run only once. The
  // attach-to case runs within AttachEntity, called from the show hook.
  for (const std::string_view when : {"init", "show", "attach-to", "update"}) {
    const auto parent = Show(1);
    Show(3);
    // Drops the hooks of the two entities just shown, leaving only what entity 2 sets off.
    Trace::Take();
    Show(2, [&](Actor& self, std::string_view hook) {
      if (hook == when || hook == "hide") {
        for (const int id : {2, 1, 3}) m_Entities.HideEntity(id);
      }
      if (hook == "show") m_Entities.AttachEntity(self, parent);
    });
    EXPECT_EQ(std::ranges::count(Trace::Take(), "hide 2"), 1) << when;
    EXPECT_EQ(m_Entities.EntityCount("People"), 0) << when;
  }
  // An exception from any of the nested calls would have been logged.
  EXPECT_THAT(m_Log.Faults(), IsEmpty());
}

TEST_F(EntityManagerTest, HidingWhileLoadingCallsOnlyThatRequestOff) {
  Request(1, [](Actor&, std::string_view) { Trace::Add("called off"); });
  // An id that is still loading is taken. Hiding frees it at once, so the next Show may use it
  // without waiting for the first load to end.
  EXPECT_THROW(Request(1), std::logic_error);
  m_Entities.HideEntity(1);
  Show(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("init 1", "show 1"));
}

TEST_F(EntityManagerTest, AFailedShowIsReportedAndLeavesNothing) {
  const auto& failed = Listen<ShowEntityFailureEventArgs>();
  // Neither of these two gets as far as OnInit, so they can go without the script it requires.
  m_Entities.ShowEntity<Actor>(1, "Missing.prefab", "People");
  m_Entities.ShowEntity<Actor>(2, "Person.prefab", "Nobody");
  // This one fails late, with its object already made, and must be taken away again. Each failure
  // gives one event and one logged fault.
  Show(3, [](Actor&, std::string_view hook) {
    if (hook == "show") throw std::runtime_error("broken");
  });
  EXPECT_EQ(failed.size(), 3u);
  EXPECT_EQ(m_Log.Faults().size(), 3u);
  EXPECT_EQ(m_Entities.EntityCount("People"), 0);
}

}  // namespace
}  // namespace Framework
