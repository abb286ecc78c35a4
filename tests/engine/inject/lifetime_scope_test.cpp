/*
 * Checks how containers build services, find them through a parent scope and dispose of them when
 * a scene ends. A Book that starts by itself reads its Pages one second apart, and both write what
 * happens into a shared story. The story's order then shows when the Book was stopped and in which
 * order things were disposed. A second test covers services that cannot be built.
 */
#include "engine/inject/lifetime_scope.h"

#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;

// Kept outside the services, so that what they write while being disposed can still be read
// afterwards.
std::vector<std::string> story;

class Gate : public Component {};

class IPage : public Disposable {
 public:
  virtual std::string Title() const = 0;
};

class Page : public IPage {
 public:
  explicit Page(std::string title) : _title(std::move(title)) {}
  std::string Title() const override { return _title; }
  void Dispose() override { story.push_back("disposed " + _title); }

 private:
  std::string _title;
};

class Book : public AsyncEntryPoint, public Disposable {
 public:
  Book(std::vector<IPage*> pages, Gate& gate) : gate(gate), _pages(std::move(pages)) {}

  // The token goes into each wait, so a cancellation ends the reading there and "the end" is never
  // written.
  Task<> StartAsync(CancelToken token) override {
    for (const IPage* page : _pages) {
      story.push_back("read " + page->Title());
      co_await Seconds(1, token);
    }
    story.push_back("the end");
  }
  // Uses a page, so the Book must be disposed before its pages.
  void Dispose() override { story.push_back("closed at " + _pages.back()->Title()); }

  Ref<Gate> gate;

 private:
  std::vector<IPage*> _pages;
};

class Scope : public LifetimeScope {
 public:
  explicit Scope(std::function<void(Container&)> configure) : _configure(std::move(configure)) {}

 private:
  // Passes the container on to the function given at construction, so each test can write its
  // registrations in place.
  void Configure(Container& builder) override { _configure(builder); }
  std::function<void(Container&)> _configure;
};

using Injection = EngineTest;

TEST_F(Injection, AChildScopeIsWiredFromBothScopesAndEndsWithItsScene) {
  SceneObject& root = Open().AddObject("Root");
  // Lets the root scope and its gate outlive the change of scene below, which replaces the child's
  // scene.
  root.KeepAcrossScenes();
  Component& gate = root.Add<Gate>();
  auto& rootScope = root.Add<Scope>([&](Container& builder) { builder.RegisterComponent(gate); });

  Open([&](Scene& scene) {
    auto& scope = scene.AddObject("Child").Add<Scope>([](Container& builder) {
      builder.Register<Book>([](Container& c) {
        return std::make_unique<Book>(c.ResolveAll<IPage>(), c.Resolve<Gate>());
      });
      for (const char* title : {"one", "two"}) {
        // Copies the title, because the page is built after this loop has moved on.
        builder.Register<Page, IPage>([=](Container&) { return std::make_unique<Page>(title); });
      }
    });
    scope.parent = rootScope;
  });
  EXPECT_EQ(ObjectNamed("Child").Require<Scope>().GetContainer().Resolve<Book>().gate.Get(), &gate);
  // The child finds the parent's gate, but the parent does not see what the child registered.
  EXPECT_EQ(rootScope.GetContainer().TryResolve<Book>(), nullptr);

  // Page one is read at 0 seconds and page two at 1, while the end would come at 2. The scene
  // changes at 1.5, and the further wait shows that the reading does not go on.
  Advance(1500ms);
  Open();
  Advance(2s);
  // Disposal runs backwards through creation: the Book needed both pages first, so it goes before
  // them, and page two before page one.
  EXPECT_THAT(story,
              ElementsAre("read one", "read two", "closed at two", "disposed two", "disposed one"));
}

TEST_F(Injection, AMissingOrCircularServiceIsAnError) {
  Container container;
  container.RegisterValue(7);
  // Building a Page asks for a Page, which must end in an error and not in endless recursion.
  container.Register<Page>(
      [](Container& c) { return std::make_unique<Page>(c.Resolve<Page>().Title()); });

  EXPECT_EQ(container.Resolve<int>(), 7);
  EXPECT_THROW(container.Resolve<Gate>(), std::logic_error);
  EXPECT_THROW(container.Resolve<Page>(), std::logic_error);
}

}  // namespace
}  // namespace Korrelo
