/*
 * Gives interface tests a canvas built from markup and a pointer whose every action is followed by
 * one frame, so that its effect can be checked at once. Build comes first, as the lookups by name
 * search the canvas that it made last. An error reported during a test fails it at the end.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace qm {

/// A world with one canvas, and a pointer.
class InterfaceFixture : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(TakeErrorReports(), std::vector<std::string>()); }

  // The running number gives each canvas a prefab key of its own across tests. The canvas before
  // is only hidden, so references into it no longer concern what is shown.
  void Build(const std::string& widgets) {
    static int count = 0;
    if (root) root->Hide();
    root = &Prefab::Define("Test/canvas" + std::to_string(++count), "<canvas>" + widgets + "</canvas>").Instantiate();
    Step();
  }
  template <class T = Widget>
  T& The(std::string_view name) {
    return *Ref(Ref(root->Find(name))->Get<T>());
  }

  void Step() { world.Step(1 / 60.f); }
  void Press(Vec2 point) { Input::FeedPointerDown(point), Step(); }
  void Move(Vec2 point) { Input::FeedPointerMove(point), Step(); }
  // The pointer goes up where it last was, so a drag ends at its last Move.
  void Release() { Input::FeedPointerUp(Input::PointerPosition()), Step(); }
  void Tap(Vec2 point) { Press(point), Release(); }
  void Tap(std::string_view name) { Tap(The(name).ScreenCenter()); }

  World world;
  Ref<Node> root;
};

}  // namespace qm
